#pragma once

namespace skarnel::scenes {

inline constexpr const char* kSplash = "SplashScene";
// The home screen is one scene under two names; the card game returns to the second.
inline constexpr const char* kMain = "MainScene";
inline constexpr const char* kSkarnelMain = "SK_MainScene";
inline constexpr const char* kSkarnelGame = "SK_InGameScene";
inline constexpr const char* kTableGame = "TableGameScene";
inline constexpr const char* kWar = "WarScene";
inline constexpr const char* kClash = "ClashScene";

}  // namespace skarnel::scenes
