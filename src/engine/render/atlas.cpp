/*
 * Loads the sprite index from a JSON asset once, in the constructor, and answers lookups from
 * memory afterwards. The map is sorted by name, which lets a numbered sequence be found by walking
 * on from its prefix.
 */
#include "engine/render/atlas.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/assets.h"
#include "engine/shared_state.h"

namespace skarnel {
namespace {

Vec2 PairAt(const nlohmann::json& numbers, std::size_t first) {
  return {numbers.at(first).get<float>(), numbers.at(first + 1).get<float>()};
}

// A missing field throws through `at`; only the border may be left out.
SpriteFrame ReadFrame(const nlohmann::json& entry) {
  SpriteFrame frame{.atlas = entry.at("atlas"), .size = PairAt(entry.at("size"), 0)};
  if (const auto border = entry.find("border"); border != entry.end()) {
    frame.borderTopLeft = PairAt(*border, 0);
    frame.borderBottomRight = PairAt(*border, 2);
  }
  for (std::size_t i = 0; i < kAtlasDensities.size(); ++i) {
    const nlohmann::json& rect = entry.at("rects").at(kAtlasDensities[i]);
    // The index stores a corner and a size: 10, 20, 30, 40 becomes the corners (10, 20) and (40,
    // 60).
    frame.rects[i] = {PairAt(rect, 0), PairAt(rect, 0) + PairAt(rect, 2)};
  }
  return frame;
}

}  // namespace

Atlas::Atlas() {
  const Assets& assets = Shared<Assets>();
  const std::optional<std::string> text = assets.Read("atlases/index.json");
  if (!text) throw std::runtime_error("the game's assets are missing from " + assets.Folder().string());
  const auto index = nlohmann::json::parse(*text);
  for (const auto& [name, entry] : index.at("sprites").items()) m_frames.emplace(name, ReadFrame(entry));
}

// The pointer stays valid as long as the Atlas, whose map does not change after construction.
const SpriteFrame* Atlas::Find(std::string_view name) const {
  const auto found = m_frames.find(name);
  return found == m_frames.end() ? nullptr : &found->second;
}

std::vector<std::string> Atlas::NumberedFrames(std::string_view prefix) const {
  std::vector<std::string> names;
  for (auto it = m_frames.upper_bound(prefix); it != m_frames.end() && it->first.starts_with(prefix); ++it) {
    if (it->first.find_first_not_of("0123456789", prefix.size()) == std::string::npos) names.push_back(it->first);
  }
  // The map puts "run10" before "run2". Sorting by length puts the shorter first, and a stable
  // sort keeps the order among equals. Numbers must be unpadded or evenly padded for this.
  std::ranges::stable_sort(names, {}, &std::string::size);
  return names;
}

}  // namespace skarnel
