#include "platform/system/folder_lock.h"

#include <fcntl.h>
#include <spdlog/spdlog.h>
#include <sys/file.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

namespace skarnel::platform {

// The folder itself is locked: unlike a lock file, it cannot be tidied away under a running game.
FolderLock::FolderLock(const std::filesystem::path& folder)
    : m_folder(open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)) {
  if (m_folder && flock(m_folder.Number(), LOCK_EX | LOCK_NB) == 0) return;
  const int error = errno;
  if (error == EWOULDBLOCK) {
    throw std::runtime_error("another copy of Skarnel is already running on the data folder " + folder.string());
  }
  // Some network file systems cannot lock. That is no reason to refuse to play.
  spdlog::warn("cannot lock {}: {}", folder.string(), std::strerror(error));
}

}  // namespace skarnel::platform
