#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace skarnel::platform {

// The whole file; none when it is missing or cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

// Replaces the file in one step, readable by its owner only: a program that dies at any moment leaves the old or the
// new content. Missing folders are made. Throws std::system_error, and then leaves the old file alone.
void ReplaceFile(const std::filesystem::path& path, std::string_view content);

// Waits until the file and its name are on the disk, to outlast a power cut. Slow. Throws std::system_error.
void SyncFile(const std::filesystem::path& path);

// True for a name that, joined to a folder, names an entry directly inside it.
bool IsPlainFileName(std::string_view name);

}  // namespace skarnel::platform
