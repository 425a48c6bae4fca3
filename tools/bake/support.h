#pragma once

#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace skarnel::bake {

using Path = std::filesystem::path;

std::string ReadFile(const Path& path);
void WriteFile(const Path& path, std::string_view content);

std::vector<std::string> SplitWords(const std::string& text);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

// Runs a program without a shell, and throws unless it succeeds.
void Run(std::vector<std::string> command);

// Calls `work` for 0 to count - 1 on a few threads, and passes on a failure.
void InParallel(size_t count, const std::function<void(size_t)>& work);

}  // namespace skarnel::bake
