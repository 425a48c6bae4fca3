// Whole matches against the built-in server.

#include <fmt/format.h>

#include "app/embedded_server.h"
#include "engine/scene/world.h"
#include "foundation/profile/player_profile.h"
#include "foundation/util/util.h"
#include "protocol/wire.h"
#include "support/test_server.h"
#include "war_player.h"

namespace skarnel::test {
namespace {

using protocol::Object;

// Someone else at the player's table, who bets nothing and knows what the server really said.
class Witness : public TestClient {
 public:
  // Joins through the core of the server inside the player's own app, so both are served by the
  // same tables.
  explicit Witness(Player& player) : TestClient(player.Drive().App().BuiltInServer()->Core()) {
    Login();
    Sit(protocol::ROOM_BET, 7);
  }

  // Searches from the newest action backwards, since not every action carries a table. At least
  // one that does must have arrived before this is called.
  Object Table() {
    Pump();
    const auto last = std::find_if(actions.rbegin(), actions.rend(), [](const Object& a) { return a.Has("table"); });
    return last->GetObject("table");
  }
  int State() { return Table().GetInt("state"); }
  // The field is a text that holds JSON of its own, so it is parsed a second time: Number("bets",
  // "red") gives the total on red.
  int Number(const char* text, const char* key) { return protocol::ParseLine(Table().GetText(text)).GetInt(key); }
  cards::Cards Hand(const char* key) { return cards::ParseCards(Table().GetText(key)).value(); }
};

class WarPlay : public testing::Test {
 protected:
  // The optional delays the witness until the player has reached home.
  WarPlay() {
    player.ReachHome("Maximiliana Rose");
    witness.emplace(player);
  }

  // Waits in steps of 0.1 seconds, at most 500 of them, so a state that never comes fails after
  // about 50 seconds. The assertion leaves only this function and the caller runs on, which is why
  // the match loop asks HasFailure. The last 0.05 seconds give the player's scene time to follow
  // what the witness already knows.
  void WaitForState(int state) {
    for (int step = 0; witness->State() != state; ++step) {
      ASSERT_LT(step, 500) << "no state " << state;
      player.Wait(0.1);
    }
    player.Wait(0.05);
  }

  // Gives the side that the player is on, which is drawn for him unless he taps one.
  std::string TakeSide(const std::string& wanted) {
    player.Wait(1.5);
    player.Shot("war-1-versus");
    EXPECT_EQ(player.Count("Chip") + player.Count("Avatar"), 0u);
    player.WaitFor("Choose your side");
    player.Wait(0.3);
    player.Shot("war-2-choice");
    if (!wanted.empty()) player.Tap(wanted + "PlayerSelectButton");
    player.WaitFor("Your side");
    player.Wait(0.6);
    player.Shot("war-3-chosen");
    // Read from the screen, because an empty wish leaves the side to the draw and all later checks
    // depend on it.
    const std::string side = player.Sees("RedSelected") ? "Red" : "Black";
    EXPECT_TRUE(wanted.empty() || side == wanted);

    player.WaitFor("Initiating");
    EXPECT_EQ(player.Count("Chip"), 0u) << "left from the match before";
    EXPECT_EQ(player.Count("Avatar"), 1u) << "left from the match before";
    EXPECT_FALSE(player.Sees("HandRankBg") || player.Sees("MyBetBg") || player.CanTap("bet20/Face"));
    return side;
  }

  // Stakes 20 + 20 + 100 + 500 = 640, where the first 20 is the opening bet that goes down without
  // a tap. The chips are tapped before the long wait, while the betting is still open.
  void BetWithEveryChip(const std::string& side) {
    const std::string own = side + "Player";
    const std::string other = side == "Red" ? "BlackPlayer" : "RedPlayer";
    WaitForState(1);
    player.Wait(0.8);
    player.Shot("war-4-banner");
    EXPECT_EQ(player.TextOf("timerLabel"), "10");
    EXPECT_TRUE(player.Sees("My Bet 20")) << "the opening bet";
    for (const char* chip : {"bet20/Face", "bet100/Face", "bet500/Face"}) player.Tap(chip);
    player.Wait(8);
    player.Shot("war-5-betting");
    EXPECT_TRUE(player.Sees("My Bet 640"));
    // The seat shows what is left after the stake: 100000 - 640 = 99360 in the first match.
    EXPECT_EQ(player.TextOf("slot_0/potValue"), Util::GetChipInString(balance - kStake));
    // Heights count from the top, so a greater one is lower: the player's cards hang below his
    // area, and the other side's stick out above theirs.
    EXPECT_GT(player.Height(own + "/Card0"), player.Height(own + "/Bg")) << "the cards lie outside";
    EXPECT_LT(player.Height(other + "/Card0"), player.Height(other + "/Bg"));
    EXPECT_GT(player.Height(own + "/Bg"), player.Height(other + "/Bg")) << "the player's side is below";

    WaitForState(2);
    EXPECT_TRUE(player.Sees("Betting closed"));
    EXPECT_FALSE(player.CanTap("bet20/Face"));
    // The totals come from the witness, so the labels are compared with what the server said and
    // not with the board's own sums.
    EXPECT_EQ(player.TextOf("RedPlayer/lbl_Pot"), "bet : " + Util::GetChipInString(witness->Number("bets", "red")));
    EXPECT_EQ(player.TextOf("BlackPlayer/lbl_Pot"), "bet : " + Util::GetChipInString(witness->Number("bets", "black")));
  }

