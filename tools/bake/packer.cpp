/*
 * Packs boxes by trying each sheet width from 64 to 4096 in steps of 64 and keeping the one with
 * the lowest cost. PackToWidth writes positions straight into the caller's boxes, so every try
 * overwrites the one before.
 */
#include "bake/packer.h"

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <tuple>

namespace skarnel::bake {
namespace {

constexpr int kLargestSide = 4096;
constexpr int kWidthStep = 64;

// Puts each box into the topmost gap that holds it, then splits what is left of the gap in two.
std::optional<Box> PackToWidth(const std::vector<Box*>& tallestFirst, int width) {
  std::vector<Box> gaps{{0, 0, width, kLargestSide}};
  Box sheet;
  for (Box* box : tallestFirst) {
    std::ranges::sort(gaps, {}, [](const Box& gap) { return std::tuple(gap.y, gap.x); });
    const auto found = std::ranges::find_if(
        gaps, [&](const Box& gap) { return gap.width >= box->width && gap.height >= box->height; });
    // Only this width fails; boxes placed so far keep stale positions until the next try.
    if (found == gaps.end()) return std::nullopt;

    // A copy, because *found is overwritten before the rest of the gap is split off.
    const Box gap = *found;
    box->x = gap.x;
    box->y = gap.y;
    *found = {gap.x + box->width, gap.y, gap.width - box->width, box->height};
    // A 30 x 20 box in a gap of 64 x 4096 leaves 34 x 20 to its right and 64 x 4076 below.
    if (gap.height > box->height) gaps.push_back({gap.x, gap.y + box->height, gap.width, gap.height - box->height});
    sheet.width = std::max(sheet.width, box->x + box->width);
    sheet.height = std::max(sheet.height, box->y + box->height);
  }
  return sheet;
}

// The area, with a small charge on long thin sheets.
int Cost(const Box& sheet) { return sheet.width * sheet.height + 64 * std::max(sheet.width, sheet.height); }

}  // namespace

Box Pack(std::vector<Box>& boxes) {
  std::vector<Box*> tallestFirst;
  for (Box& box : boxes) tallestFirst.push_back(&box);
  std::ranges::stable_sort(tallestFirst, std::greater{}, [](Box* box) { return std::tuple(box->height, box->width); });

  std::optional<Box> best;
  int bestWidth = 0;
  for (int width = kWidthStep; width <= kLargestSide; width += kWidthStep) {
    const std::optional<Box> sheet = PackToWidth(tallestFirst, width);
    // A tie keeps the narrower width, which was tried first.
    if (sheet && (!best || Cost(*sheet) < Cost(*best))) {
      best = sheet;
      bestWidth = width;
    }
  }
  if (!best) throw std::runtime_error("the sprites do not fit 4096 x 4096 pixels: move some to another atlas");
  // Packs again, since the boxes now hold the positions of the last width tried.
  return *PackToWidth(tallestFirst, bestWidth);
}

}  // namespace skarnel::bake
