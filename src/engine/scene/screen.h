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

  // Strips of the window, in units, that the view leaves free. The view shrinks to fit between them.
  struct Margins {
    float top = 0;
    float bottom = 0;
  };
  Margins GetMargins() const { return m_margins; }
  void SetMargins(Margins margins) { m_margins = margins; }

  float PixelsPerUnit() const {
    return std::min(Pixels().x / kDesignWidth, Pixels().y / (m_manualHeight + MarginsHeight()));
  }
  // All that is in view, in units: never less than the design size.
  Vec2 Size() const { return Pixels() / PixelsPerUnit() - Vec2(0, MarginsHeight()); }
  // The whole window in units: the view and the margins.
  Rect Bounds() const { return {-Size() / 2.0f - Vec2(0, m_margins.bottom), Size() / 2.0f + Vec2(0, m_margins.top)}; }
  // From units to pixels, which count from the top left.
  Transform ToPixels() const {
    const float scale = PixelsPerUnit();
    return {{scale, 0}, {0, -scale}, (Pixels() + Vec2(0, (m_margins.top - m_margins.bottom) * scale)) / 2.0f};
  }

 private:
  Vec2 Pixels() const { return {m_width, m_height}; }
  float MarginsHeight() const { return m_margins.top + m_margins.bottom; }

  int m_width = 720;
  int m_height = 1280;
  float m_manualHeight = kDesignHeight;
  Margins m_margins;
};

}  // namespace skarnel
