/*
 * Plays the game through a Driver as a person would: it looks at the screen, finds things by name
 * or text, waits for them and taps them. Searches start from a fresh look and filter it with
 * Matches. The waiting methods rest on WaitUntil, which advances the game between glances and
 * throws with a summary of the screen when time runs out. The options outlive the driver, so a
 * restart goes on with the same data folder.
 */
#include "player/player.h"

#include <spdlog/spdlog.h>

#include <cstdio>
#include <cstdlib>

#include "engine/faults.h"
#include "engine/scene/world.h"

namespace skarnel::test {
namespace {

constexpr double kGlanceSeconds = 0.1;

// Takes a text or a path. For "WelcomePopup/NoButton" the item itself must be named or labelled
// NoButton, and some object above it, not necessarily its parent, must be named WelcomePopup. A
// text that equals the whole wish matches first, even if it contains a slash.
bool Matches(const View::Item& item, std::string_view what) {
  if (item.text == what) return true;
  const auto takeLast = [&what] {
    const std::size_t slash = what.rfind('/');
    // Without a slash, npos + 1 wraps to 0 and the whole rest is taken. The next line then leaves
    // an empty rest, which ends the search.
    const std::string_view last = what.substr(slash + 1);
    what = what.substr(0, slash == std::string_view::npos ? 0 : slash);
    return last;
  };
  std::string_view wanted = takeLast();
  if (item.name != wanted && item.text != wanted) return false;
  for (Ref<Object> above = item.object; !what.empty();) {
    wanted = takeLast();
    do {
      above = above->Parent();
    } while (above && above->Name() != wanted);
    if (!above) return false;
  }
  return true;
}

}  // namespace

std::string Summary(const View& view) {
  std::string summary = "in " + view.scene + ":";
  for (const View::Item& item : view.items) {
    if (item.text) summary += " \"" + *item.text + "\"";
    // Things that can be tapped but carry no text appear by name, in brackets.
    if (item.tap && !item.text) summary += " [" + item.name + "]";
  }
  for (const std::string& fault : view.faults) summary += "\nfault: " + fault;
  return summary;
}

std::vector<View::Item> Matching(const View& view, const std::string& what) {
  std::vector<View::Item> found;
  std::ranges::copy_if(view.items, std::back_inserter(found), [&](const auto& item) { return Matches(item, what); });
  return found;
}

// Fills in only what the caller left open: an own temporary folder, a fixed seed for repeatable
// games, and a size such as 1280x720 from SKARNEL_SIZE. The completed options are kept for
// Restart.
Player::Player(Options options) : m_options(std::move(options)) {
  spdlog::set_level(spdlog::level::warn);
  if (!m_options.dataDir) m_options.dataDir = m_folder.Path();
  if (!m_options.seed) m_options.seed = 1;
  const char* const size = std::getenv("SKARNEL_SIZE");
  if (PixelSize read;
      !m_options.size && size != nullptr && std::sscanf(size, "%dx%d", &read.width, &read.height) == 2) {
    m_options.size = read;
  }
  m_driver = std::make_unique<Driver>(m_options);
}

Player::~Player() { Quit(); }

// Faults are read before the driver goes, since they belong to its engine, which must be current
// for Shared to find them. A second call does nothing, so the destructor may follow an explicit
// one.
void Player::Quit() {
  if (!m_driver) return;
  m_driver->App().GetEngine().MakeCurrent();
  EXPECT_THAT(Shared<Faults>().All(), ::testing::IsEmpty());
  m_driver.reset();
}

void Player::Restart() {
  Restart([] {});
}

// The callback runs while no engine exists, so it can change saved files that the next start will
// read.
void Player::Restart(const std::function<void()>& between) {
  Quit();
  between();
  m_driver = std::make_unique<Driver>(m_options);
}

std::vector<View::Item> Player::All(const std::string& what) { return Matching(m_driver->Look(), what); }

// Of several matches the last in the view's order is taken.
std::optional<View::Item> Player::Find(const std::string& what) {
  const std::vector<View::Item> found = All(what);
  return found.empty() ? std::nullopt : std::optional(found.back());
}

// Unlike Find, this passes over matches that can't be tapped: if the last of three has no tap
// point, the second one's is used.
std::optional<Vec2> Player::TapPoint(const std::string& what) {
  std::optional<Vec2> point;
  for (const View::Item& item : All(what)) point = item.tap ? item.tap : point;
  return point;
}

bool Player::CanTap(const std::string& what) { return TapPoint(what).has_value(); }
std::string Player::TextOf(const std::string& what) { return Find(what).value_or(View::Item()).text.value_or(""); }
std::string Player::SpriteOf(const std::string& what) { return Find(what).value_or(View::Item()).sprite.value_or(""); }

std::string Player::Scene() {
  m_driver->App().GetEngine().MakeCurrent();
  return Shared<World>().SceneName();
}

// Time is counted in glances of 0.1 s of play, not by a clock, and what the condition itself waits
// is not included. The condition is checked before the limit, so even a limit of 0 allows a second
// look.
void Player::WaitUntil(const std::string& description, const std::function<bool()>& condition, double seconds) {
  for (int glance = 0; !condition(); ++glance) {
    if (glance * kGlanceSeconds > seconds) {
      throw std::runtime_error("waited in vain for " + description + " " + Summary(m_driver->Look()));
    }
    Wait(kGlanceSeconds);
  }
}

View::Item Player::WaitFor(const std::string& what, double seconds) {
  std::optional<View::Item> found;
  WaitUntil(
      what, [&] { return (found = Find(what)).has_value(); }, seconds);
  return found.value();
}

void Player::WaitForScene(const std::string& scene, double seconds) {
  WaitUntil(
      scene, [&] { return Scene() == scene; }, seconds);
}

void Player::Tap(const std::string& what, double seconds) {
  std::optional<Vec2> point;
  // Two looks one frame apart must find the point less than 2 units away, so that a button still
  // sliding in isn't missed. The tap uses the later point.
  const auto standsStill = [&] {
    const std::optional<Vec2> before = TapPoint(what);
    if (!before) return false;
    Wait(Engine::kFrameSeconds);
    point = TapPoint(what);
    return point && Length(*point - *before) < 2;
  };
  WaitUntil("a chance to tap " + what, standsStill, seconds);
  m_driver->Tap(point.value());
}

// The tap gives the input the focus, and its old text is erased first. An empty text therefore
// just clears it.
void Player::Write(const std::string& input, const std::string& text) {
  Tap(input);
  m_driver->Erase();
  if (!text.empty()) m_driver->Type(text);
}

// The wait ends at the configured scene or at the sign-in, where PlayerInput marks a new player
// who must enter a name. Without a configured scene, only a new player has the welcome popup to
// dismiss.
void Player::ReachHome(const std::string& name) {
  const auto isOpened = [this] { return Scene() == m_options.openScene; };
  WaitUntil("the sign-in", [&] { return isOpened() || Sees("PlayerInput") || Sees("PlayerName"); });
  const bool isNew = Sees("PlayerInput");
  if (isNew) {
    Write("PlayerInput", name);
    Tap("ConfirmButton");
  }
  if (!m_options.openScene.empty()) return WaitForScene(m_options.openScene);
  if (isNew) Tap("WelcomePopup/NoButton");
}

// Does nothing unless SKARNEL_SHOTS names a folder. The picture's size is part of the file name,
// so shots of several screen sizes can share one folder.
void Player::Shot(const std::string& name) {
  const char* const folder = std::getenv("SKARNEL_SHOTS");
  if (folder == nullptr) return;
  const Picture picture = m_driver->Capture();
  std::filesystem::create_directories(folder);
  picture.SavePng(std::filesystem::path(folder) / fmt::format("{}-{}x{}.png", name, picture.Width(), picture.Height()));
}

}  // namespace skarnel::test
