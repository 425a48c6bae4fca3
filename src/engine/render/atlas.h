#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

namespace skarnel {

// The pixels per unit at which every atlas is baked, as they appear in the file names.
inline constexpr std::array<std::string_view, 3> kAtlasDensities = {"0.5", "1", "2"};

struct SpriteFrame {
  std::string atlas;
  Vec2 size{0};
  // What a nine-sliced sprite does not stretch, in units.
  Vec2 borderTopLeft{0};
  Vec2 borderBottomRight{0};
  // In pixels, for each density.
  std::array<Rect, kAtlasDensities.size()> rects;

  bool IsSliced() const { return borderTopLeft + borderBottomRight != Vec2(0); }
};

// The index of all baked sprites: Shared<Atlas>(). The canvas loads the pictures themselves when it first draws them.
class Atlas {
 public:
  // Throws when the index cannot be read.
  Atlas();

  const SpriteFrame* Find(std::string_view name) const;
  // The names that are the prefix and a number, in the order of that number.
  std::vector<std::string> NumberedFrames(std::string_view prefix) const;

 private:
  std::map<std::string, SpriteFrame, std::less<>> m_frames;
};

}  // namespace skarnel
