#pragma once

#include <filesystem>

#include "platform/system/descriptor.h"

namespace skarnel::platform {

// Keeps other copies of the program out of a data folder, where they would overwrite each other's profile.
// The system lets go of it when the process ends, however that happens.
class FolderLock {
 public:
  // Throws std::runtime_error, with a line for the player, when the folder is taken.
  explicit FolderLock(const std::filesystem::path& folder);

 private:
  Descriptor m_folder;
};

}  // namespace skarnel::platform
