#pragma once

#include <cstdint>
#include <vector>

#include "bake/support.h"

struct SDL_Surface;

namespace skarnel::bake {

struct Pixel {
  uint8_t r = 0, g = 0, b = 0, a = 0;
};

// A picture with straight alpha.
class Image {
 public:
  Image() = default;
  Image(int width, int height) : m_width(width), m_height(height), m_pixels(width * height) {}

  static Image Load(const Path& path);
  // Frees the surface. Throws SDL's last error when given none.
  static Image Take(SDL_Surface* surface);
  void Save(const Path& path) const;

  int Width() const { return m_width; }
  int Height() const { return m_height; }
  Pixel& At(int x, int y) { return m_pixels[y * m_width + x]; }
  const Pixel& At(int x, int y) const { return m_pixels[y * m_width + x]; }

  // Each new pixel is the average of the area that it covers.
  Image Shrunk(int width, int height) const;
  // Gives transparent pixels the nearest visible colour, so that filtering leaves no dark fringe.
  void Bleed();
  // Copies `source` to (left, top) and repeats its edge pixels `margin` times all round.
  void Paste(const Image& source, int left, int top, int margin);

 private:
  Pixel Average(double left, double top, double right, double bottom) const;

  int m_width = 0;
  int m_height = 0;
  std::vector<Pixel> m_pixels;
};

}  // namespace skarnel::bake
