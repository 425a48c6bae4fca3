#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"

namespace skarnel {

// What is on screen, back to front, in window pixels from the top left.
struct View {
  struct Item {
    std::string name;
    Rect box;
    Color color;
    std::optional<std::string> sprite;
    std::optional<std::string> text;
    // A whole pixel where a tap reaches it, or the button that it is part of; none while that is disabled or covered.
    std::optional<Vec2> tap;
    Ref<Object> object;
  };

  static View Take();

  std::string scene;
  std::vector<std::string> faults;
  std::vector<Item> items;
};

}  // namespace skarnel
