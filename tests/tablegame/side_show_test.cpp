/*
 * Plays side shows between the player and his friends, from the request through the answer to the
 * versus intro and its result. The helpers bring the table to a request, and WatchVersus follows
 * an accepted one to the packed loser. Seats are display seats with the player at 0, and the turn
 * passes from 0 to 4 and on downwards. A request goes to whoever played just before the asker, so
 * most tests first bet or wait for a turn to get the right pair.
 */
#include <gtest/gtest.h>

#include "tablegame/friends_table.h"

namespace skarnel::test {
namespace {

const auto At = FriendsTable::At;

std::string NameAt(FriendsTable& table, int seat) { return table.player.TextOf(At(seat, "playerNameLabel")); }

void AskAs(FriendsTable& table, int seat) {
  table.ReachTurnOf(seat);
  // A failed ASSERT leaves this helper but not the calling test.
  ASSERT_TRUE(table.Friend(seat).Command(Wire::SIDE_SHOW));
}

// The seat after the player's asks him.
void BeAsked(FriendsTable& table) {
  table.ReachDeal();
  table.EveryoneSees();
  table.ReachOwnTurn();
  // The player's bet hands the turn to seat 4, whose request is then addressed to the player.
  table.player.Tap("BetButton");
  AskAs(table, 4);
  table.WaitFor("Remaining 10 secs");
  EXPECT_TRUE(table.player.Sees(At(0, "CircularAnimation")) && table.player.Sees(At(4, "CircularAnimation")));
}

// Gives the seat that lost.
int WatchVersus(FriendsTable& table, int asker, int asked) {
  Player& player = table.player;
  // Both faces are read first, because the intro takes the avatars from the seats and the icons
  // are gone until it ends.
  const auto askerFace = player.SpriteOf(At(asker, "PlayerIcon"));
  const auto askedFace = player.SpriteOf(At(asked, "PlayerIcon"));
  EXPECT_EQ(player.WaitFor("VsBlueParent/PlayerIcon").sprite, askerFace);
  EXPECT_EQ(player.SpriteOf("VsRedParent/PlayerIcon"), askedFace);
  player.Wait(1);
  player.Shot("table-versus");
  // The asker's icon being back at his seat marks the end of the intro.
  player.WaitFor(At(asker, "PlayerIcon"));
  player.Wait(0.6);
  player.Shot("table-side-show-result");

  const auto says = [&](int seat, const std::string& text) {
    return player.TextOf(At(seat, "lbl_PlayerCardStatus")).starts_with(text);
  };
  // The cards decide who loses, so the result is read from the screen. If the asker's label does
  // not say LOST, the asked seat is assumed and the next line proves it.
  const int loser = says(asker, "Side show LOST!") ? asker : asked;
  EXPECT_TRUE(says(loser, "Side show LOST!"));
  // The sum of both seats less the loser is the winner: with 4 and 0 and loser 4, that is seat 0.
  EXPECT_TRUE(says(asker + asked - loser, "Side show WON!"));
  player.Wait(1);
  // The record is indexed by server seat, so the display seat has to be converted.
  EXPECT_TRUE(table.Heard().slots[table.ServerSeat(loser)]->packed);
  return loser;
}

TEST(SideShow, ThePlayerAccepts) {
  FriendsTable table({.serverSeat = 3});
  BeAsked(table);
  table.player.Wait(0.3);
  table.player.Shot("table-side-show-prompt");
  table.player.Tap("AcceptButton");
  EXPECT_FALSE(table.player.Sees("AcceptButton") || table.player.Sees("CircularAnimation"));
  const int loser = WatchVersus(table, 4, 0);
  // Display seat 0 is the player himself.
  EXPECT_EQ(table.player.TextOf("controllsMessage"), loser == 0 ? "You lost side request" : "You won side request");
}

TEST(SideShow, ThePlayerRefusesAndLetsTheNextOneLapse) {
  FriendsTable table({.serverSeat = 1});
  BeAsked(table);
  table.player.Tap("RejectButton");
  table.player.WaitFor("Side request rejected", 1);

  table.ReachOwnTurn();
  table.player.Tap("BetButton");
  AskAs(table, 4);
  // The second request is left unanswered. It runs down to its last second and then counts as
  // rejected.
  table.WaitFor("Remaining 1 secs");
  table.player.WaitFor("Side request rejected", 1.2);
  EXPECT_FALSE(table.player.Sees("AcceptButton"));
  // Neither a refusal nor a lapse packs anyone, so all five are still in the hand.
  EXPECT_EQ(table.Heard().countActivePlayers(), 5);
}

TEST(SideShow, ThePromptClosesWhenTheAskerLeaves) {
  FriendsTable table({.serverSeat = 0});
  BeAsked(table);
  // The asker goes while his prompt is open, and the prompt has to go with him.
  table.Leave(4);
  table.player.Wait(0.1);
  EXPECT_FALSE(table.player.Sees("AcceptButton"));
}

TEST(SideShow, TheTableCanBeLeftWhileTheIntroHoldsTheAvatars) {
  FriendsTable table({.serverSeat = 0});
  BeAsked(table);
  table.player.Tap("AcceptButton");
  table.player.Back();
  table.player.Tap("ExitLobbyButton");
  // This confirms that the intro still holds the avatars when the scene is left. Otherwise the
  // test would pass without reaching that case.
  ASSERT_TRUE(table.player.Sees("VsRedParent/PlayerIcon"));
  table.player.Tap("Yes");
  table.player.WaitFor("PlayNowButton");
}

TEST(SideShow, ThePlayerAsksOnlyASeenPlayer) {
  FriendsTable table({.serverSeat = 4});
  Player& player = table.player;
  table.ReachDeal();
  player.Tap(At(0, "seeActionBg"));
  table.ReachOwnTurn();
  // The player has seen his cards, but seat 1, who played before him, is still blind, so no button
  // is offered.
  EXPECT_FALSE(player.Sees("SideShowButton"));
  player.Tap("BetButton");
  table.ReachTurnOf(4);
  // Seat 1 looks at his cards outside his own turn, which is enough to offer the button on the
  // player's next one.
  table.Friend(1).Command(Wire::SEE);
  table.ReachOwnTurn();
  EXPECT_TRUE(player.Sees(At(1, "SeenBg")));
  player.Tap("SideShowButton");
  EXPECT_TRUE(player.Sees("Waiting..."));

  player.WaitFor("Sideshow request from Ace4821 \n to " + NameAt(table, 1) + ".");
  ASSERT_TRUE(table.Friend(1).Command(Wire::ANSWER_SIDE_SHOW, {{"accept", 1}}));
  WatchVersus(table, 0, 1);
}

TEST(SideShow, ABystanderNeitherWinsNorLoses) {
  FriendsTable table({.serverSeat = 2});
  table.ReachDeal();
  for (const int seat : {3, 4}) table.Friend(seat).Command(Wire::SEE);
  table.ReachOwnTurn();
  table.player.Tap("BetButton");
  // Seat 4 plays before seat 3, so 3 asks 4 and the player at 0 merely watches.
  AskAs(table, 3);
  const std::string request = "Sideshow request from " + NameAt(table, 3) + " \n to " + NameAt(table, 4) + ".";
  table.player.WaitFor(request);
  ASSERT_TRUE(table.Friend(4).Command(Wire::ANSWER_SIDE_SHOW, {{"accept", 1}}));
  WatchVersus(table, 3, 4);
  // The line still shows the request, where a participant would read that he won or lost.
  EXPECT_EQ(table.player.TextOf("controllsMessage"), request);
}

}  // namespace
}  // namespace skarnel::test
