#include "platform/system/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <system_error>

#include "platform/system/descriptor.h"

namespace skarnel::platform {
namespace {

namespace fs = std::filesystem;

bool WriteAll(const Descriptor& file, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = write(file.Number(), content.data(), content.size());
    if (written < 0 && errno != EINTR) return false;
    if (written > 0) content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadFile(const fs::path& path) {
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (!file) return std::nullopt;
  std::string content;
  std::array<char, 16384> chunk;
  while (const ssize_t count = read(file.Number(), chunk.data(), chunk.size())) {
    if (count < 0 && errno != EINTR) return std::nullopt;
    if (count > 0) content.append(chunk.data(), static_cast<std::size_t>(count));
  }
  return content;
}

void ReplaceFile(const fs::path& path, std::string_view content) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());

  // A fixed name, so that interrupted writes do not pile up; made anew, so that it has our mode and is no link.
  const fs::path draft = path.string() + ".new";
  unlink(draft.c_str());
  Descriptor file(open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, S_IRUSR | S_IWUSR));
  if (file && WriteAll(file, content) && file.Close() && std::rename(draft.c_str(), path.c_str()) == 0) return;

  const int error = errno;
  unlink(draft.c_str());
  throw std::system_error(error, std::generic_category(), "cannot write " + path.string());
}

void SyncFile(const fs::path& path) {
  for (const fs::path& entry : {path, fs::absolute(path).parent_path()}) {
    const Descriptor file(open(entry.c_str(), O_RDONLY | O_CLOEXEC));
    if (file && fsync(file.Number()) == 0) continue;
    const int error = errno;
    throw std::system_error(error, std::generic_category(), "cannot sync " + entry.string());
  }
}

bool IsPlainFileName(std::string_view name) {
  constexpr std::string_view kForbidden("/\\\0", 3);
  return !name.empty() && name != "." && name != ".." && name.find_first_of(kForbidden) == std::string_view::npos;
}

}  // namespace skarnel::platform
