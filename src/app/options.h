#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "engine/window.h"

namespace skarnel {

struct ServerAddress {
  std::string host;
  int port = 0;
};

// What the command line says.
struct Options {
  std::optional<std::filesystem::path> dataDir;
  std::optional<std::filesystem::path> settingsFile;
  // Without one, the server runs inside the program.
  std::optional<ServerAddress> server;
  std::filesystem::path serverCertificate;
  std::optional<PixelSize> size;
  // The scene to load once the player is signed in and named; empty for none.
  std::string openScene;
  // With one, a run repeats exactly.
  std::optional<std::uint64_t> seed;
  // The driver: no window, no sound, and no link ever opened.
  bool isHeadless = false;
};

// Parses the command line and runs the program. Whatever goes wrong becomes one line and a non-zero exit code.
int RunProgram(int argc, char** argv, bool isHeadless, const std::function<void(const Options&)>& run);

}  // namespace skarnel
