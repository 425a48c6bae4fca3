// The yardstick of window_bench: the least that a program does to show a frame through SDL's renderer. With any
// argument it also draws one tiny texture, for which a graphics driver loads its shader compiler.

#include <SDL2/SDL.h>

#include <cstdio>

int main(int argc, char** /*argv*/) {
  if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
  SDL_Window* const window = SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
  SDL_Renderer* const renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer == nullptr) return 1;
  SDL_RenderClear(renderer);
  if (argc > 1) {
    SDL_RenderCopy(renderer, SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1),
                   nullptr, nullptr);
  }
  SDL_RenderPresent(renderer);
  std::puts("first frame");
  std::fflush(stdout);
  for (SDL_Event event; SDL_WaitEvent(&event) != 0 && event.type != SDL_QUIT;) {
  }
  SDL_Quit();
}
