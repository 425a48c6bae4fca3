#pragma once

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace skarnel {

inline double ResidentKiB(pid_t process) {
  std::ifstream status("/proc/" + std::to_string(process) + "/statm");
  double pages = 0;
  status >> pages >> pages;
  return pages * static_cast<double>(sysconf(_SC_PAGESIZE)) / 1024;
}

// Of all its threads.
inline double CpuSeconds(pid_t process) {
  clockid_t clock{};
  timespec used{};
  if (clock_getcpuclockid(process, &clock) == 0) clock_gettime(clock, &used);
  return static_cast<double>(used.tv_sec) + static_cast<double>(used.tv_nsec) / 1e9;
}

// Of the main thread: each time it went to sleep or was put aside, which is once for every time it woke.
inline double MainThreadSwitches(pid_t process) {
  const std::string id = std::to_string(process);
  std::ifstream status("/proc/" + id + "/task/" + id + "/status");
  double switches = 0;
  for (std::string line; std::getline(status, line);) {
    if (line.find("ctxt_switches:") == std::string::npos) continue;
    switches += std::stod(line.substr(line.find(':') + 1));
  }
  return switches;
}

template <class Work>
double SecondsOf(Work&& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

inline double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values.at(values.size() / 2);
}

}  // namespace skarnel
