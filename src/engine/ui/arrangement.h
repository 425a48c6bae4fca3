#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace skarnel {

// Lays out its active children: by itself whenever their number changes, and at once on Reposition.
class Arrangement : public Component {
 public:
  void Reposition();

 protected:
  virtual void Arrange(const std::vector<Ref<Object>>& children) const = 0;

 private:
  void Start() override { Reposition(); }
  void Update() override;

  std::size_t m_arrangedCount = 0;
};

// Equal cells in rows. The origin is the middle of the grid's top edge.
class Grid final : public Arrangement {
 public:
  Grid(int columns, Vec2 cellSize) : m_columns(std::max(columns, 1)), m_cellSize(cellSize) {}

  Vec2 CellSize() const { return m_cellSize; }

 private:
  void Arrange(const std::vector<Ref<Object>>& children) const override;

  int m_columns;
  Vec2 m_cellSize;
};

// One column of rows, each as tall as its content, downwards from the origin.
class Table final : public Arrangement {
 public:
  explicit Table(float gap) : m_gap(gap) {}

 private:
  void Arrange(const std::vector<Ref<Object>>& children) const override;

  float m_gap;
};

}  // namespace skarnel
