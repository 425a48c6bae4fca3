#pragma once

#include <string>
#include <vector>

#include "player/player.h"
#include "robustness/trial.h"

namespace skarnel::test {

// Plays at random, one look and one action at a time.
class Monkey {
 public:
  enum class Mood {
    kPatient,   // Stays where it is, and mostly plays.
    kWild,      // Does anything, also minimises and restarts.
    kHomesick,  // Closes and leaves whatever it can.
  };

  Monkey(Player& player, Trial& trial) : m_player(player), m_trial(trial), m_chance(trial.chance) {}

  // The view must be of the current frame. Throws on a fault.
  void Act(const View& view, Mood mood);
  // Acts, and lets a moment pass.
  void Step(const View& view, Mood mood);
  // Throws unless taps alone lead to a home screen from which a game can be started.
  void FindWayHome();

  // The game time that has passed in its steps.
  double Seconds() const { return m_seconds; }

 private:
  struct Target {
    std::string name;
    Vec2 point;
    double weight = 0;
  };

  static std::vector<Target> Targets(const View& view, Mood mood);
  void Touch(const View& view, Mood mood);
  void Drag(const Target& from, const View& view, Mood mood);
  void Misbehave();
  void Type();
  void Minimise();
  void Restart();
  Vec2 Anywhere();

  Player& m_player;
  Trial& m_trial;
  server::Chance& m_chance;
  double m_seconds = 0;
};

bool IsHome(const std::string& scene);

}  // namespace skarnel::test
