// What our own server never sends.

#include <fmt/format.h>

#include <limits>

#include "engine/scene/world.h"
#include "foundation/connection/connector.h"
#include "support/captured_log.h"
#include "support/scripted_server.h"
#include "war_player.h"

namespace skarnel::test {
namespace {

using protocol::Array;
using protocol::Object;

// Plays War against a server whose messages the tests push themselves. The lid is read from the
// join request 600, because the client chooses it and the pushed messages must name the player by
// it.
class WarScripted : public testing::Test {
 protected:
  WarScripted() : server(TakeOverServer()) {
    LoadScene(scenes::kWar);
    player.Wait(0.2);
    me = Someone(server.Commands(600).back().GetInt("lid"));
    players.Add(me);
  }

  // The order matters: hang up, put the scripted server in place of the network, then connect, so
  // that the new connection is opened on the scripted one.
  ScriptedServer& TakeOverServer() {
    player.ReachHome();
    Connector::Instance()->disconnect();
    auto& scripted = Provide<platform::Network, ScriptedServer>();
    Connector::Instance()->connect();
    player.Wait(0.2);
    return scripted;
  }

  // The remainder keeps the avatar index between 0 and 16: lid 20 gets 3.
  static Object Someone(int lid) {
    return {{"lid", lid}, {"name", fmt::format("Player {}", lid)}, {"avatarIndex", lid % 17}, {"pot", 1234567890}};
  }
  static std::string Text(const char* names) { return cards::ToText(cards::FromNames(names)); }
  // Lists the players as they stand at the call, so a test changes them before it builds the
  // table.
  Object Table(int state) const { return {{"state", state}, {"next", 15000}, {"players", players}}; }

  void Send(int action, const Object& params, double seconds = 0.1) {
    server.PushAction(action, params);
    player.Wait(seconds);
  }
  // The constructor has already listed the player himself, so only others are added.
  void Arrive(const Object& who) {
    if (who != me) players.Add(who);
    Send(800, {{"table", Table(0)}, {"player", who}});
  }
  // The player arrives in state 0, since one who comes in state 1 would only watch the match.
  void StartBetting() {
    Arrive(me);
    Send(801, {{"table", Table(1)}});
  }
  void Bet(const Object& who, int chips, const char* prop) {
    Send(803, {{"player", who}, {"bet", chips}, {"betProp", prop}});
  }

