/*
 * Plays a friends table through its on-screen controls and compares what the player sees with the
 * server's account and with the messages that the table hears. Each test builds its own table,
 * brings the hand to the point it needs and then taps. The tests cover the bonus box, the store,
 * the popups with the back key, the size of touch targets and the return from the background.
 * Positions given to At are seats as displayed, with the player at 0, while slots is indexed by
 * server seat.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "engine/ui/touch_area.h"
#include "foundation/profile/player_profile.h"
#include "tablegame/friends_table.h"
#include "widgets/scene_names.h"
#include "widgets/theme.h"

namespace skarnel::test {
namespace {

const auto At = FriendsTable::At;

TEST(TableHud, TheBonusBoxOpensAfterAMinuteAndPaysOnce) {
  FriendsTable table({.serverSeat = 1});
  Player& player = table.player;
  player.Tap("GiftButton");
  EXPECT_FALSE(player.Sees("lbl_Reward"));
  // With 58 seconds left, waiting 57.5 stops just short of the end and 0.7 more passes it, so the
  // box has to open between the two checks.
  player.WaitFor("00:00:58", 1.2);
  player.Wait(57.5);
  EXPECT_EQ(player.SpriteOf("GiftButton"), "GiftButtonClose");
  player.Wait(0.7);
  EXPECT_EQ(player.SpriteOf("GiftButton"), "GiftButtonOpen");

  // The balance is read before the taps, so that the difference below is the bonus alone.
  const int stored = table.StoredChips();
  player.Tap("GiftButton");
  // The second tap lands on a box that has just paid: it must add no second 1000 and send no
  // second chip message.
  player.Tap("GiftButton");
  player.WaitFor("00:00:59", 2);
  player.Wait(0.5);
  EXPECT_EQ(table.Friend(2).Heard(Wire::ON_CHIPS_CHANGED).size(), 1u);
  EXPECT_EQ(table.StoredChips(), stored + 1000);
  // The player sits in server seat 1, so his own record is slot 1.
  EXPECT_EQ(PlayerProfile::CurrentChips(), table.Heard().slots[1]->pot);
}

TEST(TableHud, ChipsBoughtInMidHandReachTheSeat) {
  FriendsTable table({.serverSeat = 4, .chips = 5000});
  table.ReachDeal();
  table.player.Tap("StoreButton");
  table.player.WaitFor("BuyButton");
  table.player.Wait(0.3);
  // More than one BuyButton can be shown, so the first offer is tapped by its position. Calling
  // value() fails the test if that offer cannot be tapped.
  table.player.Drive().Tap(table.player.All("BuyButton").front().tap.value());
  table.player.Wait(0.5);
  table.player.Back();
  // The seat shows 5000 - 150 + 50000 = 54,850, where 150 is the boot already paid into the hand.
  // The stored account still counts that boot, hence 55,000 there.
  EXPECT_EQ(table.player.TextOf(At(0, "lbl_PlayerChips")), "54,850");
  EXPECT_EQ(PlayerProfile::CurrentChips(), 54850);
  EXPECT_EQ(table.StoredChips(), 55000);
}

TEST(TableHud, TheBackKeyClosesWhatIsOpenAndThenOffersTheWayOut) {
  FriendsTable table({.serverSeat = 0});
  Player& player = table.player;
  player.Tap("InfoButton");
  EXPECT_EQ(player.TextOf("TableInfoPopup/lbl_TableBoot"), "150");
  EXPECT_EQ(player.TextOf("TableInfoPopup/lbl_TableBlindLimit"), "4");
  EXPECT_EQ(player.TextOf("TableInfoPopup/lbl_TableChallLimit"), "19,200");
  EXPECT_EQ(player.TextOf("TableInfoPopup/lbl_TablePotLimit"), "50,000");
  player.Wait(0.3);
  player.Shot("table-info");
  player.Back();

  // The first entry spells out std::pair to give the list its element type.
  for (const auto& [button, opened] : {std::pair{"EmojiButton", "EMJ_001"},
                                       {"ChatButton", "ChatPanel/CloseButton"},
                                       {"player1/giftIcon", "Send a gift"},
                                       {"GearButton", "SoundButton"},
                                       {"StoreButton", "BuyButton"},
                                       {"MenuButton", "ExitLobbyButton"}}) {
    player.Tap(button);
    player.WaitFor(opened, 1);
    player.Back();
    // One Back closes just what was opened. If it went further, the exit menu would show as well.
    EXPECT_FALSE(player.Sees(opened) || player.Sees("ExitLobbyButton")) << button;
  }

  // With nothing left to close, the same key brings up the exit menu.
  player.Back();
  EXPECT_FALSE(player.Sees("ScoreButton"));
  player.Tap("ExitLobbyButton");
  player.Tap("Yes");
  player.WaitForScene(scenes::kSkarnelMain);
  // Five sat at the table, so four means that the server has released the player's seat.
  EXPECT_EQ(table.Heard().countPlayers(), 4);
  // A listener that had outlived the scene would fault here.
  table.Inject({{"action", Wire::ON_GAME_STARTED}, {"table", table.HeardObject()}});
}

// The names of the targets that can be tapped now and are narrower or lower than a fingertip, in units.
std::vector<std::string> SmallTargets(Player& player) {
  std::vector<std::string> small;
  // Several visible items can belong to one touch area. The set lets each area be measured and
  // reported once.
  std::set<const TouchArea*> measured;
  for (const View::Item& item : player.Drive().Look().items) {
    if (!item.tap) continue;
    const Ref<TouchArea> area = item.object->GetInParents<TouchArea>();
    if (!measured.insert(area.Get()).second) continue;
    // The rectangle is taken through the world transform, so a parent's scale counts towards the
    // size.
    const Vec2 size = area->Owner()->WorldTransform().Bounds(area->LocalRect()).Size();
    // The shorter side decides, with half a unit of tolerance for rounding.
    if (std::min(size.x, size.y) < theme::kLeastTouch - 0.5f) small.push_back(area->Owner()->Name());
  }
  return small;
}

TEST(TableHud, EveryTargetIsAFingertipWide) {
  FriendsTable table({.serverSeat = 2});
  Player& player = table.player;
  table.ReachDeal();
  table.ReachOwnTurn();
  // The lower button can be tapped once the bet is raised.
  player.Tap("MoreButton");
  EXPECT_THAT(SmallTargets(player), ::testing::IsEmpty()) << "at the turn";
  for (const auto& [button, opened] : {std::pair{"EmojiButton", "EMJ_001"},
                                       {"ChatButton", "Good luck!"},
                                       {"player1/giftIcon", "Send a gift"},
                                       {"InfoButton", "lbl_TableBoot"}}) {
    player.Tap(button);
    player.WaitFor(opened, 1);
    player.Wait(0.3);
    // The popup is still open here, so its own targets are measured along with those of the table
    // that can still be tapped.
    EXPECT_THAT(SmallTargets(player), ::testing::IsEmpty()) << button;
    player.Back();
  }
}

TEST(TableHud, ComingBackFromTheBackgroundEndsTheGame) {
  FriendsTable table({.serverSeat = 2});
  table.player.Drive().SetForeground(false);
  table.player.Drive().SetForeground(true);
  table.player.WaitFor("Connection Lost", 1);
  table.player.Tap("Reconnect");
  // Reconnect leads to the main scene, not back into the hand, and the count below shows the seat
  // given up.
  table.player.WaitForScene(scenes::kMain);
  EXPECT_EQ(table.Heard().countPlayers(), 4);
}

}  // namespace
}  // namespace skarnel::test
