#pragma once

#include <string>

namespace skarnel::bake {

// Turns a JSON list of emoji pictures and animations (docs/assets.md has the format) into an SVG sheet.
std::string EmojiListToSvg(const std::string& json);

}  // namespace skarnel::bake
