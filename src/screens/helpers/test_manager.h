#pragma once

#include <spdlog/spdlog.h>

#include <string_view>

#include "engine/scene/component.h"

namespace skarnel {

// Marks an event in the log while a scene is being tried out.
class TestManager final : public Component {
 public:
  static void LogEvent(std::string_view evt) { spdlog::info("TestManager.LogEvent: {}", evt); }
};

}  // namespace skarnel
