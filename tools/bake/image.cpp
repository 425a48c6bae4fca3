/*
 * Keeps pictures as rows of RGBA bytes and moves them in and out through SDL surfaces, which exist
 * only inside Take and Save. In between, pictures can be shrunk, have their colours spread under
 * transparent pixels, and be pasted into a larger one. Neither At nor Paste checks bounds, so
 * callers must stay inside the picture.
 */
#include "bake/image.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <queue>
#include <stdexcept>
#include <utility>

namespace skarnel::bake {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

Surface Own(SDL_Surface* surface) {
  if (!surface) throw std::runtime_error(SDL_GetError());
  return {surface, SDL_FreeSurface};
}

uint8_t ToByte(double value) { return static_cast<uint8_t>(std::lround(value)); }

// How much of the pixel at `index` lies between `from` and `to`.
double Overlap(int index, double from, double to) { return std::min(index + 1.0, to) - std::max<double>(index, from); }

}  // namespace

Image Image::Load(const Path& path) { return Take(IMG_Load(path.c_str())); }

Image Image::Take(SDL_Surface* surface) {
  // The inner Own frees the caller's surface at the end of this statement, once the converted copy
  // exists. RGBA32 means the byte order r, g, b, a on every platform, which is the layout of
  // Pixel.
  const Surface rgba = Own(SDL_ConvertSurfaceFormat(Own(surface).get(), SDL_PIXELFORMAT_RGBA32, 0));
  Image image(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    // Copied row by row, since a surface may pad its rows and pitch can exceed the width in bytes.
    SDL_memcpy(&image.At(0, y), static_cast<const char*>(rgba->pixels) + y * rgba->pitch, rgba->w * sizeof(Pixel));
  }
  return image;
}

void Image::Save(const Path& path) const {
  // The surface borrows m_pixels, so freeing it leaves the pixels alone.
  const Surface surface = Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(m_pixels.data()), m_width, m_height,
                                                                 32, m_width * sizeof(Pixel), SDL_PIXELFORMAT_RGBA32));
  if (IMG_SavePNG(surface.get(), path.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

// Colours are weighted by alpha as well as by area, so that transparent pixels do not darken the
// result. One opaque red pixel averaged with one transparent black pixel stays 255 red, with alpha
// 127.5 rounded to 128.
Pixel Image::Average(double left, double top, double right, double bottom) const {
  double red = 0, green = 0, blue = 0, alpha = 0;
  // The size checks matter at the far edge, where rounding can put `bottom` or `right` slightly
  // past the picture.
  for (int y = static_cast<int>(top); y < bottom && y < m_height; ++y) {
    for (int x = static_cast<int>(left); x < right && x < m_width; ++x) {
      const Pixel& pixel = At(x, y);
      const double weight = Overlap(x, left, right) * Overlap(y, top, bottom) * pixel.a;
      red += weight * pixel.r;
      green += weight * pixel.g;
      blue += weight * pixel.b;
      alpha += weight;
    }
  }
  if (alpha <= 0) return {};
  const double area = (right - left) * (bottom - top);
  return {ToByte(red / alpha), ToByte(green / alpha), ToByte(blue / alpha), ToByte(alpha / area)};
}

Image Image::Shrunk(int width, int height) const {
  // From 5 columns to 2 the step is 2.5, so the first new pixel covers columns 0 and 1 and half of
  // column 2.
  const double stepX = static_cast<double>(m_width) / width;
  const double stepY = static_cast<double>(m_height) / height;
  Image result(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) result.At(x, y) = Average(x * stepX, y * stepY, (x + 1) * stepX, (y + 1) * stepY);
  }
  return result;
}

void Image::Bleed() {
  std::vector<bool> coloured(m_pixels.size());
  std::queue<std::pair<int, int>> front;
  const auto reach = [&](int x, int y) {
    // Marked on entering the queue, so each pixel enters once. As all visible pixels start in the
    // queue, colour spreads outwards in even rings.
    coloured[y * m_width + x] = true;
    front.emplace(x, y);
  };
  for (int y = 0; y < m_height; ++y) {
    for (int x = 0; x < m_width; ++x) {
      if (At(x, y).a > 0) reach(x, y);
    }
  }
  for (; !front.empty(); front.pop()) {
    const auto [fromX, fromY] = front.front();
    const Pixel from = At(fromX, fromY);
    for (const auto& [x, y] :
         {std::pair{fromX - 1, fromY}, {fromX + 1, fromY}, {fromX, fromY - 1}, {fromX, fromY + 1}}) {
      if (x < 0 || y < 0 || x >= m_width || y >= m_height || coloured[y * m_width + x]) continue;
      At(x, y) = {from.r, from.g, from.b, 0};
      reach(x, y);
    }
  }
}

// Writes `margin` pixels beyond the source on every side, so the target needs that much room
// around it.
void Image::Paste(const Image& source, int left, int top, int margin) {
  for (int y = -margin; y < source.m_height + margin; ++y) {
    for (int x = -margin; x < source.m_width + margin; ++x) {
      At(left + x, top + y) = source.At(std::clamp(x, 0, source.m_width - 1), std::clamp(y, 0, source.m_height - 1));
    }
  }
}

}  // namespace skarnel::bake
