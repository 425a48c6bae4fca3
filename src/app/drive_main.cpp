/*
 * Answers each line of standard input with one line of JSON, flushed at once for a waiting caller.
 */
#include <iostream>

#include "app/driver/commands.h"

using namespace skarnel;

int main(int argc, char** argv) {
  return RunProgram(argc, argv, true, [](const Options& options) {
    Driver driver(options);
    for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
      std::cout << Execute(driver, line) << '\n' << std::flush;
    }
  });
}
