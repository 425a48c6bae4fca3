/*
 * Plays hands through the game client and compares what it shows with what the built-in server
 * says. Most tests seat the player with four friends, move to the deal and then steer the hand by
 * swapping the friends' habit, while the player's own moves are taps on buttons. Screen texts are
 * held against the table as the friends heard it and against the stored balance. Amounts rest on a
 * boot of 150 and, unless a test sets its own, on 100000 chips.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "foundation/profile/player_profile.h"
#include "foundation/util/util.h"
#include "tablegame/friends_table.h"
#include "widgets/scene_names.h"

namespace skarnel::test {
namespace {

using tablegame::kSeats;
using Util::GetChipInString;

const auto At = FriendsTable::At;

std::string Status(FriendsTable& table, int seat) { return table.player.TextOf(At(seat, "lbl_PlayerCardStatus")); }

// Holds the profile, the server and the labels to the same balances. It must run once the pot has
// been paid and shown, because nothing here waits.
void ExpectChipsAsOnTheServer(FriendsTable& table) {
  EXPECT_EQ(PlayerProfile::CurrentChips(), table.StoredChips());
  EXPECT_EQ(table.player.TextOf(At(0, "lbl_PlayerChips")), GetChipInString(table.StoredChips()));
  for (int seat = 1; seat < kSeats; ++seat) {
    // Friend() dereferences the seat's client, which is null after Leave, so empty seats have to
    // be skipped first.
    if (table.Heard().PlayerAt(table.ServerSeat(seat)) == nullptr) continue;
    EXPECT_EQ(table.player.TextOf(At(seat, "lbl_PlayerChips")), GetChipInString(table.Friend(seat).Chips())) << seat;
  }
}

class FromSeat : public ::testing::TestWithParam<int> {};
// The display must look the same wherever the server puts the player. From server seat 4, for
// instance, display seat 1 is server seat (1 + 4) % 5 = 0, so the numbers wrap.
INSTANTIATE_TEST_SUITE_P(Betting, FromSeat, ::testing::Values(0, 2, 4));

TEST_P(FromSeat, BlindRaiseAndSeenBetsWinThePotWhenTheOthersPack) {
  FriendsTable table({.serverSeat = GetParam()});
  Player& player = table.player;
  table.ReachDeal();
  for (int seat = 0; seat < kSeats; ++seat) {
    const tablegame::Player seated = *table.Heard().slots[table.ServerSeat(seat)];
    EXPECT_EQ(player.TextOf(At(seat, "playerNameLabel")), seated.name);
    EXPECT_EQ(player.Sees(At(seat, "dealerIcon")), seated.isDealer);
  }
  // Five boots of 150.
  EXPECT_EQ(player.WaitFor("tablePotValue").text, "750");

  table.ReachOwnTurn();
  EXPECT_EQ(Status(table, 0), "BLIND\n150");
  EXPECT_FALSE(player.Sees("ShowButton") || player.Sees("SideShowButton") || player.CanTap("LessButton"));
  player.Tap("MoreButton");
  // One doubling, from 150 to 300, is as far as a single turn goes.
  EXPECT_FALSE(player.CanTap("MoreButton"));
  player.Tap("LessButton");
  EXPECT_EQ(player.TextOf("lbl_ChaalValue"), "150");
  player.Tap("MoreButton");
  player.Tap("BetButton");
  // Seat 4 is next after the player, and the wait ends before he acts, so the stake heard here is
  // still the player's 300.
  table.ReachTurnOf(4);
  EXPECT_EQ(table.Heard().stake, 300);
  EXPECT_FALSE(player.Sees("BetButton"));

  table.ReachOwnTurn();
  EXPECT_EQ(Status(table, 1), "blind\n300");
  EXPECT_EQ(player.TextOf("tablePotValue"), GetChipInString(table.Heard().pot));
  // Seeing takes back a raise that was made at the blind price.
  player.Tap("MoreButton");
  player.Tap(At(0, "seeActionBg"));
  player.Wait(1.2);
  EXPECT_EQ(player.All(At(0, "Value")).size(), 3u);
  EXPECT_TRUE(player.Sees("BetButton/CHAAL"));
  // A player who has seen pays double the blind stake of 300. Had the raise survived, the figure
  // would be 1200.
  EXPECT_EQ(player.TextOf("lbl_ChaalValue"), "600");
  EXPECT_FALSE(player.CanTap("LessButton"));
  player.Tap("BetButton");

  table.habit = [&](int seat) { table.Pack(seat); };
  table.WaitFor("Everyone has packed");
  const int pot = table.Heard().pot;
  EXPECT_TRUE(player.Sees(At(0, "crown")));
  EXPECT_EQ(Status(table, 2), "pack");
  // The boot and both bets leave 98,950, and the whole pot comes on top.
  EXPECT_EQ(table.StoredChips(), 100000 - 150 - 300 - 600 + pot);
  ExpectChipsAsOnTheServer(table);
  player.WaitFor("You Win!");
  player.WaitFor(At(0, "+ " + GetChipInString(pot)));

  player.WaitFor("Waiting for the next round...");
  EXPECT_FALSE(player.Sees("Card") || player.Sees("Chip") || player.Sees("tablePot") || player.Sees("crown"));
}

TEST(Betting, PackingBlindShowsTheCardsAndCostsTheBoot) {
  FriendsTable table({.serverSeat = 1});
  table.ReachDeal();
  table.ReachOwnTurn();
  table.player.Tap("PackButton");
  table.habit = [&](int seat) { table.Pack(seat); };
  // The player never tapped to see his cards, so it is the pack that turns up the faces.
  table.WaitFor(At(0, "Value"));
  EXPECT_EQ(Status(table, 0), "PACK");
  table.WaitFor("crown");
  EXPECT_FALSE(table.player.Sees(At(0, "crown")));
  EXPECT_EQ(table.StoredChips(), 100000 - 150);
  ExpectChipsAsOnTheServer(table);
}

TEST(Betting, AShowBetweenTheLastTwoTurnsUpBothHands) {
  FriendsTable table({.serverSeat = 3});
  Player& player = table.player;
  table.ReachDeal();
  for (const int seat : {1, 2, 4}) table.Leave(seat);
  table.ReachOwnTurn();
  EXPECT_FALSE(player.Sees("SideShowButton"));
  player.Tap("MoreButton");
  EXPECT_EQ(player.TextOf("lbl_ShowValue"), "300");
  // Worked out before the tap, since the show adds its 300 and ends the hand.
  const int pot = table.Heard().pot + 300;
  player.Tap("ShowButton");

  table.WaitFor("crown");
  EXPECT_FALSE(player.Sees("controllsMessage"));
  player.Wait(1.2);
  for (const int seat : {0, 3}) {
    tablegame::Player shown = *table.Heard().slots[table.ServerSeat(seat)];
    EXPECT_EQ(player.All(At(seat, "Value")).size(), 3u);
    EXPECT_EQ(player.TextOf(At(seat, "lbl_HandRank")), Util::GetHandRankWithPercentage(shown.cards));
    EXPECT_EQ(player.Sees(At(seat, "crown")), shown.isWinner);
  }
  ExpectChipsAsOnTheServer(table);
  player.WaitFor("+ " + GetChipInString(pot));
}

// Packed players stay dealt, so a table that packs down to two must count only those still in the hand.
TEST(Betting, TwoLeftInAFullHandShowInPlaceOfASideShow) {
  FriendsTable table({.serverSeat = 1});
  Player& player = table.player;
  table.ReachDeal();
  table.EveryoneSees();
  table.habit = [&](int seat) { seat == 2 ? table.Call(seat) : table.Pack(seat); };
  table.WaitUntil("two left in the hand", [&] {
    // Habits are run for seats 1 to 4, so the player's own bets have to be placed from inside the
    // condition.
    if (player.CanTap("BetButton")) player.Tap("BetButton");
    return table.Heard().countActivePlayers() == 2;
  });
  table.ReachOwnTurn();
  EXPECT_TRUE(player.CanTap("ShowButton"));
  EXPECT_FALSE(player.Sees("SideShowButton"));
  player.Tap("ShowButton");

  table.WaitFor("crown");
  player.Wait(1.2);
  for (const int seat : {0, 2}) EXPECT_EQ(player.All(At(seat, "Value")).size(), 3u) << seat;
  ExpectChipsAsOnTheServer(table);
}

TEST(Betting, RaisesStopAtTheChaalLimitAndTheHandAtThePotLimit) {
  FriendsTable table({.serverSeat = 2, .chips = 123456789, .name = "Maharani Gayatri"});
  Player& player = table.player;
  table.ReachDeal();
  table.EveryoneSees();
  // Six raises in a row take the bet from 300 to the limit, with the last turn the player's.
  table.ReachTurnOf(1);
  // Seat 1 raises to 600 and the player to 1,200, then seats 4, 3, 2 and 1 to 2,400, 4,800, 9,600
  // and 19,200.
  table.habit = [&](int seat) { table.Friend(seat).Command(Wire::BET, {{"bet", 2 * table.Heard().bet}}); };
  table.ReachOwnTurn();
  player.Tap("MoreButton");
  player.Tap("BetButton");
  // Right after the tap the last turn heard may still be the player's own, and ReachOwnTurn would
  // then return at once. Passing through seat 4 makes it wait for the next round.
  table.ReachTurnOf(4);
  table.ReachOwnTurn();
  player.Shot("table-hand");
  EXPECT_EQ(player.TextOf("lbl_ChaalValue"), "19,200");
  EXPECT_TRUE(player.Sees("Chip/19,200"));
  EXPECT_FALSE(player.CanTap("MoreButton"));
  player.Tap("BetButton");

  table.WaitFor("POT REACHED");
  player.Wait(1.3);
  player.Shot("table-end");
  EXPECT_EQ(player.All("lbl_HandRank").size(), 5u);
  ExpectChipsAsOnTheServer(table);
}

TEST(Betting, AGlowGoesRoundTheRingInEachTurnOfAnOpponent) {
  FriendsTable table({.serverSeat = 0});
  table.ReachDeal();
  table.ReachTurnOf(3);
  // Waiting on the player rather than on the table keeps friend 3 idle, because habits run only in
  // the table's own waits.
  table.player.Wait(4);
  // Seeing starts his turn anew.
  table.Friend(3).Command(Wire::SEE);
  table.player.Wait(2.5);
  table.player.Shot("table-glow");
  ASSERT_EQ(table.player.All("TimerGlow").size(), 1u);
  const Rect ring = table.player.Find(At(3, "Timerbg")).value().box;
  const Vec2 fromMiddle = table.player.Find(At(3, "TimerGlow")).value().box.Centre() - ring.Centre();
  // The glow has to stand right of the ring's middle and within about 11 degrees of level, as
  // atan(1/5) gives. Its place comes from the 2.5 seconds since the restart, not from the 6.5
  // since the turn was reached.
  EXPECT_GT(fromMiddle.x, 5 * std::abs(fromMiddle.y));
}

TEST(Betting, AShortPlayerPacksAtOnceAndIsThenSentHome) {
  FriendsTable table({.serverSeat = 4, .chips = 400});
  Player& player = table.player;
  table.ReachDeal();
  // The boot leaves 250 of the 400 chips. Once seen, the cheapest bet is 2 x 150 = 300, so the
  // player cannot stay in.
  player.Tap(At(0, "seeActionBg"));
  table.WaitUntil(
      "the pack", [&] { return Status(table, 0) == "PACK"; }, 9);

  player.Tap("TipButton");
  player.Wait(3.5);
  // The first tip took 200 and left 50, too little for a second, so no chip may fly.
  player.Tap("TipButton");
  EXPECT_FALSE(player.Sees("sprCasinoGirl/Chip"));

  table.habit = [&](int seat) { table.Pack(seat); };
  table.WaitFor("You don't have enough chips for this table.");
  player.Tap("OkButton");
  player.WaitForScene(scenes::kMain);
  EXPECT_EQ(PlayerProfile::CurrentChips(), 50);
}

TEST(Betting, ABetThatTheChipsNoLongerCoverPacks) {
  FriendsTable table({.serverSeat = 1, .chips = 400});
  Player& player = table.player;
  table.ReachDeal();
  table.ReachOwnTurn();
  const std::string pot = player.TextOf("tablePotValue");
  // After the boot 250 chips would cover the blind 150, but the tip of 200 leaves 50. The tap on
  // BetButton must then pack and leave the pot alone.
  player.Tap("TipButton");
  player.Tap("BetButton");
  player.Wait(0.2);
  EXPECT_EQ(Status(table, 0), "PACK");
  EXPECT_EQ(player.TextOf("tablePotValue"), pot);
}

TEST(Betting, AHandAtThePotLimitKeepsEveryChipThatItThrew) {
  FriendsTable table({.serverSeat = 1});
  Player& player = table.player;
  table.ReachDeal();
  // ReachDeal may have played out earlier hands, and their turns must not be counted with this
  // one.
  const std::size_t earlier = table.Friend(1).Heard(Wire::ON_END_TURN).size();
  // Everyone pays the least that he can, for as many chips as a hand can throw.
  table.WaitUntil(
      "the pot limit",
      [&] {
        if (player.CanTap("BetButton")) player.Tap("BetButton");
        return player.Sees("POT REACHED");
      },
      900);
  const std::vector<protocol::Object> turns = table.Friend(1).Heard(Wire::ON_END_TURN);
  const auto bets =
      std::count_if(turns.begin() + static_cast<std::ptrdiff_t>(earlier), turns.end(),
                    [](const protocol::Object& turn) { return turn.GetObject("table").GetInt("bet") > 0; });
  EXPECT_GT(bets, 150);
  // Each of the five boots lies as one chip, and so does each bet: 151 bets would make 156 chips.
  EXPECT_EQ(player.All("OnTableChipPoint/Chip").size(), static_cast<std::size_t>(kSeats + bets));
}

TEST(Betting, ARepeatedBetPilesUpNoChipsAndKeepsTheServersFigures) {
  FriendsTable table({.serverSeat = 0});
  Player& player = table.player;
  table.ReachDeal();
  table.ReachOwnTurn();
  player.Tap("BetButton");
  table.ReachTurnOf(3);
  // When seat 3 is to move, the last turn to end was seat 4's, so this is his bet.
  const protocol::Object bet = table.Friend(4).Heard(Wire::ON_END_TURN).back();
  // More repeats than a hand at the pot limit throws chips.
  const auto flood = [&] {
    for (int i = 0; i < 300; ++i) table.Inject(bet);
    player.Wait(1);
    return player.All("OnTableChipPoint/Chip").size();
  };
  // The first flood may still add chips until the table holds as many as it will; the second must
  // add none.
  const std::size_t afterOne = flood();
  EXPECT_EQ(flood(), afterOne);
  // Injected events reach the player alone, so the friends' table still has the server's figures.
  // A player's pot in it is his stack of chips, not a share of the table's pot.
  const tablegame::Table& heard = table.Heard();
  EXPECT_EQ(player.TextOf("tablePotValue"), GetChipInString(heard.pot));
  EXPECT_EQ(PlayerProfile::CurrentChips(), heard.PlayerAt(table.ServerSeat(0))->pot);
  for (int seat = 0; seat < kSeats; ++seat) {
    EXPECT_EQ(player.TextOf(At(seat, "lbl_PlayerChips")), GetChipInString(heard.PlayerAt(table.ServerSeat(seat))->pot))
        << seat;
  }
}

TEST(Betting, OthersComeAndGoWithoutDisturbingTheHand) {
  FriendsTable table({.serverSeat = 3});
  Player& player = table.player;
  table.ReachDeal();
  table.Friend(3).Command(Wire::SEE);
  table.ReachOwnTurn();
  const auto look = [&] {
    return std::tuple(Status(table, 0), Status(table, 3), player.All("Chip").size(), player.All(At(3, "Card")).size(),
                      player.CanTap("BetButton"), player.Sees(At(0, "Timerbg")));
  };
  player.Wait(0.5);
  const auto before = look();

  // Seat 4 is the server's 2, which is a display seat that has just been emptied.
  for (const int seat : {2, 4}) {
    table.Leave(seat);
    player.Wait(0.1);
    EXPECT_FALSE(player.Sees(At(seat, "PlayerIcon")) || player.Sees(At(seat, "Card"))) << seat;
  }
  table.Arrive(2, "Newcomer");
  player.WaitFor("Newcomer");
  // Two seats are free, and the server chooses between them.
  const int taken = player.Sees(At(2, "Newcomer")) ? 2 : 4;
  EXPECT_FALSE(player.Sees(At(taken, "Card")));
  EXPECT_EQ(look(), before);
}

TEST(Betting, LeftAloneDuringTheDealThePlayerTakesTheBoots) {
  FriendsTable table({.serverSeat = 1});
  table.ReachDeal();
  for (int seat = 1; seat < kSeats; ++seat) table.Leave(seat);
  table.player.WaitFor("Alone in table", 1);
  table.player.Wait(2);
  EXPECT_EQ(table.player.All("Card").size(), 3u);
  EXPECT_FALSE(table.player.Sees("Chip") || table.player.Sees("tablePot"));
  // His own boot returns and the four others come with it: 100000 - 150 + 5 x 150 = 100600.
  EXPECT_EQ(PlayerProfile::CurrentChips(), 100000 + 4 * 150);
  EXPECT_EQ(table.StoredChips(), 100000 + 4 * 150);
}

TEST(Betting, BotsKeepAPlayerCompanyHandAfterHand) {
  Player player({.openScene = scenes::kTableGame, .seed = 3});
  player.ReachHome();
  for (int hand = 0; hand < 2; ++hand) {
    player.WaitFor("Dealing cards...");
    player.Tap(At(0, "seeActionBg"));
    player.Tap("BetButton");
    // After one bet the player packs as soon as he can, so the bots have to bring the hand to a
    // winner by themselves.
    player.WaitUntil(
        "the end of the hand",
        [&] {
          if (player.CanTap("PackButton")) player.Tap("PackButton");
          player.Wait(0.9);
          return player.Sees("crown");
        },
        20);
  }
}

}  // namespace
}  // namespace skarnel::test