  // In state 4 the server has given two cards of each hand, and the third is still a back, hence
  // the added "?". The third cards are then turned in close-up, red before black.
  void WatchReveal() {
    WaitForState(4);
    EXPECT_EQ(player.Hand("RedPlayer"), cards::ToNames(witness->Hand("redCards")) + " ?");
    EXPECT_EQ(player.Hand("BlackPlayer"), cards::ToNames(witness->Hand("blackCards")) + " ?");
    player.Wait(3.5);
    for (const std::string side : {"RedPlayer", "BlackPlayer"}) {
      player.WaitFor(side + "/Card2/Value");
      player.Wait(0.3);
      player.Shot("war-6-close-up");
      // Measured during the close-up, when the third card is more than twice as wide as the first,
      // which keeps its normal size.
      EXPECT_GT(player.WaitFor(side + "/Card2").box.Size().x, 2 * player.WaitFor(side + "/Card0").box.Size().x);
      player.Wait(1.5);
    }
  }

  // Gives true for a win.
  bool WatchResult(const std::string& side) {
    // Team 0 is red and team 1 is black. The cards, ranks and winner are taken from the witness,
    // so the test follows whatever was dealt.
    WaitForState(5);
    const std::string winner = witness->Number("results", "team") == 0 ? "Red" : "Black";
    player.Wait(1.4);
    player.Shot("war-7-prizes");
    for (const auto& [name, key] : {std::pair("Red", "redCards"), std::pair("Black", "blackCards")}) {
      const std::string area = fmt::format("{}Player", name);
      EXPECT_EQ(player.Hand(area), cards::ToNames(witness->Hand(key)));
      EXPECT_EQ(player.TextOf(area + "/lbl_HandRank"), Util::GetHandRankWithPercentage(witness->Hand(key)));
      EXPECT_EQ(player.SpriteOf(area + "/HandRankBg"),
                name == winner ? "winner ranking ribbon" : "looser ranking ribbon");
      EXPECT_EQ(player.Sees(area + "/CoinArea/Chip"), name == winner);
    }
    const bool hasWon = side == winner;
    player.Wait(3.3);
    if (hasWon) player.Shot("war-8-tags");
    player.WaitFor("Next match");
    player.Shot(hasWon ? "war-9-won" : "war-9-lost");
    EXPECT_EQ(player.TextOf("lbl_WinStatus"), hasWon ? "You Won" : "You Lost");
    EXPECT_EQ(player.Sees("Celebration/Rays"), hasWon);
    EXPECT_EQ(player.TextOf("lbl_WinPrize"), hasWon ? "1,280 Chips" : "640 Chips");
    // The prize of 1,280 holds the stake of 640 and as much again, so a win moves the balance by
    // 640 and not by 1,280: 100000 - 640 + 1280 = 100640.
    balance += hasWon ? kStake : -kStake;
    return hasWon;
  }

