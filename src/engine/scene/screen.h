#pragma once

#include <algorithm>

#include "engine/geometry.h"

namespace skarnel {

// How units map to the window's pixels: Shared<Screen>(). The origin is in the centre, and y is up.
class Screen {
 public:
  static constexpr float kDesignWidth = 720;
  static constexpr float kDesignHeight = 1280;

  int PixelWidth() const { return m_width; }
  int PixelHeight() const { return m_height; }
  void SetPixelSize(int width, int height) {
    m_width = std::max(width, 1);
    m_height = std::max(height, 1);
  }

  // The least height, in units, that is always in view.
  float ManualHeight() const { return m_manualHeight; }
  void SetManualHeight(float height) { m_manualHeight = height; }

  float PixelsPerUnit() const { return std::min(Pixels().x / kDesignWidth, Pixels().y / m_manualHeight); }
  // All that is in view, in units: never less than the design size.
  Vec2 Size() const { return Pixels() / PixelsPerUnit(); }
  // From units to pixels, which count from the top left.
  Transform ToPixels() const { return {{PixelsPerUnit(), 0}, {0, -PixelsPerUnit()}, Pixels() / 2.0f}; }

 private:
  Vec2 Pixels() const { return {m_width, m_height}; }

  int m_width = 720;
  int m_height = 1280;
  float m_manualHeight = kDesignHeight;
};

}  // namespace skarnel
