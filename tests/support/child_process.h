#pragma once

#include <fcntl.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace skarnel::test {

// One of our programs, beside the running one.
inline std::string BuiltProgram(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

struct ChildOptions {
  // An empty value unsets the variable.
  std::map<std::string, std::string> environment;
  // Where its error output goes; without a file, it is read together with its output.
  std::filesystem::path log;
};

// Another program, talked to line by line. It never outlives this object, or this process.
class ChildProcess {
 public:
  explicit ChildProcess(std::vector<std::string> command, const ChildOptions& options = {}) {
    std::signal(SIGPIPE, SIG_IGN);
    int input[2];
    int output[2];
    if (pipe2(input, O_CLOEXEC) != 0 || pipe2(output, O_CLOEXEC) != 0 || (m_pid = fork()) < 0) {
      throw std::runtime_error("cannot start " + command.front());
    }
    if (m_pid == 0) Become(command, options, input[0], output[1]);
    close(input[0]);
    close(output[1]);
    m_input = input[1];
    m_output = output[0];
  }
  ~ChildProcess() {
    Stop(SIGKILL);
    close(m_output);
  }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return m_pid; }

  bool WriteLine(std::string line) const {
    line += '\n';
    return write(m_input, line.data(), line.size()) == std::ssize(line);
  }

  // None once its output has ended. Throws when it stays silent for that long.
  std::optional<std::string> ReadLine(int seconds = 120) {
    std::size_t end = 0;
    while ((end = m_unread.find('\n')) == std::string::npos) {
      pollfd readable{m_output, POLLIN, 0};
      if (poll(&readable, 1, seconds * 1000) == 0) throw std::runtime_error("a program did not answer");
      char bytes[4096];
      const ssize_t count = read(m_output, bytes, sizeof bytes);
      if (count <= 0) return std::nullopt;
      m_unread.append(bytes, count);
    }
    std::string line = m_unread.substr(0, end);
    m_unread.erase(0, end + 1);
    return line;
  }

  void ReadUntil(const std::string& text) {
    std::string before;
    while (const std::optional<std::string> line = ReadLine()) {
      if (line->find(text) != std::string::npos) return;
      before += *line + "\n";
    }
    throw std::runtime_error("a program ended without saying \"" + text + "\":\n" + before);
  }

  // Ends its input, and gives all that it still says.
  std::vector<std::string> ReadToEnd() {
    CloseInput();
    std::vector<std::string> lines;
    while (std::optional<std::string> line = ReadLine()) lines.push_back(std::move(*line));
    return lines;
  }

  // Both give the exit code, or -1 if a signal ended it.
  int Wait() {
    CloseInput();
    int status = 0;
    if (m_pid <= 0 || waitpid(std::exchange(m_pid, 0), &status, 0) < 0) return -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  int Stop(int signal) {
    if (m_pid > 0) kill(m_pid, signal);
    return Wait();
  }

 private:
  [[noreturn]] static void Become(std::vector<std::string>& command, const ChildOptions& options, int input,
                                  int output) {
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    dup2(input, STDIN_FILENO);
    dup2(output, STDOUT_FILENO);
    dup2(options.log.empty() ? output : open(options.log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600),
         STDERR_FILENO);
    for (const auto& [name, value] : options.environment) {
      value.empty() ? unsetenv(name.c_str()) : setenv(name.c_str(), value.c_str(), 1);
    }
    std::vector<char*> arguments(command.size() + 1);
    for (std::size_t i = 0; i < command.size(); ++i) arguments[i] = command[i].data();
    execvp(arguments.front(), arguments.data());
    _exit(127);
  }

  void CloseInput() {
    if (m_input >= 0) close(std::exchange(m_input, -1));
  }

  pid_t m_pid = 0;
  int m_input = -1;
  int m_output = -1;
  std::string m_unread;
};

// An X server without a screen, for running the game in a real window.
class VirtualDisplay {
 public:
  VirtualDisplay() : m_name(":" + m_server.ReadLine().value()) {}
  // Asked politely, it removes its socket.
  ~VirtualDisplay() { m_server.Stop(SIGTERM); }

  // The environment in which a program finds this display, logs everything, and has no audio device.
  ChildOptions Use() const {
    return {{{"DISPLAY", m_name}, {"SDL_VIDEODRIVER", "x11"}, {"SDL_AUDIODRIVER", "none"}, {"SPDLOG_LEVEL", "debug"}}};
  }

 private:
  ChildProcess m_server{{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x1080x24"}, {.log = "/dev/null"}};
  std::string m_name;
};

// The command that puts the pointer over the game's window, that many pixels from its top left; more xdotool words,
// such as a click, may follow.
inline std::vector<std::string> PointerOverGame(double x, double y) {
  return {"xdotool",
          "search",
          "--onlyvisible",
          "--name",
          "^Skarnel$",
          "mousemove",
          "--window",
          "%1",
          std::to_string(std::lround(x)),
          std::to_string(std::lround(y))};
}

}  // namespace skarnel::test
