#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace skarnel::platform {

struct DesktopOptions {
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> settingsFile;  // without one, the default file if it exists
  std::string server;                                 // "host:port" of a remote server; empty for the built-in one
  bool reachesDesktop = false;  // whether links really open and pads really rumble; only the windowed game says yes
};

// Gives the running application its folders, its settings and the desktop form of each service (the multiplayer client
// aside), and locks the data folder. A test may Provide its own form of any of them afterwards.
// Throws std::runtime_error, with one line for the player, when the settings or the data folder cannot be used.
void InstallDesktopServices(const DesktopOptions& options);

// Moves web requests on and delivers the services' answers; InstallDesktopServices has it called once a frame.
void PollServices();

}  // namespace skarnel::platform
