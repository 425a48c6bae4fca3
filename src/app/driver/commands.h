#pragma once

#include <string>

#include "app/driver/driver.h"

namespace skarnel {

// Carries out one line of skarnel-drive's input, and gives the JSON line that answers it.
std::string Execute(Driver& driver, const std::string& line);

}  // namespace skarnel
