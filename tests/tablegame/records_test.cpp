/*
 * Checks the table's records and small display helpers without a server. The first tests build
 * plain values: a table from a string of letters, a seat map filled record by record, chip stacks
 * and a formatted time. The last two run scripts inside the engine fixture, one over simulated
 * seconds and one over a series of chips that share a depth counter in Settings.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

#include "foundation/profile/settings.h"
#include "foundation/util/util.h"
#include "support/engine_test.h"
#include "tablegame/hud/bonus_script.h"
#include "tablegame/hud/timer_glow_script.h"
#include "tablegame/records/chips.h"
#include "tablegame/records/seat_map.h"
#include "widgets/chips_script.h"

namespace skarnel::tablegame {
namespace {

using ::testing::ElementsAre;

// A seat a letter: blind, seen, packed, watching, or "." for none. A player's lid is 10 more than his seat.
Table TableOf(std::string_view seats, int turn) {
  Table table;
  table.playerTurn = turn;
  // Reading with at() makes a string shorter than the table throw instead of leaving seats unset.
  for (int seat = 0; seat < kSeats; ++seat) {
    const char kind = seats.at(seat);
    if (kind == '.') continue;
    // A blind player is one with none of the three flags. The id and sid ranges differ, so a
    // lookup by the wrong one finds nobody.
    table.slots[seat] = Player{
        .id = 10 + seat, .sid = 20 + seat, .isSpectator = kind == 'w', .seen = kind == 's', .packed = kind == 'p'};
  }
  return table;
}

// Play runs towards lower seats: in "bwbps" with the turn at 2, next skips the watcher at 1 and
// gives 0, while last goes up past the packed 3 and gives 4. A side show needs a last player who
// has seen his cards and more than two players in the hand, so "s..s." offers none. With nobody in
// the hand, the walk still ends.
TEST(TableRecord, WalksPastWhoeverIsOutOfTheHand) {
  const struct {
    const char* seats;
    int turn, last, next;
    bool offersSideShow;
  } cases[] = {
      {"bwbps", 2, 4, 0, true},  {"sbbbb", 4, 0, 3, true},  {"bbbbs", 0, 1, 4, false},
      {"s..s.", 0, 3, 3, false}, {"p.w..", 3, 0, 1, false}, {"bbbbb", -1, 0, 4, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.seats);
    const Table table = TableOf(c.seats, c.turn);
    EXPECT_EQ(table.getLastPlayerPosition(), c.last);
    EXPECT_EQ(table.getNextPlayerPosition(), c.next);
    EXPECT_EQ(table.isSideShowRequestAvailable(), c.offersSideShow);
  }
}

TEST(TableRecord, FindsAndCountsPlayers) {
  const Table table = TableOf("s.pwb", kNoSeat);
  // The three counts narrow: all four seated, three without the watcher, two without the packed
  // player as well.
  EXPECT_EQ(table.countPlayers(), 4);
  EXPECT_EQ(table.CountDealtPlayers(), 3);
  EXPECT_EQ(table.countActivePlayers(), 2);
  EXPECT_EQ(table.getAvailableSlot(), 1);
  // A full table also answers 0, so that result alone does not prove seat 0 free.
  EXPECT_EQ(TableOf("bbbbb", 0).getAvailableSlot(), 0);
  EXPECT_EQ(table.getMyPlayerBySId(24)->id, 14);
  EXPECT_TRUE(table.hasPlayerSeenCards(10));
  EXPECT_TRUE(table.playerPacked(12));
  // A stranger has no seat, and nobody has the turn: that is no match.
  EXPECT_EQ(table.getMyPlayer(11), nullptr);
  EXPECT_FALSE(table.isMyTurn(11));
}

TEST(SeatMap, TurnsForTheOwnRecordAndBackWithoutIt) {
  SeatMap map;
  map.Place({.pId = 7, .pos = 0});
  EXPECT_EQ(map.At(0)->pId, 7);
  map.Place({.pId = 8, .pos = 3, .isMe = true});
  map.Place({.pId = 9, .pos = 1});
  // Once the own record sits at 3, a seat is shown at (pos - 3 + 5) % 5: position 0 moves to 2 and
  // position 1 to 3.
  EXPECT_EQ(map.At(0)->pId, 8);
  EXPECT_EQ(map.At(2)->pId, 7);
  EXPECT_EQ(map.At(3)->pId, 9);
  EXPECT_EQ(map.DisplaySeat(kNoSeat), kNoSeat);
  // Dealing starts after the given seat, wraps round and ends with that seat if it is taken.
  EXPECT_THAT(map.DealOrder(0), ElementsAre(2, 3, 0));
  EXPECT_THAT(map.DealOrder(4), ElementsAre(0, 2, 3));

  // Remove takes the server's seat. Without the own record the map shows server positions again,
  // so the others return to 0 and 1.
  map.Remove(3);
  EXPECT_FALSE(map.HasOwnSeat());
  EXPECT_THAT(map.DealOrder(kNoSeat), ElementsAre(0, 1));
}

TEST(Chips, APotBecomesABoundedNumberOfChips) {
  EXPECT_EQ(ChipStacks::For(1000), (ChipStacks{2, 0, 0}));
  // Even a pot of 10 yields one chip, while the largest int stops at the cap.
  EXPECT_EQ(ChipStacks::For(10), (ChipStacks{0, 0, 1}));
  EXPECT_EQ(ChipStacks::For(1234), (ChipStacks{2, 2, 2}));
  EXPECT_EQ(ChipStacks::For(std::numeric_limits<int>::max()).prize500, ChipStacks::kMostChips);
}

TEST(Bonus, WritesTheTimeWithTwoDigitsEach) {
  // 3725 is 1 * 3600 + 2 * 60 + 5.
  EXPECT_EQ(BonusScript::FormatTime(3725), "01:02:05");
  EXPECT_EQ(BonusScript::FormatTime(36000), "10:00:00");
}

using TimerGlow = test::EngineTest;

TEST_F(TimerGlow, TravelsItsPathOnceInTwentySeconds) {
  Object::Create("SparcalPath")->Add<TweenRoute>(std::vector<Vec2>{{0, 0}, {200, 0}});
  const Ref<Object> glow = Spawn<TimerGlowScript>();
  RunSeconds(5);
  // 200 units in 20 seconds is 10 a second, so 50 after five. After 25 seconds the glow rests at
  // the end and has not started over.
  EXPECT_NEAR(glow->Position().x, 50, 1);
  RunSeconds(20);
  EXPECT_EQ(glow->Position().x, 200);
}

using ChipWidget = test::EngineTest;

TEST_F(ChipWidget, TheValuePicksTheColourAndEachChipLiesAboveTheLast) {
  const struct {
    int value;
    const char* sprite;
  } cases[] = {{-5, "ChipType_1"},   {999, "ChipType_1"},  {1000, "ChipType_2"},
               {2999, "ChipType_2"}, {3000, "ChipType_3"}, {6999, "ChipType_3"},
               {7000, "ChipType_4"}, {9999, "ChipType_4"}, {10000, "ChipType_5"}};
  // The base depth outlives a single chip, so it is set here to make the sum at the end
  // predictable.
  Settings::SetChipBaseDeapth(50);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    // This is read before the chip is made, because each chip moves the base on by two: one for
    // its background and one for its label. Nine cases take it from 50 to 68.
    const int depth = Settings::ChipBaseDeapth();
    const Ref<ChipsScript> chip = MakeChip(Object::Create("Table"));
    chip->SetValues(c.value);
    EXPECT_EQ(chip->ChipBg->SpriteName(), c.sprite);
    EXPECT_EQ(chip->ChipBg->Depth(), depth);
    EXPECT_EQ(chip->lbl_Value->Depth(), depth + 1);
  }
  EXPECT_EQ(Settings::ChipBaseDeapth(), 50 + 2 * static_cast<int>(std::size(cases)));

  const Ref<ChipsScript> chip = MakeChip(Object::Create("Table"));
  // A sprite given by name overrides the one that the value would pick, here ChipType_5.
  chip->SetValues(150000, "ChipType_1");
  EXPECT_EQ(chip->ChipBg->SpriteName(), "ChipType_1");
  EXPECT_EQ(chip->lbl_Value->Text(), Util::GetChipInString(150000));
  EXPECT_NE(chip->lbl_Value->Text(), "150,000");
}

}  // namespace
}  // namespace skarnel::tablegame
