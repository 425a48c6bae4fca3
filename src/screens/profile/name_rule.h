#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace skarnel {

// In characters. The server refuses more.
inline constexpr std::size_t kLongestName = 16;

// What to tell a player who may not take this name.
std::optional<std::string> ObjectionToName(const std::string& name);

}  // namespace skarnel
