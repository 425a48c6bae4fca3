/*
 * Works out the folders of a run, from a named data folder or else from the XDG variables with
 * HOME as a fallback, and creates them before the constructor returns. A folder that cannot be
 * worked out or made ends in std::runtime_error. The path of the settings file is only computed;
 * nothing is created for it.
 */
#include "platform/system/folders.h"

#include <fmt/format.h>

#include <cstdlib>
#include <stdexcept>

#include "platform/web/url.h"

namespace skarnel::platform {
namespace {

namespace fs = std::filesystem;

fs::path XdgFolder(const char* variable, const char* belowHome) {
  // The convention says to ignore a relative path.
  if (const char* value = std::getenv(variable); value != nullptr && value[0] == '/') {
    return fs::path(value) / "skarnel";
  }
  const char* home = std::getenv("HOME");
  if (home == nullptr || home[0] == '\0') throw std::runtime_error("HOME is not set; name a folder with --data-dir");
  return fs::path(home) / belowHome / "skarnel";
}

void MakeFolder(const fs::path& folder) {
  std::error_code error;
  // The call returns true only when it made the folder, so one that was already there keeps its
  // permissions.
  if (fs::create_directories(folder, error)) fs::permissions(folder, fs::perms::owner_all, error);
  if (error) throw std::runtime_error(fmt::format("cannot create the folder {}: {}", folder.string(), error.message()));
}

}  // namespace

// Members are initialised in the order of their declaration, so root is ready when data and cache
// build on it.
Folders::Folders(const std::optional<fs::path>& dataDir, const std::string& server)
    : root(dataDir ? fs::absolute(*dataDir) : XdgFolder("XDG_DATA_HOME", ".local/share")),
      // The prefix and the escaping make any address, even "..", one plain folder name of its own.
      data(server.empty() ? root : root / ("profile-" + EscapeUrl(server))),
      cache(dataDir ? root / "cache" : XdgFolder("XDG_CACHE_HOME", ".cache")) {
  for (const fs::path& folder : {root, data, cache}) MakeFolder(folder);
}

fs::path DefaultSettingsFile(const std::optional<fs::path>& dataDir) {
  return (dataDir ? *dataDir : XdgFolder("XDG_CONFIG_HOME", ".config")) / "settings.json";
}

}  // namespace skarnel::platform
