/*
 * Helpers for whole files, words, child processes and threads, which report failures by throwing.
 */
#include "bake/support.h"

#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <future>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace skarnel::bake {

std::string ReadFile(const Path& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream content;
  content << file.rdbuf();
  return content.str();
}

void WriteFile(const Path& path, std::string_view content) {
  std::ofstream file(path, std::ios::binary);
  // Flushed here so that a late write error, such as a full disk, throws; the destructor would
  // swallow it.
  if (!(file << content).flush()) throw std::runtime_error("cannot write " + path.string());
}

std::vector<std::string> SplitWords(const std::string& text) {
  std::istringstream stream(text);
  // Splits at any run of whitespace and knows no quotes, so a word cannot contain a space.
  return {std::istream_iterator<std::string>(stream), {}};
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement that contains `from` is not
  // replaced again. `from` must not be empty, as it would match forever.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

void Run(std::vector<std::string> command) {
  std::vector<char*> arguments;
  for (std::string& word : command) arguments.push_back(word.data());
  arguments.push_back(nullptr);

  pid_t child = 0;
  int status = 0;
  const bool started = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) == 0;
  // The status is also non-zero when a signal ended the child.
  if (!started || waitpid(child, &status, 0) != child || status != 0) {
    throw std::runtime_error(fmt::format("this failed: {}", fmt::join(command, " ")));
  }
}

void InParallel(size_t count, const std::function<void(size_t)>& work) {
  constexpr int kThreads = 4;  // The build already runs several bakes side by side.
  std::atomic<size_t> next = 0;
  std::vector<std::future<void>> workers;
  for (int i = 0; i < kThreads; ++i) {
    workers.push_back(std::async(std::launch::async, [&] {
      // Each index goes to one thread, in no fixed order across threads, so `work` must cope with
      // running concurrently.
      for (size_t index = next++; index < count; index = next++) work(index);
    }));
  }
  // Rethrows a worker's exception. The other workers still take the remaining indices, and their
  // futures wait for them before this function is left.
  for (auto& worker : workers) worker.get();
}

}  // namespace skarnel::bake
