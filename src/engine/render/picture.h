#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/geometry.h"

struct SDL_Surface;

namespace skarnel {

// Pixels in memory: RGBA bytes with straight alpha, top row first.
class Picture {
 public:
  using Pixel = std::array<std::uint8_t, 4>;

  Picture(int width, int height) : m_width(width), m_height(height), m_pixels(std::size_t(width) * height) {}

  // None for anything that is not a picture in a format that we can read.
  static std::optional<Picture> Decode(std::string_view bytes);
  // Takes the surface over; none for null.
  static std::optional<Picture> FromSurface(SDL_Surface* surface);
  // Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  Vec2 Size() const { return {m_width, m_height}; }
  Pixel& At(int x, int y) { return m_pixels[std::size_t(y) * m_width + x]; }
  const Pixel& At(int x, int y) const { return m_pixels[std::size_t(y) * m_width + x]; }
  Pixel* Data() { return m_pixels.data(); }
  const Pixel* Data() const { return m_pixels.data(); }

  // Averages whole areas, so it stays smooth however far it shrinks.
  Picture Scaled(int width, int height) const;
  // The middle square, cut to a circle with a smooth edge.
  Picture Rounded() const;

 private:
  int m_width;
  int m_height;
  std::vector<Pixel> m_pixels;
};

}  // namespace skarnel
