#pragma once

#include <string>
#include <vector>

#include "robustness/trial.h"
#include "robustness/venues.h"

namespace skarnel::test {

// What the built-in server told a monkey at a venue, pongs aside.
struct Recording {
  struct Line {
    // Since the line before.
    double delay = 0;
    std::string text;
  };

  static Recording Make(const Venue& venue, Trial& trial);

  std::vector<Line> lines;
  // The id under which the game took its seat; 0 at home.
  int localId = 0;
};

}  // namespace skarnel::test
