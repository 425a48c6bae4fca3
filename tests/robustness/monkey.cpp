/*
 * Drives the game with random input, drawn from the trial's generator and noted in the trial. Step
 * takes a view and a mood, lets Act type, misbehave or touch, waits a moment and adds the game
 * time that went by. Touch gathers the tappable areas, weighs them by mood and picks one to tap or
 * drag. FindWayHome repeats homesick steps until a game can be started. Faults are checked after
 * acting and again after waiting, so they surface close to the action that caused them.
 */
#include "robustness/monkey.h"

#include <fmt/format.h>

#include <set>

#include "engine/scene/clock.h"
#include "engine/scene/screen.h"
#include "engine/shared_state.h"
#include "engine/ui/text_input.h"
#include "engine/ui/touch_area.h"
#include "robustness/health.h"
#include "widgets/scene_names.h"

namespace skarnel::test {
namespace {

using Mood = Monkey::Mood;
using Names = std::set<std::string_view>;

constexpr double kIdleWeight = 0.5;
constexpr double kSecondsToGetHome = 240;

const Names kExits = {"ExitLobbyButton", "ExitToLobbyButton", "LobbyButton",    "CancelButton",  "PositiveButton",
                      "YesButton",       "PlayNowButton",     "PlayLiveButton", "TutorialButton"};
const Names kMenus = {"BackButton", "MenuButton"};
// They take a player away from the game, or cut it short.
const Names kDiversions = {"GearButton",  "StoreButton", "InfoButton", "ChatButton",
                           "EmojiButton", "TipButton",   "PackButton"};

bool Closes(const std::string& name) {
  return name.find("Close") != std::string::npos || name == "NoButton" || name == "NegativeButton";
}

// The order of the tests matters: an overlay without a tap of its own is rare even for the wild
// mood, which otherwise treats all areas alike. A weight of 0 rules an area out, as for exits when
// patient or already at home.
double Weight(const TouchArea& area, bool isAtHome, Mood mood) {
  const std::string& name = area.Owner()->Name();
  if (name == "Overlay" && !area.HasTap()) return 0.02;
  if (mood == Mood::kWild) return 1;
  if (kExits.contains(name)) return mood == Mood::kHomesick && !isAtHome ? 20 : 0;
  if (mood == Mood::kHomesick) return Closes(name) || kMenus.contains(name) || name == "ConfirmButton" ? 10 : 1;
  if (isAtHome) return 1;
  if (kMenus.contains(name) || kDiversions.contains(name)) return 0.03;
  return Closes(name) ? 4 : 1;
}

bool CanStartGame(const View& view) {
  return std::ranges::any_of(view.items, [](const auto& item) { return item.name == "PlayNowButton" && item.tap; });
}

bool HasFocusedInput(const View& view) {
  return std::ranges::any_of(view.items, [](const View::Item& item) {
    const Ref<TextInput> input = item.object->Get<TextInput>();
    return input && input->HasFocus();
  });
}

}  // namespace

bool IsHome(const std::string& scene) { return scene == scenes::kMain || scene == scenes::kSkarnelMain; }

void Monkey::Step(const View& view, Mood mood) {
  const double start = Shared<Clock>().GameTime();
  Act(view, mood);
  m_player.Wait(m_chance.OneIn(4) ? 0 : m_chance.Between(0, 1.2));
  RequireNoFault();
  // Added up before a restart, so that both clock readings come from the same run of the game.
  m_seconds += Shared<Clock>().GameTime() - start;
  if (m_player.Drive().HasQuit() || (mood == Mood::kWild && m_chance.OneIn(150))) Restart();
}

void Monkey::Act(const View& view, Mood mood) {
  // One time in three a focused input is ignored, so other things also happen while it is open.
  if (HasFocusedInput(view) && !m_chance.OneIn(3)) {
    Type();
  } else if (mood == Mood::kWild && m_chance.OneIn(3)) {
    Misbehave();
  } else {
    Touch(view, mood);
  }
  if (m_chance.OneIn(400)) {
    m_trial.Note("draw");
    m_player.Drive().Capture();
  }
  RequireNoFault();
}

void Monkey::FindWayHome() {
  const double deadline = m_seconds + kSecondsToGetHome;
  // The condition takes a fresh look each time, as Act needs the current frame. The limit is in
  // game time, which only Step adds to m_seconds.
  for (View view; !CanStartGame(view = m_player.Drive().Look());) {
    if (m_seconds > deadline) throw std::runtime_error("there is no way on " + Summary(view));
    Step(view, Mood::kHomesick);
  }
}

std::vector<Monkey::Target> Monkey::Targets(const View& view, Mood mood) {
  std::vector<Target> targets;
  std::set<const TouchArea*> taken;
  for (const View::Item& item : view.items) {
    if (!item.tap) continue;
    const TouchArea* const area = item.object->GetInParents<TouchArea>().Get();
    // Several items can lie in one touch area. Only the first counts, or the area would be drawn
    // more often than its weight says.
    if (!taken.insert(area).second) continue;
    targets.push_back({area->Owner()->Name(), *item.tap, Weight(*area, IsHome(view.scene), mood)});
  }
  return targets;
}

void Monkey::Touch(const View& view, Mood mood) {
  const std::vector<Target> targets = Targets(view, mood);
  double total = kIdleWeight;
  for (const Target& target : targets) total += target.weight;
  // With weights 1 and 4 the total is 5.5. A draw of 0.7 falls to the first target, 3 to the
  // second, and 5.2 leaves 0.2 after both, so nothing is touched.
  double left = m_chance.Between(0, total);
  const auto chosen = std::ranges::find_if(targets, [&](const Target& target) { return (left -= target.weight) < 0; });
  if (chosen == targets.end()) return;

  // Player cards are always dragged, other targets one time in eight.
  if (m_chance.OneIn(chosen->name.starts_with("PlayerCard") ? 1 : 8)) return Drag(*chosen, view, mood);
  const int taps = m_chance.OneIn(mood == Mood::kWild ? 3 : 12) ? 2 + m_chance.Index(2) : 1;
  m_trial.Note(fmt::format("{:.2f} {}: tap {} x{}", Shared<Clock>().GameTime(), view.scene, chosen->name, taps));
  for (int i = 0; i < taps; ++i) m_player.Drive().Tap(chosen->point);
}

// The game goes on while something is held, and may take it away.
void Monkey::Drag(const Target& from, const View& view, Mood mood) {
  // The weights play no part in where a drag ends. The list cannot be empty, as `from` was found
  // with the same view and mood.
  const Vec2 to = m_chance.OneIn(3) ? Anywhere() : m_chance.AnyOf(Targets(view, mood)).point;
  const double held = m_chance.OneIn(8) ? m_chance.Between(0, 6) : 0;
  m_trial.Note(fmt::format("{:.2f} {}: drag {} to {:.0f} {:.0f}, held {:.1f} s", Shared<Clock>().GameTime(), view.scene,
                           from.name, to.x, to.y, held));
  Driver& driver = m_player.Drive();
  driver.Press(from.point);
  driver.MoveTo(to);
  driver.Wait(held);
  if (mood == Mood::kWild && m_chance.OneIn(4)) Misbehave();
  driver.Release();
}

void Monkey::Misbehave() {
  // Of twenty cases, eight go back, eight tap anywhere, three drag and one minimises.
  const int kind = m_chance.Index(20);
  const Vec2 point = Anywhere();
  if (kind < 8) {
    m_trial.Note("back");
    m_player.Back();
  } else if (kind < 16) {
    m_trial.Note(fmt::format("tap {:.0f} {:.0f}", point.x, point.y));
    m_player.Drive().Tap(point);
  } else if (kind < 19) {
    m_trial.Note(fmt::format("drag from {:.0f} {:.0f}", point.x, point.y));
    m_player.Drive().Drag(point, Anywhere());
  } else {
    Minimise();
  }
}

void Monkey::Type() {
  const std::string text =
      m_chance.AnyOf<std::string>({"Asha", "good luck", " ", "W", "{0} %s \"\\", "[b]bold[-]", "नमस्ते", "مرحبا",
                                   "🃏👩‍👩‍👧", "\xff\xc3", "a\tb\n", std::string(300, 'W')});
  m_trial.Note("type " + text);
  if (m_chance.OneIn(2)) m_player.Drive().Erase();
  // A hand's end may have closed the input in that frame, so the keys go to whoever takes them.
  Shared<Input>().Send({.kind = InputEvent::Kind::kText, .text = text});
  // Draws from the keys numbered zero up to kEnter; one declared after it would never be pressed.
  const int keys = static_cast<int>(InputEvent::Key::kEnter) + 1;
  Shared<Input>().Send({.kind = InputEvent::Kind::kKey, .key = static_cast<InputEvent::Key>(m_chance.Index(keys))});
  m_player.Wait(Engine::kFrameSeconds);
}

void Monkey::Minimise() {
  const double seconds = m_chance.Between(0, m_chance.OneIn(4) ? 40 : 2);
  m_trial.Note(fmt::format("minimise for {:.1f} s", seconds));
  m_player.Drive().SetForeground(false);
  m_player.Wait(seconds);
  m_player.Drive().SetForeground(true);
}

void Monkey::Restart() {
  m_trial.Note("restart");
  m_player.Restart();
}

Vec2 Monkey::Anywhere() {
  const Screen& screen = Shared<Screen>();
  // Drawn in a statement of its own because C++ leaves the order of a call's arguments open, and a
  // seed must give the same point everywhere.
  const int x = m_chance.Index(screen.PixelWidth());
  return Vec2(x, m_chance.Index(screen.PixelHeight()));
}

}  // namespace skarnel::test
