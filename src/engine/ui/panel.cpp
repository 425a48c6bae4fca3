/*
 * Compares the name exactly, case included, with each known layer, and quotes a rejected name in
 * the exception.
 */
#include "engine/ui/panel.h"

#include <stdexcept>

namespace skarnel {

DrawLayer DrawLayerNamed(std::string_view name) {
  if (name == "default") return DrawLayer::kDefault;
  if (name == "foreground") return DrawLayer::kForeground;
  if (name == "overlay") return DrawLayer::kOverlay;
  throw std::invalid_argument("there is no draw layer \"" + std::string(name) + "\"");
}

}  // namespace skarnel
