#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace skarnel {

// The folder of baked assets: ../share/skarnel from the program, in the build tree and when installed.
class Assets {
 public:
  Assets();
  explicit Assets(std::filesystem::path folder) : m_folder(std::move(folder)) {}

  const std::filesystem::path& Folder() const { return m_folder; }
  std::filesystem::path Path(const std::filesystem::path& relative) const { return m_folder / relative; }
  std::optional<std::string> Read(const std::filesystem::path& relative) const;

 private:
  std::filesystem::path m_folder;
};

}  // namespace skarnel
