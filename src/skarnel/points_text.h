#pragma once

#include <fmt/format.h>

#include <string>

namespace skarnel {

// "3.2", "-4", "0". Adding zero turns a negative zero into a plain one.
inline std::string PointsText(float points) { return fmt::format("{:.7g}", points + 0.0f); }

}  // namespace skarnel
