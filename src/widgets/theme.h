#pragma once

#include "engine/geometry.h"
#include "engine/render/text_layout.h"

// Every colour, type style and stacking order that the screens share.
namespace skarnel::theme {

inline constexpr Color kInk = Color::Hex(0x0B1F26);
inline constexpr Color kPanel = Color::Hex(0x0E2C35);
inline constexpr Color kGold = Color::Hex(0xF2C14E);
inline constexpr Color kIvory = Color::Hex(0xFFFBF0);
inline constexpr Color kCardRed = Color::Hex(0xD7263D);
inline constexpr Color kCardBlack = Color::Hex(0x16181D);
inline constexpr Color kGreen = Color::Hex(0x35C48D);
inline constexpr Color kMuted = Color::Hex(0xA9C6CC);
inline constexpr Color kWarning = Color::Hex(0xFF8A8A);
inline constexpr Color kOnGold = Color::Hex(0x4A2C05);

inline constexpr Color kPill = kInk.WithAlpha(0.66f);
inline constexpr Color kRow = Color::Hex(0xFFFFFF, 0.06f);
inline constexpr Color kDimmer = Color::Hex(0x03100F, 0.78f);

// A background, from its middle to its corners.
struct Backdrop {
  Color inner;
  Color outer;
};
inline constexpr Backdrop kFelt{Color::Hex(0x14806B), Color::Hex(0x07302F)};
inline constexpr Backdrop kNight{Color::Hex(0x17505E), Color::Hex(0x08181E)};
inline constexpr Backdrop kRoyal{Color::Hex(0x24509A), Color::Hex(0x0A1838)};

constexpr TextStyle Title(float size = 44, Color color = kGold) { return {Typeface::kTitle, size, color}; }
constexpr TextStyle Body(float size = 28, Color color = kIvory) { return {Typeface::kBody, size, color}; }
constexpr TextStyle Heavy(float size = 30, Color color = kIvory) { return {Typeface::kHeavy, size, color}; }

constexpr TextStyle Aligned(Align align, TextStyle style) {
  style.align = align;
  return style;
}
constexpr TextStyle Wrapped(TextStyle style) {
  style.wraps = true;
  return style;
}

// The orders of a scene's panels, from back to front. The table itself is 0.
inline constexpr int kHudOrder = 100;
inline constexpr int kPopupOrder = 200;
inline constexpr int kMenuOrder = 300;
inline constexpr int kScreenOrder = 400;  // Settings, store and the like.
inline constexpr int kAlertOrder = 900;

// No touch target is smaller than this.
inline constexpr float kLeastTouch = 72;

}  // namespace skarnel::theme
