// What our own server never sends.

#include <gmock/gmock.h>

#include "engine/scene/world.h"
#include "foundation/connection/connector.h"
#include "foundation/profile/player_profile.h"
#include "support/captured_log.h"
#include "support/scripted_server.h"
#include "table_view.h"

namespace skarnel::test {
namespace {

using protocol::Array;
using protocol::Object;

// Thirteen cards, a full hand: tests expect 13 after the deal and 12 once one is played.
constexpr const char* kHand = "AS KS QS JS 10S AH KH QH AC KC QC AD KD";

// A live table at which the server says only what a test pushes. The constructor swaps the network
// and joins; tests then send numbered actions and look at the screen or at the commands that came
// back.
class ScriptedTable : public ::testing::Test {
 protected:
  ScriptedTable() : server(TakeOverServer()) { Join(); }

  // The connector is disconnected before the network is replaced and connected again after it, so
  // that its new connection goes to the scripted server.
  ScriptedServer& TakeOverServer() {
    player.ReachHome();
    Connector::Instance()->disconnect();
    auto& scripted = Provide<platform::Network, ScriptedServer>();
    Connector::Instance()->connect();
    return scripted;
  }

  void Join() {
    player.Tap("Play Live");
    player.Wait(0.2);
    // The client names its own lid in command 600, and the player pushed later must carry the same
    // one to be recognised. The last command is taken because a test may join more than once.
    me = Someone(server.Commands(600).back().GetInt("lid"), "Me");
  }

  static Object Someone(int lid, const std::string& name) {
    return {{"lid", lid}, {"id", lid}, {"name", name}, {"avatarIndex", 3}, {"isBot", false}};
  }
  static Object TableOf(const Array& players) {
    return {{"players", players}, {"dealer", 1}, {"round", 2}, {"roundsLimit", 3}, {"active", true}};
  }
  // Scene seats run against this order, starting from the player's own place. He is at index 1, so
  // Ann at 0 sits at seat 1, Cid at 3 at seat 2 and Bob at 2 at seat 3, which Names() gives as "Me
  // Ann Cid Bob".
  Object FullTable() const { return TableOf({ann, me, bob, cid}); }

  void Send(int action, const Object& params, double seconds = 0.5) {
    server.PushAction(action, params);
    player.Wait(seconds);
  }
  void StartRound() {
    Send(802, {{"table", FullTable()}});
    // The seven seconds leave time for the deal, so that the hand is complete when the test goes
    // on.
    Send(805, {{"table", FullTable()}, {"cards", cards::ToText(cards::FromNames(kHand))}}, 7);
  }
  std::string Names() {
    const TableView table(player);
    return fmt::format("{} {} {} {}", table.Name(0), table.Name(1), table.Name(2), table.Name(3));
  }