  WarPlayer player;
  // Must stay below the player, because members are initialised in this order and TakeOverServer
  // already uses him.
  ScriptedServer& server;
  Object me;
  Array players;
};

// Eight others fit, four on each side, so nine bets leave eight chips and the ninth player stays
// unseen. Once player 3 has left, the ninth gets his slot_3.
TEST_F(WarScripted, ANinthOtherPlayerWaitsForALeaversSeat) {
  StartBetting();
  for (int lid = 1; lid <= 9; ++lid) Arrive(Someone(lid));
  for (int lid = 1; lid <= 9; ++lid) Bet(Someone(lid), 100, "red");
  player.Wait(1.5);
  player.Shot("war-crowd");
  EXPECT_EQ(player.Count("RedPlayer/LeftTable/Avatar"), 4u);
  EXPECT_EQ(player.Count("RedPlayer/RightTable/Avatar"), 4u);
  EXPECT_EQ(player.Count("Chip"), 8u);
  EXPECT_FALSE(player.Sees("Player 9"));

  Send(804, {{"player", Someone(3)}});
  EXPECT_FALSE(player.Sees("Player 3"));
  players = {me};
  Arrive(Someone(9));
  Bet(Someone(9), 100, "red");
  EXPECT_EQ(player.TextOf("slot_3/lbl_PlayerName"), "Player 9");
}

TEST_F(WarScripted, PrizeTagsInFullColumnsCoverNoName) {
  StartBetting();
  for (int lid = 1; lid <= 8; ++lid) Arrive(Someone(lid));
  // The player wins too, or the lost screen would hide the board.
  players = {Object(me).Put("prize", 200)};
  // Everyone bets on red, which wins below, so all eight other seats carry a prize tag at the same
  // time.
  for (int lid = 1; lid <= 8; ++lid) {
    Bet(Someone(lid), 100, "red");
    players.Add(Someone(lid).Put("prize", 200));
  }
  const Object table =
      Table(5).Put("redCards", Text("AS AC AD")).Put("blackCards", Text("2H 3H 4H")).Put("results", R"({"team":0})");
  Send(801, {{"table", table}}, 4.5);
  player.Shot("war-prize-tags");
  const std::vector<View::Item> tags = player.All("lbl_Prize");
  ASSERT_EQ(tags.size(), 8u);
  // Compares every tag with every name, as a tag could also reach over the seat next to its own.
  for (const View::Item& name : player.All("lbl_PlayerName")) {
    for (const View::Item& tag : tags) EXPECT_TRUE(tag.box.Intersection(name.box).IsEmpty()) << name.text.value_or("");
  }
}

// The server takes the player off the table and then seats a stranger, who must still get slot_1
// and not the player's slot_0.
TEST_F(WarScripted, ThePlayersOwnSeatIsNeverGivenAway) {
  StartBetting();
  Send(804, {{"player", me}});
  players = {};
  Arrive(Someone(1));
  Bet(Someone(1), 20, "black");
  EXPECT_EQ(player.TextOf("slot_1/lbl_PlayerName"), "Player 1");
}

// Betting opens one second after the choice began, before it has run its course. Eight matches
// give the draw room to fall on either side.
TEST_F(WarScripted, ASideChoiceThatIsCutShortBetsOnTheSideThatItShows) {
  Arrive(me);
  for (int match = 0; match < 8; ++match) {
    Send(801, {{"table", Table(0)}}, 1);
    Send(801, {{"table", Table(1)}});
    EXPECT_FALSE(player.Sees("VsScreen/Overlay"));
    // The player's side is the lower one, which has the greater height, and the opening bet of 20
    // must name the same side.
    const bool isRed = player.Height("RedPlayer/Bg") > player.Height("BlackPlayer/Bg");
    EXPECT_EQ(server.Commands(601).back(), Object({{"betValue", 20}, {"betProp", isRed ? "red" : "black"}}));
  }
}

// The pots count 250 on the pair and 1,000 on the trail, which makes 1,250; the 20 on red stays
// out. Black is missing from the bets and counts as 0.
TEST_F(WarScripted, ASideBetFliesToItsArea) {
  StartBetting();
  const char* const bets = R"({"pair":250,"trail":"1000","red":20})";
  Send(803, {{"table", Table(1).Put("bets", bets)},
             {"player", Object(me).Put("bets", bets)},
             {"bet", 250},
             {"betProp", "pair"}});
  Bet(Object(me).Put("bets", bets), 1000, "trail");
  player.Wait(1.5);
  player.Shot("war-side-bets");
  EXPECT_EQ(player.SpriteOf("betOnPair/Chip"), "ChipType_5");
  EXPECT_EQ(player.SpriteOf("betOnTrail/Chip"), "ChipType_4");
  EXPECT_EQ(player.TextOf("lbl_myHandPot"), "My Bet 1,250");
  EXPECT_EQ(player.TextOf("lbl_handPot"), "1,250");
  EXPECT_EQ(player.TextOf("BlackPlayer/lbl_Pot"), "bet : 0");
}

// The bets are pushed without a wait between them. The board holds at most 200 chips, so 50 of the
// 250 must be gone.
TEST_F(WarScripted, EndlessBetsKeepOnlyTheLatestChips) {
  StartBetting();
  for (int i = 0; i < 250; ++i) server.PushAction(803, {{"player", me}, {"bet", 20}, {"betProp", "red"}});
  player.Wait(1);
  EXPECT_EQ(player.Count("Chip"), 200u);
}

// The table jumps from state 1 to 5, with no 802 to turn the last cards, so the end itself must
// open both hands. The chips are counted while the prize is on its way: their number must not grow
// with its value.
TEST_F(WarScripted, AnEndWithoutARevealShowsBothHandsAndAHugePrizeStaysAHandfulOfChips) {
  StartBetting();
  players = {Object(me).Put("prize", std::numeric_limits<int>::max())};
  const Object table =
      Table(5).Put("redCards", Text("2H 3H 4H")).Put("blackCards", Text("AS AC AD")).Put("results", R"({"team":1})");
  Send(801, {{"table", table}}, 1.4);
  EXPECT_THAT(player.Count("Chip"), testing::AllOf(testing::Gt(0u), testing::Lt(100u)));
  player.Wait(1);
  EXPECT_EQ(player.Hand("RedPlayer"), "2H 3H 4H");
  EXPECT_EQ(player.Hand("BlackPlayer"), "AS AC AD");
  player.WaitFor("You Won");
}

// Any fault fails the test.
TEST_F(WarScripted, NonsenseShowsNothingAndTheNextMatchIsWhole) {
  StartBetting();
  const std::string card = cards::ToText(cards::MakeCard("S", 9));
  const std::vector<std::pair<int, Object>> messages = {
      {803, {}},
      {804, {}},
      {803, {{"player", Object(me).Put("avatarIndex", 999).Put("bets", "{")}, {"bet", -5}, {"betProp", "green"}}},
      {800, {{"table", Object{{"players", Array{nullptr, me}}}}}},
      {801, {{"table", Object{{"state", "three"}}}}},
      {801, {{"table", Table(77)}}},
      {801, {{"table", Table(3).Put("redCards", Text("AS")).Put("blackCards", "[{")}}},
      {802, {{"team", 0}, {"card", "{}"}}},
      {802, {{"team", 1}, {"card", card}}},
      {802, {{"team", 7}, {"card", card}}},
      {801, {{"table", Table(5).Put("results", "[1]")}}},
  };
  for (const auto& [action, params] : messages) Send(action, params);
  player.Wait(2.5);
  // All six cards stay covered, although red was given a single ace and one readable card came for
  // team 1.
  EXPECT_EQ(player.Hand("RedPlayer") + " " + player.Hand("BlackPlayer"), "? ? ? ? ? ?");
  EXPECT_FALSE(player.Sees("HandRankBg"));
  // The results "[1]" name no winning team, and the match still ends, as a loss.
  player.WaitFor("You Lost");

  // A new match must clear what the nonsense left and take bets again.
  Send(801, {{"table", Table(0)}});
  Send(801, {{"table", Table(1)}});
  EXPECT_FALSE(player.Sees("Chip") || player.Sees("You Lost"));
  EXPECT_TRUE(player.CanTap("bet500/Face"));
}

// Action 799 sends the player home. The first one comes from another room and must change nothing;
// the second comes from his own, and he must also have left the room on the server.
TEST_F(WarScripted, OnlyItsOwnRoomCanSendThePlayerAway) {
  server.Push({{"ev", "extension"}, {"cmd", "701"}, {"room", "ClashCards"}, {"params", Object{{"action", 799}}}});
  player.Wait(0.2);
  player.Shot("war-connecting");
  EXPECT_TRUE(player.Sees("Connecting..."));
  Send(799, {});
  EXPECT_EQ(player.Scene(), scenes::kMain);
  EXPECT_FALSE(server.Room().has_value());
}

// The loss has to be noticed within 3.1 seconds. The back key then closes the alert and leads
// home, as its button would.
TEST_F(WarScripted, ALostConnectionIsNoticedAndLeadsHome) {
  StartBetting();
  server.HangUp();
  player.WaitFor("Connection Lost", 3.1);
  player.Back();
  player.WaitForScene(scenes::kMain, 1);
}

// The lines are compared letter by letter, odd spelling included, and the log is captured before
// the first message is sent. Both results are needed, since each winner is logged in its own
// words.
TEST_F(WarScripted, ItsDiagnosticsReachTheLog) {
  const CapturedLog log;
  Send(800, {{"table", Table(0)}, {"player", me}, {"betProp", "black"}});
  Send(801, {{"table", Table(1)}, {"betProp", "red"}});
  Arrive(Someone(1));
  Send(804, {{"player", Someone(1).Put("pot", 4321)}});
  for (const char* results : {R"({"team":0})", R"({"team":1})"}) {
    Send(801, {{"table", Table(5).Put("results", results)}}, 1.2);
  }
  for (const char* line : {"[info] SetBg  betProp : black\n", "[error] __betProp : red\n",
                           "[info] PLAYER END POT : 4321\n", "[info] Won red's\n", "[info] WON Black's\n"}) {
    EXPECT_THAT(log.Text(), testing::HasSubstr(line));
  }
}

// The player never reaches home first, so nothing has connected when War loads.
TEST(WarEntry, WithoutAConnectionTheSceneGoesHome) {
  Player player;
  LoadScene(scenes::kWar);
  player.WaitForScene(scenes::kMain, 0.5);
}

}  // namespace
}  // namespace skarnel::test
