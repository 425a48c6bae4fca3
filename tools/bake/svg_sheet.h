#pragma once

#include <string>
#include <vector>

#include "bake/emoji_font.h"

namespace skarnel::bake {

struct SpriteSource {
  std::string name;
  int width = 0;
  int height = 0;
  std::vector<int> border;  // Left, top, right, bottom; empty unless nine-sliced.
  std::string svg;          // A complete document.
};

// The <defs> elements of a document, as text.
std::string ReadDefinitions(const std::string& svg);

// Splits a document into its sprites (docs/assets.md has the format), each with `sharedDefinitions` at hand.
// A document without inner <svg> elements is one sprite, called `name`.
std::vector<SpriteSource> ReadSvgSheet(const std::string& svg, const std::string& name,
                                       const std::string& sharedDefinitions, EmojiFont& emoji);

}  // namespace skarnel::bake
