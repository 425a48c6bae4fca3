/*
 * Tries what people at the table do besides betting: chat, emoji, gifts and tips. The player acts
 * by tapping and the friends by sending to the server, and the results are looked up on the seat
 * of the person concerned. Many checks depend on how long a bubble, a gift or a thank-you lasts,
 * so the waits between the steps are part of what is tested.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/profile/player_profile.h"
#include "support/captured_log.h"
#include "tablegame/friends_table.h"

namespace skarnel::test {
namespace {

const auto At = FriendsTable::At;

// Chat goes out as a message of its own, not through Command as the friends' other actions do.
void Say(TestClient& client, const std::string& text) { client.Send({{"op", "message"}, {"text", text}, {"to", 0}}); }

TEST(Company, ChatGoesBothWaysAndANewLineRestartsTheBubble) {
  FriendsTable table({.serverSeat = 4});
  Player& player = table.player;
  player.Tap("ChatButton");
  player.Tap("Good luck!");
  player.WaitFor(At(0, "Good luck!"), 1);
  EXPECT_FALSE(player.Sees("ChatInput"));
  // The friend's event list is read directly below, so what the server sent must be pulled in
  // first.
  table.Friend(2).Pump();
  EXPECT_TRUE(
      std::ranges::any_of(table.Friend(2).events, [](const auto& e) { return e.GetText("text") == "Good luck!"; }));

  Say(table.Friend(3), "One");
  player.Wait(2);
  Say(table.Friend(3), "Two");
  Say(table.Friend(1), "A rather long line, which has to be wrapped several times to fit into its little bubble");
  player.Wait(0.1);
  player.Shot("table-chat");
  // By the next check "Two" is about 3.3 seconds old, and by the last one 3.7, while "One" is two
  // seconds older. A timer that "Two" did not restart would have hidden the bubble before the
  // first of these checks.
  player.Wait(3.2);
  EXPECT_EQ(player.TextOf(At(3, "lbl_ChatMsg")), "Two");
  player.Wait(0.4);
  EXPECT_FALSE(player.Sees("lbl_ChatMsg"));
}

TEST(Company, EmojiShowOnceOnTheSendersSeat) {
  FriendsTable table({.serverSeat = 1});
  Player& player = table.player;
  player.Tap("EmojiButton");
  player.Tap("EMJ_003");
  EXPECT_TRUE(player.Sees(At(0, "Emoji")));
  player.Wait(0.4);
  EXPECT_EQ(table.Friend(2).Last(Wire::ON_EMOJI).GetInt("index"), 3);
  // Shown at once on the tap, the emoji must still be single after the server has passed it on.
  EXPECT_EQ(player.All("Emoji").size(), 1u);

  table.Friend(2).Command(Wire::EMOJI, {{"index", 12}});
  table.Friend(3).Command(Wire::EMOJI, {{"index", 999}});
  const auto firstFrame = player.WaitFor(At(2, "Emoji"), 1).sprite;
  player.Wait(0.2);
  EXPECT_NE(player.SpriteOf(At(2, "Emoji")), firstFrame);
  EXPECT_FALSE(player.Sees(At(3, "Emoji")));
  player.WaitUntil(
      "the emoji to go", [&] { return !player.Sees("Emoji"); }, 4);
}

TEST(Company, GiftsFlyToTheirReceiver) {
  FriendsTable table({.serverSeat = 3});
  Player& player = table.player;
  player.Tap(At(2, "giftIcon"));
  EXPECT_THAT(player.TextOf("GiftPanel/lbl_PlayerName"), ::testing::HasSubstr(player.TextOf(At(2, "playerNameLabel"))));
  player.Tap("GIFT_002");
  player.Wait(0.3);
  EXPECT_EQ(player.All("Gift").size(), 1u);
  EXPECT_EQ(player.SpriteOf(At(2, "Gift")), "Gift_Tea");
  EXPECT_EQ(table.Friend(1).Last(Wire::ON_GIFT).GetObject("receiver").GetInt("lid"), table.Friend(2).lid);

  table.Friend(4).Command(Wire::GIFT, {{"index", 1}, {"to", table.OwnLid()}});
  player.Wait(0.8);
  EXPECT_THAT(player.SpriteOf(At(0, "Gift")), ::testing::StartsWith("Gift_Rose-"));
  player.WaitUntil(
      "the gifts to go", [&] { return !player.Sees("Gift"); }, 3);
}

TEST(Company, AGiftDoesNotGoToWhoeverHasTakenTheReceiversSeat) {
  FriendsTable table({.serverSeat = 0});
  table.player.Tap(At(2, "giftIcon"));
  table.Leave(2);
  table.Arrive(2, "Newcomer");
  table.player.WaitFor(At(2, "Newcomer"));
  table.player.Tap("GIFT_002");
  table.player.Wait(0.3);
  EXPECT_FALSE(table.player.Sees("Gift"));
  // Seat 2 now holds the newcomer's client, so this reads what he heard, not what the friend who
  // left did.
  EXPECT_TRUE(table.Friend(2).Heard(Wire::ON_GIFT).empty());
}

TEST(Company, TheHostessThanksEachTipperByName) {
  FriendsTable table({.serverSeat = 2});
  Player& player = table.player;
  const int chips = PlayerProfile::CurrentChips();
  player.Tap("TipButton");
  player.Wait(0.4);
  EXPECT_EQ(player.All("sprCasinoGirl/Chip").size(), 1u);
  EXPECT_NE(player.SpriteOf("sprCasinoGirl"), "CasinoGirlAnim-01");
  EXPECT_EQ(PlayerProfile::CurrentChips(), chips - 200);
  player.WaitFor("Thank you for the tip!,Ace4821", 1);
  EXPECT_TRUE(player.Sees(At(0, "Heart")));
  player.Wait(2.2);
  EXPECT_FALSE(player.Sees("lbl_Tip"));

  // While she is busy with one tip, another only changes what she says.
  table.Friend(1).Command(Wire::TIP);
  player.Wait(0.5);
  // She is still thanking seat 1. The text passes to seat 3's name, but the heart goes to seat 1
  // and none follows for seat 3.
  table.Friend(3).Command(Wire::TIP);
  player.WaitFor(At(1, "Heart"), 1);
  EXPECT_EQ(player.TextOf("lbl_Tip"), "Thank you for the tip!," + player.TextOf(At(3, "playerNameLabel")));
  player.Wait(0.6);
  EXPECT_FALSE(player.Sees(At(3, "Heart")));
}

TEST(Company, PhrasesGiftsAndTurnedCardsAreLogged) {
  FriendsTable table({.serverSeat = 1});
  Player& player = table.player;
  // Has to exist before the first tap, so that it catches the lines which the steps below write.
  const CapturedLog log;
  player.Tap("ChatButton");
  player.Tap("Good luck!");
  table.Friend(4).Command(Wire::GIFT, {{"index", 1}, {"to", table.OwnLid()}});
  player.Wait(0.3);
  table.ReachDeal();
  player.Tap(At(0, "seeActionBg"));
  player.WaitFor(At(0, "lbl_HandRank"));
  player.Wait(1.2);

  // Positions in the log are server seats: friend 4 sits at (4 + 1) % 5 = 0 and the player at 1.
  // The last entry is compared up to the path, whose value is left open.
  for (const char* line : {"[info] strChatMsg : Good luck!\n", "[info] [NH] giftAnimation posFrom : 0 posTo : 1\n",
                           "[error] pCards [i].path : "}) {
    EXPECT_THAT(log.Text(), ::testing::HasSubstr(line));
  }
}

}  // namespace
}  // namespace skarnel::test
