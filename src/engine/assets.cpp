/*
 * Locates the asset folder from the running program's own path, not the working directory, and
 * reads whole files as raw bytes.
 */
#include "engine/assets.h"

#include <fstream>
#include <sstream>

namespace skarnel {

Assets::Assets()
    : m_folder(std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path() / "share" / "skarnel") {}

std::optional<std::string> Assets::Read(const std::filesystem::path& relative) const {
  std::error_code ignored;
  // With an error code, a failed lookup gives nothing instead of throwing.
  if (!std::filesystem::is_regular_file(Path(relative), ignored)) return std::nullopt;
  const std::ifstream file(Path(relative), std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return std::move(text).str();
}

}  // namespace skarnel
