/*
 * Positions an object's active children in a grid or a column, again whenever the child count
 * differs from the last one arranged.
 */
#include "engine/ui/arrangement.h"

#include "engine/ui/widget.h"

namespace skarnel {

void Arrangement::Reposition() {
  std::vector<Ref<Object>> children = Owner()->Children();
  // Counted before inactive children are dropped, to match ChildCount; otherwise Update would
  // reposition every frame.
  m_arrangedCount = children.size();
  std::erase_if(children, [](const Ref<Object>& child) { return !child->IsActive(); });
  Arrange(children);
}

void Arrangement::Update() {
  if (Owner()->ChildCount() != m_arrangedCount) Reposition();
}

void Grid::Arrange(const std::vector<Ref<Object>>& children) const {
  int index = 0;
  for (const Ref<Object>& child : children) {
    const Vec2 cell = Vec2(index % m_columns, index / m_columns) + 0.5f;
    // With 3 columns, index 4 has its centre at (1.5, 1.5), which becomes (0, -1.5) cells.
    child->SetPosition(Vec2(cell.x - static_cast<float>(m_columns) / 2, -cell.y) * m_cellSize);
    ++index;
  }
}

void Table::Arrange(const std::vector<Ref<Object>>& children) const {
  float top = 0;
  for (const Ref<Object>& child : children) {
    const Rect bounds = ContentBounds(*child).value_or(Rect());
    // Puts the content's upper edge at `top`, wherever its own origin lies.
    child->SetPosition({0, top - bounds.max.y});
    top -= bounds.Size().y + m_gap;
  }
}

}  // namespace skarnel
