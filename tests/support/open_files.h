#pragma once

#include <sys/resource.h>

namespace skarnel::test {

// Raises this process's limit on open files as far as the system lets it, as the server does, and gives the limit.
inline rlim_t RaiseOpenFileLimit() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  setrlimit(RLIMIT_NOFILE, &files);
  getrlimit(RLIMIT_NOFILE, &files);
  return files.rlim_cur;
}

}  // namespace skarnel::test
