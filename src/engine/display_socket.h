#pragma once

#include <optional>

struct SDL_Window;

namespace skarnel {

// The window system's connection, where it is one that poll() can wait on.
std::optional<int> DisplaySocket(SDL_Window* window);

}  // namespace skarnel
