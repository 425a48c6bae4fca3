#include "platform/system/clipboard.h"

#include <SDL2/SDL.h>

namespace skarnel::platform {

bool SetClipboardText(const std::string& text) {
  return SDL_WasInit(SDL_INIT_VIDEO) != 0 && SDL_SetClipboardText(text.c_str()) == 0;
}

}  // namespace skarnel::platform