  static constexpr int kStake = 640;
  // Declared before the witness, so it is destroyed after him: he uses the server inside this
  // player's app.
  WarPlayer player;
  std::optional<Witness> witness;
  // What the player should own after the matches finished so far. WatchResult keeps it up to date.
  int balance = 100000;
};

// Plays one match for each choice, then goes on until both a win and a loss have been seen. The
// choices start over, so the fourth match takes red again. Without both outcomes after twelve
// matches the test fails.
TEST_F(WarPlay, MatchesFollowOneAnotherAndTheBalanceComesHome) {
  LoadScene(scenes::kWar);
  std::set<bool> outcomes;
  const std::array choices = {"Red", "Black", ""};
  for (std::size_t match = 0; (match < choices.size() || outcomes.size() < 2) && !HasFailure(); ++match) {
    SCOPED_TRACE(match);
    ASSERT_LT(match, 12u);
    WaitForState(0);
    const std::string side = TakeSide(choices.at(match % choices.size()));
    BetWithEveryChip(side);
    WatchReveal();
    outcomes.insert(WatchResult(side));
  }
  // The opening bet of the next match is left on the table.
  WaitForState(1);
  player.Tap("BackButton");
  player.Tap("Yes");
  player.WaitForScene(scenes::kMain);
  player.Wait(1);
  EXPECT_EQ(PlayerProfile::CurrentChips(), balance - 20);
  EXPECT_EQ(player.TextOf("lbl_ChipsCount"), Util::GetChipInString(balance - 20));
}

// What a latecomer finds on entering in the given state. Two cards of a hand are open to him in
// states 3 and 4 only.
struct Arrival {
  int state;
  const char* status;
  bool seesTwoCards;
};

class WarLatecomer : public WarPlay, public testing::WithParamInterface<Arrival> {};

// Only the server's core is advanced here, while the player's app stands still at home. The match
// so reaches the wanted state without him, and War is loaded in the middle of it.
TEST_P(WarLatecomer, WatchesForFreeAndPlaysTheNextMatch) {
  const Arrival arrival = GetParam();
  while (witness->State() != arrival.state) player.Drive().App().BuiltInServer()->Core().Advance(0.1);
  LoadScene(scenes::kWar);
  player.Wait(1);
  player.Shot(fmt::format("war-late-{}", arrival.state));
  EXPECT_TRUE(player.Sees("A match is under way"));
  EXPECT_EQ(player.TextOf("lbl_status"), arrival.status);
  EXPECT_EQ(player.Hand("RedPlayer"),
            arrival.seesTwoCards ? cards::ToNames(witness->Hand("redCards")) + " ?" : "? ? ?");
  EXPECT_FALSE(player.CanTap("bet100/Face"));

  WaitForState(5);
  player.Wait(7);
  // He has no part in this match, so even its end leaves the last card covered and brings neither
  // chips nor a result.
  EXPECT_TRUE(player.Hand("RedPlayer").ends_with("?"));
  EXPECT_FALSE(player.Sees("Chip") || player.Sees("lbl_WinStatus"));

  // The next match takes him in, and its opening bet proves it: 100,000 - 20 = 99,980.
  WaitForState(1);
  player.Wait(0.2);
  EXPECT_FALSE(player.Sees("A match is under way"));
  EXPECT_EQ(player.TextOf("slot_0/potValue"), "99,980");
}

INSTANTIATE_TEST_SUITE_P(, WarLatecomer,
                         testing::Values(Arrival{1, "Betting...", false}, Arrival{2, "Waiting...", false},
                                         Arrival{3, "Waiting...", true}, Arrival{4, "Waiting for reveal...", true},
                                         Arrival{5, "", false}),
                         [](const auto& test) { return fmt::format("InState{}", test.param.state); });

// The ways out run in turn with one player, so each must end in the main scene before War is
// loaded again for the next.
TEST(WarExits, EachLeadsHomeAndFreesTheSeat) {
  WarPlayer player({.openScene = scenes::kWar});
  player.ReachHome();
  const std::vector<std::pair<const char*, std::function<void()>>> ways = {
      {"cancel", [&] { player.Tap("CancelButton"); }},
      {"back key, past the store and a second thought",
       [&] {
         // Each Back deals with what lies on top: the first closes the store, the second asks
         // whether to leave, the third drops the question and the fourth asks again, so that Yes
         // can be tapped.
         player.Tap("StoreButton");
         EXPECT_FALSE(player.CanTap("Hud/BackButton"));
         player.Back();
         EXPECT_TRUE(player.CanTap("Hud/BackButton"));
         player.Back();
         EXPECT_TRUE(player.Sees("Game is still in progress.\nExit anyway?"));
         player.Back();
         EXPECT_FALSE(player.Sees("Yes"));
         player.Back();
         player.Tap("Yes");
       }},
      {"regained focus",
       [&] {
         player.Drive().SetForeground(false);
         player.Drive().SetForeground(true);
         player.Tap("Reconnect");
       }},
  };
  Witness witness(player);
  for (const auto& [name, leave] : ways) {
    SCOPED_TRACE(name);
    player.Wait(0.5);
    // Forgets before the player leaves, so that the 804 found below belongs to this exit and not
    // to the one before.
    witness.Forget();
    leave();
    player.WaitForScene(scenes::kMain, 1);
    EXPECT_EQ(witness.Last(804).GetObject("player").GetText("name"), "Ace4821");
    LoadScene(scenes::kWar);
  }
}

}  // namespace
}  // namespace skarnel::test
