#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "player/player.h"

namespace skarnel::test {

// A place where a player spends time. Things on screen are named as the Player names them.
struct Venue {
  std::string name;
  std::string scene;
  // From the home screen. Without any, the scene is opened by the option.
  std::vector<std::string> taps;
  // How long it takes to see it through.
  double seconds = 0;
  // Comes up again and again for as long as the game moves.
  std::string milestone;
  // Its screens and pop-ups.
  std::vector<std::string> sights;

  Options LaunchOptions() const;
  // From the first launch.
  void Enter(Player& player) const;
};

std::vector<Venue> AllVenues();
// Those that a server takes part in.
std::vector<Venue> LiveVenues();

inline void PrintTo(const Venue& venue, std::ostream* out) { *out << venue.name; }

}  // namespace skarnel::test
