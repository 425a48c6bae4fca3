/*
 * Sets up a Clash match that a test can steer from both sides. The player acts through the app's
 * screen, while the rival is a client that talks directly to the server built into that same app.
 * A test calls RivalJoins first, then for each turn WaitForHand, RivalPlaces and Drop. What lies
 * on the board is read back from the screen.
 */
#pragma once

#include <fmt/format.h>

#include <optional>
#include <string>

#include "app/embedded_server.h"
#include "player/player.h"
#include "protocol/wire.h"
#include "support/test_server.h"
#include "widgets/card_script.h"
#include "widgets/scene_names.h"

namespace skarnel::test {

// A player in the Clash scene, and a rival on the built-in server whom the test moves.
class Duel {
 public:
  static constexpr int kRivalLid = 7;
  static constexpr int kRivalChips = 123456789;
  static constexpr const char* kRivalName = "Wilhelmina Moore";

  // Ends in the search.
  Duel() {
    player.ReachHome();
    player.WaitFor("Searching");
  }
  Duel(const std::string& name, PixelSize size) : player(Options{.size = size, .openScene = scenes::kClash}) {
    player.ReachHome(name);
    player.WaitFor("Searching");
  }

  void RivalJoins(const std::string& name = kRivalName) {
    // The account is created in the server's own store, so the rival can log in by token without a
    // screen.
    server::Server& core = player.Drive().App().BuiltInServer()->Core();
    const std::string token = server::NewToken();
    core.StoredAccounts().Create({.name = name, .avatar = 4, .chips = kRivalChips}, token);
    // This discards any earlier rival together with the messages he had heard.
    rival.emplace(core);
    rival->Login(token);
    rival->Sit(protocol::ROOM_CLASH, kRivalLid);
  }

  cards::Cards RivalOffer() { return cards::ParseCards(rival->Last(803).GetObject("player").GetText("cards")).value(); }
  // The index refers to the latest offer, so call this once per turn after a new hand has come.
  void RivalPlaces(int offered, int slot) {
    EXPECT_TRUE(rival->Command(601, {{"index", slot}, {"card", cards::ToText(RivalOffer().at(offered))}}));
  }

  // Until a fresh hand has come to rest.
  void WaitForHand() {
    // Two cards are checked because a drop already removes one of them. Watching just card 0 would
    // let the rest of the old hand pass for the new one.
    player.WaitUntil("the old hand to go", [&] { return !player.Sees(HandCard(0)) && !player.Sees(HandCard(1)); });
    player.WaitFor(HandCard(0));
    player.Wait(0.4);
  }

  // Both ends are looked up on screen, so a card or place that is not shown throws.
  void Drop(int offered, const std::string& place) { player.Drive().Drag(At(HandCard(offered)), At(place)); }

  static std::string HandCard(int offered) { return fmt::format("PlayerCard_{}", offered); }
  static std::string Slot(int number) { return fmt::format("B_{}", number); }
  Vec2 At(const std::string& what) { return player.Find(what).value().box.Centre(); }
  cards::Card CardOf(const std::string& what) { return player.Find(what).value().object->Get<CardScript>()->Card; }

  // The local player's slots in order: '#' for a card, 'p' for a preview, '.' for neither.
  std::string Slots() {
    // A single look serves all six slots, so the string describes one moment.
    const View view = player.Drive().Look();
    std::string slots;
    for (int number = 0; number < 6; ++number) {
      const std::vector<View::Item> found = Matching(view, Slot(number) + "/Card");
      // A preview is told from a real card by being partly transparent.
      slots += found.empty() ? '.' : found.front().color.a < 1 ? 'p' : '#';
    }
    return slots;
  }

  Player player{Options{.openScene = scenes::kClash}};
  // Empty until RivalJoins. It is declared after player and so destroyed before the app whose
  // server it uses.
  std::optional<TestClient> rival;
};

}  // namespace skarnel::test