  // Must stay above the server: members are initialised in this order, and TakeOverServer already
  // uses the player.
  Player player;
  ScriptedServer& server;
  Object me, ann = Someone(11, "Ann"), bob = Someone(12, "Bob"), cid = Someone(13, "Cid");
};

TEST_F(ScriptedTable, ASpectatorWatchesUntilAGameSeatsHim) {
  const Object watched = TableOf({ann, Someone(14, "Dee"), bob, cid});
  Send(800, {{"table", watched}, {"player", Object(me).Put("isSpectator", true)}, {"results", "[]"}});
  EXPECT_TRUE(player.Sees("spectatorMessage"));
  EXPECT_EQ(player.TextOf("lbl_Round"), "Round 2");
  // A spectator has no place in the list, so the table is seen from index 0: Ann is at the bottom,
  // then come Cid, Bob and Dee.
  EXPECT_EQ(Names(), "Ann Cid Bob Dee");
  Send(805, {{"table", watched}, {"cards", "[]"}}, 7);
  player.Shot("live-spectator");
  EXPECT_TRUE(TableView(player).Hand().empty());

  Send(802, {{"table", FullTable()}});
  EXPECT_FALSE(player.Sees("spectatorMessage"));
  EXPECT_EQ(Names(), "Me Ann Cid Bob");
}

TEST_F(ScriptedTable, APlayerWhoReturnsSeesTheScoresButNoHand) {
  const Object holding = Object(me).Put("cards", cards::ToText(cards::FromNames("AS KS")));
  // The entry that is not a number is skipped and the 4 moves up to index 3. By table index the
  // scores are then 1.1, -2, 3 and 4, which reads -2, 1.1, 4, 3 by scene seat.
  Send(800, {{"table", FullTable()}, {"player", holding}, {"results", R"([[1.1,-2,3,"x",4]])"}}, 2);
  const TableView table(player);
  EXPECT_EQ(table.Points(0, 1) + " " + table.Points(1, 1) + " " + table.Points(2, 1) + " " + table.Points(3, 1),
            "-2 1.1 4 3");
  // The table's limit is three rounds, so the board has no fourth row.
  EXPECT_FALSE(table.Sees("lbl_Round_4"));
  EXPECT_TRUE(table.Hand().empty());
}

TEST_F(ScriptedTable, AReturnWritesItsBidsAndScoresToTheLog) {
  const CapturedLog log;
  Send(800, {{"table", FullTable()}, {"player", me}, {"callBets", "[2,3]"}, {"results", "[[1,5,1,1]]"}}, 2);
  EXPECT_THAT(log.Text(), ::testing::HasSubstr("[info] strCallBets : [2,3]\n"));
  EXPECT_THAT(log.Text(), ::testing::HasSubstr("[info] strResults : [[1,5,1,1]]\n"));
}

TEST_F(ScriptedTable, AReturnDuringTheLastRoundIsNoGameOver) {
  const Object holding = Object(me).Put("cards", cards::ToText(cards::FromNames("AS")));
  // Two results in round 3 of 3 mean that the last round is still being played. The long wait
  // gives a mistaken game over time to appear.
  Send(800, {{"table", FullTable().Put("round", 3)}, {"player", holding}, {"results", "[[1,5,1,1],[1,5,1,1]]"}}, 12);
  EXPECT_EQ(player.TextOf("lbl_Round"), "Round 3");
  EXPECT_FALSE(player.Sees("New Game(0)"));
  EXPECT_EQ(PlayerProfile::gameCounts(), 0);
}

TEST_F(ScriptedTable, AGuestAtAPrivateTableWaitsForItsStart) {
  const Object closed = TableOf({ann, me}).Put("active", false).Put("private", true);
  Send(801, {{"table", closed}, {"player", bob}});
  // Only the table that comes with him tells where he is.
  Send(800, {{"player", me}});
  EXPECT_FALSE(player.Sees("waitingScreenInvitee"));
  Send(800, {{"table", closed}, {"player", me}});
  EXPECT_TRUE(player.Sees("waitingScreenInvitee"));
  Send(802, {{"table", FullTable()}});
  EXPECT_FALSE(player.Sees("waitingScreenInvitee"));
}

TEST_F(ScriptedTable, ASeatShowsTheServersAvatarOneDownAndKeepsItAfterTheSearch) {
  // The game starts while the avatars still roll.
  Send(800, {{"table", FullTable()}, {"player", me}});
  Send(802, {{"table", FullTable()}}, 5);
  for (int seat = 1; seat < 4; ++seat) {
    // The server's avatarIndex of 3 shows as UserIcon_2.
    EXPECT_EQ(player.SpriteOf(fmt::format("Seat{}/PlayeriCon", seat)), "UserIcon_2") << seat;
    EXPECT_EQ(player.Find(fmt::format("Seat{}/iConStatus", seat))->color, (Color{0, 1, 0})) << seat;
  }
}

TEST_F(ScriptedTable, ALeaverChangesHisOwnSeatAndNoOther) {
  Send(802, {{"table", FullTable()}});
  // Bob's place in the list is empty here, so the player sent along tells who left. He was at
  // index 2, which is scene seat 3.
  Send(801, {{"table", TableOf({ann, me, nullptr, cid})}, {"player", Object(bob).Put("isBot", true)}});
  EXPECT_EQ(player.Find("Seat3/iConStatus")->color, (Color{1, 0, 0}));
  // A lid that belongs to nobody at the table must not change any seat.
  Send(801, {{"table", FullTable()}, {"player", Someone(99, "Stranger")}});
  EXPECT_EQ(Names(), "Ace4821 Ann Cid Bob");
}

TEST_F(ScriptedTable, AnotherRoomIsNotHeard) {
  Send(802, {{"table", FullTable()}});
  // This table seats the player too, so if either message were heard, Dee, Eve and Fay would
  // replace the others.
  const Object strangers = TableOf({me, Someone(14, "Dee"), Someone(15, "Eve"), Someone(16, "Fay")});
  for (const char* room : {"skarnel", "CardWar"}) {
    server.Push({{"ev", "extension"},
                 {"cmd", "701"},
                 {"room", room},
                 {"params", Object{{"action", 802}, {"table", strangers}}}});
  }
  player.Wait(0.5);
  EXPECT_EQ(Names(), "Ace4821 Ann Cid Bob");
}

TEST_F(ScriptedTable, EveryForcedDisconnectionLeadsHome) {
  // Neither a reason of the wrong kind nor a broken table keeps him at a table that has put him out.
  for (const Object& disconnection :
       {Object{{"reason", 402}}, Object{{"reason", 403}}, Object{{"reason", 404}}, Object{{"reason", 0}},
        Object{{"reason", "402"}}, Object{{"reason", 402}, {"table", Object{{"dealer", 9}}}}}) {
    // Cleared on each pass so that exactly one leave request can be expected; the Join at the end
    // takes a seat again for the next reason.
    server.ClearRequests();
    Send(799, disconnection);
    EXPECT_EQ(player.Scene(), "SK_MainScene");
    EXPECT_EQ(server.Requests("leave").size(), 1U);
    Join();
  }
}

TEST_F(ScriptedTable, ARoundAnnouncedTwiceIsDealtOnce) {
  // The round arrives before its game and without any wait, then once more inside StartRound. A
  // second deal would show 26 cards.
  Send(805, {{"table", FullTable()}, {"cards", cards::ToText(cards::FromNames(kHand))}}, 0);
  StartRound();
  EXPECT_EQ(TableView(player).Hand().size(), 13U);
}

TEST_F(ScriptedTable, ACardThatCameTooLateGoesBackIntoTheHand) {
  StartRound();
  Send(806, {{"player", me}, {"cardType", "false"}}, 1);
  player.Tap("S : 14");
  // The ace was tapped and sent, but the server says that the king of diamonds was played for him.
  // The king goes to the table, the ace returns and 12 cards remain.
  Send(807, {{"player", me}, {"card", cards::ToText(cards::FromNames("KD").front())}}, 1.5);
  EXPECT_EQ(server.Commands(602).size(), 1U);
  EXPECT_EQ(TableView(player).Played(0), cards::FromNames("KD").front());
  EXPECT_EQ(TableView(player).Hand().size(), 12U);
  EXPECT_TRUE(player.Sees("S : 14"));
}

TEST_F(ScriptedTable, ACardHeldUntilTheTurnIsOverCannotBePlayedAfterIt) {
  StartRound();
  Send(806, {{"player", me}, {"cardType", "false"}}, 1);
  const Vec2 onAce = player.Find("S : 14")->tap.value();
  // The press begins while it is still his turn and the release comes after the server has played
  // for him, so the turn has to be checked again at the release.
  player.Drive().Press(onAce);
  Send(807, {{"player", me}, {"card", cards::ToText(cards::FromNames("KD").front())}}, 0.2);
  // One card's height upwards, as y grows downwards.
  player.Drive().MoveTo(onAce - Vec2(0, player.Find("S : 14")->box.Size().y));
  player.Drive().Release();
  player.Wait(1);
  EXPECT_TRUE(server.Commands(602).empty());
  EXPECT_EQ(TableView(player).Hand().size(), 12U);
}

TEST_F(ScriptedTable, OnlyAGamePlayedToItsEndIsCounted) {
  const Object lastRound = FullTable().Put("round", 3);
  const Object holding = Object(me).Put("cards", cards::ToText(cards::FromNames("AS")));
  // He is at index 1, so he has 15 points against 3 for each of the others, which makes the
  // counted game a win.
  const Object end = {{"results", "[[1,5,1,1],[1,5,1,1],[1,5,1,1]]"}};
  Send(800, {{"table", lastRound}, {"player", holding}, {"results", "[[1,5,1,1],[1,5,1,1]]"}});
  Send(809, end);
  // The same ending again, but watched as a spectator: both counters must stay at 1.
  Send(800, {{"table", lastRound}, {"player", Object(me).Put("isSpectator", true)}});
  Send(809, end);
  EXPECT_EQ(PlayerProfile::totalGames(), 1);
  EXPECT_EQ(PlayerProfile::totalGamesWin(), 1);
}

TEST_F(ScriptedTable, StartingTheTutorialGivesUpTheSeat) {
  Send(802, {{"table", FullTable()}});
  player.Back();
  player.Tap("SettingsButton");
  player.Tap("TutorialButton");
  player.WaitFor("Welcome to Skarnel Tutorial.");
  EXPECT_EQ(server.Requests("leave").size(), 1U);
}

TEST_F(ScriptedTable, MessagesThatLackSomethingAreDroppedAndTheGameGoesOn) {
  StartRound();
  // Each action from 800 to 810 is sent once with no parameters at all; the messages after them
  // have parameters, but broken or unknown ones.
  for (int action = 800; action <= 810; ++action) Send(action, {}, 0.1);
  Send(807, {{"player", ann}, {"card", R"({"path":"","type":"X","value":99})"}});
  Send(808, {{"player", Someone(99, "Stranger")}});
  Send(805, {{"table", FullTable()}, {"cards", "[]"}});
  Send(803, {{"table", FullTable().Put("dealer", 7)}, {"player", ann}});
  Send(809, {{"results", "[1]"}});

  Send(806, {{"player", me}, {"cardType", "false"}}, 1);
  // The hand dealt at the start must have survived all of it. With cardType "false" the whole hand
  // is on offer.
  EXPECT_EQ(TableView(player).Offered().size(), 13U);
}

}  // namespace
}  // namespace skarnel::test
