#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace skarnel::platform {

// Hands a link or a mail to another program.
class Launcher {
 public:
  virtual ~Launcher() = default;

  // False when there is no program to hand it to.
  virtual bool Open(const std::string& url) = 0;
};

// Runs the desktop's handler with the address as its one argument. No shell is involved.
class DesktopLauncher final : public Launcher {
 public:
  explicit DesktopLauncher(std::string program = "xdg-open") : m_program(std::move(program)) {}
  bool Open(const std::string& url) override;

 private:
  std::string m_program;
  std::vector<pid_t> m_children;
};

// Starts nothing, and remembers what was asked for.
class RecordingLauncher final : public Launcher {
 public:
  bool Open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }

  std::vector<std::string> opened;
};

}  // namespace skarnel::platform
