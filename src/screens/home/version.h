#pragma once

namespace skarnel {

// What the settings panel shows and the login reports.
inline constexpr const char* kAppVersion = "1.0";
inline constexpr int kBuildNumber = 1005;

}  // namespace skarnel
