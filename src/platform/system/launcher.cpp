#include "platform/system/launcher.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

namespace skarnel::platform {

bool DesktopLauncher::Open(const std::string& url) {
  std::erase_if(m_children, [](pid_t child) { return waitpid(child, nullptr, WNOHANG) != 0; });

  // A browser outlives the game, so it must not inherit the connection to the server.
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

  std::string argument = url;
  const std::array<char*, 3> arguments = {m_program.data(), argument.data(), nullptr};
  pid_t child = 0;
  const bool started = posix_spawnp(&child, m_program.c_str(), &actions, nullptr, arguments.data(), environ) == 0;
  posix_spawn_file_actions_destroy(&actions);
  if (started) m_children.push_back(child);
  return started;
}

}  // namespace skarnel::platform
