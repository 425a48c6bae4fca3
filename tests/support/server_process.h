/*
 * Starts the server program as a child process and learns its port from the first line it prints.
 * Port 0 in the arguments asks the system for any free port, so several servers can run side by
 * side.
 */
#pragma once

#include "support/child_process.h"

namespace skarnel::test {

// The real skarnel-server on a free loopback port. It logs to server.log in its folder.
class ServerProcess : public ChildProcess {
 public:
  explicit ServerProcess(const std::filesystem::path& dataDir)
      : ChildProcess({BuiltProgram("skarnel-server"), "--listen", "127.0.0.1:0", "--data-dir", dataDir},
                     {.log = dataDir / "server.log"}),
        m_dataDir(dataDir) {
    // No line at all becomes an empty text, which fails the check below like any other unexpected
    // line.
    const std::string line = ReadLine().value_or("");
    if (!line.starts_with("listening on ")) throw std::runtime_error("skarnel-server did not start");
    // The port follows the last colon: a line that ends in ":40123" gives 40123.
    m_port = std::stoi(line.substr(line.rfind(':') + 1));
  }

  int Port() const { return m_port; }
  std::filesystem::path Certificate() const { return m_dataDir / "server.crt"; }
  std::filesystem::path Log() const { return m_dataDir / "server.log"; }

 private:
  std::filesystem::path m_dataDir;
  int m_port = 0;
};

}  // namespace skarnel::test
