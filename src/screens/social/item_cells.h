#pragma once

#include <optional>
#include <string_view>

#include "backend/catalogues/animated_item.h"
#include "engine/ui/arrangement.h"

// What the emoji panel and the gift panel have in common.
namespace skarnel {

// Adds a cell that is named by the item's id and shows its picture, with the larger side `pictureSize`.
Ref<Object> AddItemCell(Ref<Grid> grid, const Template& cell, const AnimatedItem& item, int pictureSize);

// 12 for "EMJ_012"; none when no integer follows the first underscore.
std::optional<int> ItemNumber(std::string_view id);

}  // namespace skarnel
