/*
 * Makes the grid cells and reads an item's number back from the cell's name, which is how a tap
 * handler knows what was tapped without keeping the item.
 */
#include "screens/social/item_cells.h"

#include <spdlog/spdlog.h>

#include <charconv>

#include "engine/ui/sprite.h"
#include "engine/ui/touch_area.h"
#include "foundation/util/util_sprites.h"

namespace skarnel {

Ref<Object> AddItemCell(Ref<Grid> grid, const Template& cell, const AnimatedItem& item, int pictureSize) {
  const Ref<Object> made = Instantiate(cell, grid);
  made->SetName(item.Id());
  made->Get<Sprite>()->SetSprite(item.ImageName());
  Util::SetObjectBySize(pictureSize, made);
  made->Get<TouchArea>()->SetRect(Rect::Centred(Vec2(0), grid->CellSize()));
  grid->Reposition();
  return made;
}

std::optional<int> ItemNumber(std::string_view id) {
  if (const std::size_t underscore = id.find('_'); underscore != std::string_view::npos) {
    int number = 0;
    // Leading zeros are accepted and reading stops at the first other character, so "A_07b" gives
    // 7. No digits, or a number too large for int, falls through to the warning.
    if (std::from_chars(id.data() + underscore + 1, id.data() + id.size(), number).ec == std::errc()) return number;
  }
  spdlog::warn("The catalogue id \"{}\" has no number", id);
  return std::nullopt;
}

}  // namespace skarnel
