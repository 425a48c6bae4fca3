#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/driver/driver.h"
#include "support/temp_dir.h"

namespace skarnel::test {

// Someone who plays the whole game by looking and tapping, in virtual time and in a data folder of their own.
// What they wait for in vain throws, with what was on screen; any fault fails the test.
//
// An item is asked for by its name or its text, optionally below named ancestors: "Seat1/lbl_Name".
// With SKARNEL_SHOTS=DIR, Shot saves pictures there; SKARNEL_SIZE=WxH sets the window for all tests.
class Player {
 public:
  explicit Player(Options options = {});
  ~Player();

  // Quits and launches again on the same data.
  void Restart();
  // Quits; `between` may then tamper with the data.
  void Restart(const std::function<void()>& between);
  const std::filesystem::path& DataDir() const { return *m_options.dataDir; }
  Driver& Drive() { return *m_driver; }

  std::vector<View::Item> All(const std::string& what);
  // The frontmost.
  std::optional<View::Item> Find(const std::string& what);
  bool Sees(const std::string& what) { return Find(what).has_value(); }
  bool CanTap(const std::string& what);
  // Empty when there is no such item.
  std::string TextOf(const std::string& what);
  std::string SpriteOf(const std::string& what);
  std::string Scene();

  void Wait(double seconds) { m_driver->Wait(seconds); }
  void WaitUntil(const std::string& description, const std::function<bool()>& condition, double seconds = 30);
  View::Item WaitFor(const std::string& what, double seconds = 30);
  void WaitForScene(const std::string& scene, double seconds = 30);
  // Waits until it can be tapped and stands still.
  void Tap(const std::string& what, double seconds = 30);
  void Back() { m_driver->Back(); }

  // Replaces the text of an input.
  void Write(const std::string& input, const std::string& text);

  // From launch to the signed-in home screen, or into the options' `openScene`. A new player takes the name and
  // declines the tutorial; with `openScene` that offer waits for their first return home.
  void ReachHome(const std::string& name = "Ace4821");

  void Shot(const std::string& name);

 private:
  void Quit();
  std::optional<Vec2> TapPoint(const std::string& what);

  TempDir m_folder;
  Options m_options;
  std::unique_ptr<Driver> m_driver;
};

// The items of a view that answer to `what`, back to front.
std::vector<View::Item> Matching(const View& view, const std::string& what);
// Its texts and buttons in a line, for a failure's message.
std::string Summary(const View& view);

}  // namespace skarnel::test
