#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace skarnel::platform {

// Where the program keeps its files. Reached as Shared<Folders>(); the folders exist once this does.
struct Folders {
  // Everything below one folder, as with --data-dir.
  explicit Folders(const std::filesystem::path& dataDir) : Folders(dataDir, {}) {}

  // Without `dataDir`, the user's XDG folders. `server` is the remote server's address, empty for the built-in one.
  Folders(const std::optional<std::filesystem::path>& dataDir, const std::string& server);

  std::filesystem::path root;   // shared by all profiles
  std::filesystem::path data;   // the profile for this server, so that one server never sees another's token
  std::filesystem::path cache;  // may be emptied at any time
};

// The settings file that is read when none is named. It need not exist.
std::filesystem::path DefaultSettingsFile(const std::optional<std::filesystem::path>& dataDir);

}  // namespace skarnel::platform
