#pragma once

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>

namespace skarnel::test {

// The real skarnel-server on a free loopback port. It is looked for beside the running program, and logs to
// server.log in its folder.
class ServerProcess {
 public:
  explicit ServerProcess(const std::filesystem::path& dataDir) : m_dataDir(dataDir) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("skarnel-server");
    const std::string log = Log();
    int output[2];
    if (pipe2(output, O_CLOEXEC) != 0 || (m_pid = fork()) < 0) throw std::runtime_error("cannot start " + program);
    if (m_pid == 0) {
      prctl(PR_SET_PDEATHSIG, SIGKILL);
      dup2(output[1], STDOUT_FILENO);
      dup2(open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600), STDERR_FILENO);
      execl(program.c_str(), program.c_str(), "--listen", "127.0.0.1:0", "--data-dir", dataDir.c_str(), nullptr);
      _exit(127);
    }
    close(output[1]);
    std::string line;
    for (char letter = 0; read(output[0], &letter, 1) == 1 && letter != '\n';) line += letter;
    close(output[0]);
    if (!line.starts_with("listening on ")) {
      Stop(SIGKILL);
      throw std::runtime_error(program + " did not start");
    }
    m_port = std::stoi(line.substr(line.rfind(':') + 1));
  }
  ~ServerProcess() { Stop(SIGKILL); }
  ServerProcess(const ServerProcess&) = delete;
  ServerProcess& operator=(const ServerProcess&) = delete;

  int Port() const { return m_port; }
  pid_t Pid() const { return m_pid; }
  std::filesystem::path Certificate() const { return m_dataDir / "server.crt"; }
  std::filesystem::path Log() const { return m_dataDir / "server.log"; }

  // Gives the exit code, or -1 if the signal killed it.
  int Stop(int signal) {
    if (m_pid <= 0) return -1;
    kill(m_pid, signal);
    int status = 0;
    waitpid(std::exchange(m_pid, 0), &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

 private:
  std::filesystem::path m_dataDir;
  pid_t m_pid = 0;
  int m_port = 0;
};

}  // namespace skarnel::test
