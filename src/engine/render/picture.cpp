/*
 * Turns encoded images and SDL surfaces into one layout of packed RGBA bytes, writes it out as
 * PNG, and makes resized or circular copies. Decode ends in FromSurface, which owns the surface it
 * is given, converts its format and drops any padding between rows. Scaled and Rounded leave the
 * source as it is and return new pictures.
 */
#include "engine/render/picture.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace skarnel {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Weighted by alpha, or the colour of invisible pixels would stain the edges.
Picture::Pixel Average(const Picture& picture, const Rect& area) {
  std::array<float, 4> sum{};
  // Visits the pixels that the area touches. The checks against the picture's size matter when
  // rounding puts the area's far edge slightly outside.
  for (int y = static_cast<int>(area.min.y); y < picture.Height() && static_cast<float>(y) < area.max.y; ++y) {
    for (int x = static_cast<int>(area.min.x); x < picture.Width() && static_cast<float>(x) < area.max.x; ++x) {
      // The part of this pixel inside the area: one that runs from 1.5 to 3 takes half of pixel 1
      // and the whole of pixel 2.
      const Vec2 covered = area.Intersection({Vec2(x, y), Vec2(x + 1, y + 1)}).Size();
      const Picture::Pixel& pixel = picture.At(x, y);
      const float weight = covered.x * covered.y * static_cast<float>(pixel[3]) / 255;
      for (int channel = 0; channel < 3; ++channel) sum[channel] += static_cast<float>(pixel[channel]) / 255 * weight;
      sum[3] += weight;
    }
  }
  // Only invisible pixels: there is no colour to recover, and the division below would be by zero.
  if (sum[3] <= 0) return {};
  // Colour is divided by the total alpha, but alpha by the area. An opaque red pixel beside a
  // clear one gives pure red at alpha 128.
  return Color{sum[0] / sum[3], sum[1] / sum[3], sum[2] / sum[3], sum[3] / (area.Size().x * area.Size().y)}.Bytes();
}

}  // namespace

std::optional<Picture> Picture::Decode(std::string_view bytes) {
  if (bytes.empty()) return std::nullopt;
  // The stream reads `bytes` in place, and the final 1 has SDL_image close it. A failed load gives
  // null, which FromSurface turns into none.
  return FromSurface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1));
}

std::optional<Picture> Picture::FromSurface(SDL_Surface* surface) {
  // Owned from the first line, so that every way out frees the surface.
  Surface rgba(surface, &SDL_FreeSurface);
  if (rgba && rgba->format->format != SDL_PIXELFORMAT_RGBA32) {
    // The conversion runs before reset frees the original, so `surface` is still valid while it is
    // read.
    rgba.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!rgba || rgba->w <= 0 || rgba->h <= 0) return std::nullopt;
  Picture picture(rgba->w, rgba->h);
  for (int y = 0; y < rgba->h; ++y) {
    const auto* row = static_cast<const std::byte*>(rgba->pixels) + std::ptrdiff_t{y} * rgba->pitch;
    // Copied row by row, because a surface's pitch may be longer than its pixels need.
    std::memcpy(&picture.At(0, y), row, sizeof(Pixel) * rgba->w);
  }
  return picture;
}

void Picture::SavePng(const std::filesystem::path& file) const {
  // The surface borrows these pixels without copying them. The cast is there because SDL takes a
  // mutable pointer, though saving only reads.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(Data()), m_width, m_height, 32,
                                                           m_width * 4, SDL_PIXELFORMAT_RGBA32),
                        &SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

Picture Picture::Scaled(int width, int height) const {
  Picture scaled(std::max(width, 1), std::max(height, 1));
  // Source pixels for each target pixel: 100 scaled to 40 gives 2.5, so target pixel 1 averages
  // from 2.5 to 5.
  const Vec2 step = Size() / scaled.Size();
  for (int y = 0; y < scaled.m_height; ++y) {
    for (int x = 0; x < scaled.m_width; ++x) {
      scaled.At(x, y) = Average(*this, {Vec2(x, y) * step, Vec2(x + 1, y + 1) * step});
    }
  }
  return scaled;
}

Picture Picture::Rounded() const {
  const int side = std::min(m_width, m_height);
  const float radius = static_cast<float>(side) / 2;
  Picture round(side, side);
  for (int y = 0; y < side; ++y) {
    for (int x = 0; x < side; ++x) {
      // Skips half of the surplus on the longer side: a picture of 100 by 60 starts at x = 20.
      Pixel pixel = At(x + (m_width - side) / 2, y + (m_height - side) / 2);
      // Measured from the pixel's centre, the cover falls from 1 to 0 over the last pixel of the
      // radius. With a radius of 10, a distance of 9.25 leaves 0.75.
      const float inside = std::clamp(radius - Length(Vec2(x, y) + 0.5f - radius), 0.0f, 1.0f);
      pixel[3] = static_cast<std::uint8_t>(static_cast<float>(pixel[3]) * inside);
      round.At(x, y) = pixel;
    }
  }
  return round;
}

}  // namespace skarnel
