// Apart, because the window system's headers define many short macros.
#include "engine/display_socket.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_syswm.h>

namespace skarnel {

std::optional<int> DisplaySocket(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) != SDL_TRUE) return std::nullopt;
#if defined(SDL_VIDEO_DRIVER_X11)
  if (info.subsystem == SDL_SYSWM_X11) return ConnectionNumber(info.info.x11.display);
#endif
  return std::nullopt;
}

}  // namespace skarnel
