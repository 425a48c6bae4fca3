#pragma once

#include <filesystem>

namespace skarnel {

// The application's folders. Off Android they are all the profile's data folder.
class PathHolder {
 public:
  static std::filesystem::path androidLocalDirPath();
  static std::filesystem::path androidExternalDirPath();
  // Where the local store lives.
  static std::filesystem::path SavePath() { return androidLocalDirPath(); }
  // Where downloaded documents live.
  static std::filesystem::path PersistentDataPath();
};

}  // namespace skarnel
