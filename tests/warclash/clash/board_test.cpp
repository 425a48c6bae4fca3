/*
 * Tests the Clash board through touches, a second client and messages fed straight to the client.
 * Each test starts in the search, usually lets the rival join and waits for a hand, then reads the
 * board as a string of six slots. The rival's received messages show what the server accepted,
 * while Hear plays the server's part for messages it would not send at that moment. Together they
 * cover the search, dragging, refused drops, a rival who leaves, and results that are malformed or
 * repeated.
 */
#include <algorithm>
#include <set>

#include "foundation/connection/connector.h"
#include "warclash/clash/duel.h"

namespace skarnel::test {
namespace {

using protocol::Object;

// The Duel base is built before the members, so player exists when finger binds to it. Each test
// gets a fresh match and server.
class ClashBoard : public ::testing::Test, protected Duel {
 protected:
  void StartMatch() {
    RivalJoins();
    WaitForHand();
  }

  // Dispatches the event as if it had arrived from the room. The server takes no part, so its own
  // state stays as it was.
  void Hear(const Object& params) {
    Connector::Instance()->DispatchEvent(Constant::LOCAL_EVENTS::ON_ROOM_EXTENSION_RESPONSE,
                                         {.room = protocol::ROOM_CLASH, .cmd = "701", .params = params});
  }

  // Read from the rival's side, so a rival must have joined and heard an 800 first.
  int OwnLid() { return rival->Last(800).GetObject("player").GetInt("lid"); }
  Driver& finger = player.Drive();
};

TEST_F(ClashBoard, TheSearchCyclesThroughFacesAndCanBeCancelled) {
  player.Wait(1);
  std::set<std::string> faces;
  // Five looks 0.3 seconds apart must give five different faces.
  for (int i = 0; i < 5; ++i, player.Wait(0.3)) faces.insert(player.SpriteOf("SearchPlayerIcon"));
  EXPECT_EQ(faces.size(), 5);
  EXPECT_EQ(player.TextOf("lbl_BlueName"), "Ace4821");
  player.Shot("clash-1-search");
  player.Tap("Cancel");
  player.WaitForScene(scenes::kMain, 1);

  RivalJoins();
  // The room is checked from the rival's side: he joins after the cancel and hears a single 800.
  EXPECT_EQ(rival->Heard(800).size(), 1);
}

TEST_F(ClashBoard, ABotComesAndALapsedTurnIsPlayedForThePlayer) {
  // No rival joins in this test, so the opponent who appears within six seconds is the bot.
  player.WaitFor("lbl_RedName", 6);
  EXPECT_FALSE(player.Sees("Cancel"));
  WaitForHand();
  EXPECT_EQ(player.TextOf("lbl_TotalBet"), "1,000");
  EXPECT_EQ(player.All("BootChips/Chip").size(), 10);

  // The card is still held over a slot when the time runs out.
  finger.Press(At(HandCard(0)));
  finger.MoveTo(At(Slot(5)));
  player.Wait(13);
  EXPECT_EQ(Slots(), ".....p");
  WaitForHand();
  // The finger lifts after the next hand has arrived. This late release must not place a card.
  finger.Release();
  const std::string slots = Slots();
  // Just one card lies on the board, the one played for the player. It is in slots 0 to 2, so the
  // slot under the finger had no say.
  EXPECT_EQ(std::ranges::count(slots, '#'), 1);
  EXPECT_TRUE(slots.ends_with("...")) << slots;
}

TEST_F(ClashBoard, ThePreviewAndTheDropGoToTheSlotThatTheCardCoversMost) {
  StartMatch();
  const cards::Card card = CardOf(HandCard(2));
  const auto between = [&](int from, int to, float share) { return Lerp(At(Slot(from)), At(Slot(to)), share); };
  // Shares of 0.45 and 0.55 lie on either side of the midpoint, where the preview has to change
  // slots. A share of 1.9 from 5 towards 2 overshoots slot 2 and leaves the board, so no preview
  // is shown.
  const std::pair<Vec2, const char*> way[] = {
      {between(0, 1, 0), "p....."},     {between(0, 1, 0.45f), "p....."}, {between(0, 1, 0.55f), ".p...."},
      {between(1, 5, 0.45f), ".p...."}, {between(1, 5, 0.55f), ".....p"}, {between(5, 2, 1.9f), "......"},
      {between(0, 4, 0.55f), "....p."},
  };
  // The finger stays down along the whole way, so a preview left behind at an earlier slot would
  // show up in the string.
  finger.Press(At(HandCard(2)));
  for (const auto& [point, slots] : way) {
    finger.MoveTo(point);
    EXPECT_EQ(Slots(), slots);
  }
  finger.Release();
  // The last point was 0.55 of the way from slot 0 to slot 4, so the card lands in 4.
  EXPECT_EQ(Slots(), "....#.");
  EXPECT_EQ(CardOf("B_4/Card"), card);
  EXPECT_EQ(rival->Last(804).GetInt("index"), 4);
  EXPECT_EQ(rival->Last(804).GetText("card"), cards::ToText(card));
}

TEST_F(ClashBoard, ACardGoesBackFromATakenSlotFromNoSlotAndWhenItIsTooLate) {
  StartMatch();
  Drop(0, Slot(1));
  RivalPlaces(0, 0);
  WaitForHand();
  // Forgetting the first turn's messages lets an empty list of 804 prove that no later drop was
  // accepted.
  rival->Forget();
  const Vec2 rest = At(HandCard(1));
  const auto expectRefused = [&](Vec2 to) {
    finger.Drag(rest, to);
    EXPECT_EQ(At(HandCard(1)), rest);
    EXPECT_EQ(Slots(), ".#....");
    EXPECT_TRUE(rival->Heard(804).empty());
  };
  // At 0.4 of the way the card covers the taken slot 1 most. It must go back, not slip into the
  // free slot 2.
  expectRefused(Lerp(At(Slot(1)), At(Slot(2)), 0.4f));
  // T_1 is one of the rival's places.
  expectRefused(At("T_1"));

  // The ring's fill measures the time used. The loops advance one frame at a time, so the card is
  // picked up at 14.45 / 15 and dropped just after 14.65 / 15. Slot 5 is free, so lateness alone
  // sends the card back.
  const Ref<Sprite> ring = player.Find("PlayerSeat/Timerbg").value().object->Get<Sprite>();
  while (ring->FillAmount() < 14.45f / 15) player.Wait(Engine::kFrameSeconds);
  finger.Press(rest);
  while (ring->FillAmount() < 14.65f / 15) player.Wait(Engine::kFrameSeconds);
  finger.MoveTo(At(Slot(5)));
  finger.Release();
  EXPECT_EQ(At(HandCard(1)), rest);
  EXPECT_TRUE(rival->Heard(804).empty());
}

TEST_F(ClashBoard, ADropThatTheServerDidNotTakeFreesItsSlot) {
  StartMatch();
  const std::string card = cards::ToText(CardOf(HandCard(3)));
  // Outside the room the drop is refused, as one is that crosses the server's own move for the player.
  const int lid = OwnLid();
  Connector::Instance()->leaveRoom();
  Drop(0, Slot(5));
  // The card lies there at once, before any answer, so the client has to undo it later.
  ASSERT_EQ(Slots(), ".....#");
  Hear({{"action", 804}, {"player", Object{{"lid", lid}}}, {"index", 2}, {"card", card}});
  // The message names slot 2 for the player's own lid: the card from the server goes there and the
  // unconfirmed slot 5 is freed.
  EXPECT_EQ(Slots(), "..#...");
}

TEST_F(ClashBoard, AnOpponentWhoLeavesReturnsThePlayerToTheSearchAtNoCost) {
  StartMatch();
  Drop(0, Slot(1));
  RivalPlaces(0, 0);
  WaitForHand();
  rival->Close();
  player.WaitFor("Searching", 1);
  player.WaitFor("Cancel", 1);

  // The new rival replaces the one who left, and the board must hold nothing from the broken-off
  // match.
  RivalJoins();
  WaitForHand();
  EXPECT_EQ(Slots(), "......");
  // T_3 shows the rival's slot 0, which he had filled.
  EXPECT_FALSE(player.Sees("T_3/Card"));
  EXPECT_EQ(player.TextOf("lbl_TotalBet"), "1,000");
  // A full 100000 shows that the abandoned match took nothing from the player.
  EXPECT_EQ(rival->Last(800).GetObject("player").GetInt("pot"), 100000);
  Drop(0, Slot(1));
  EXPECT_EQ(Slots(), ".#....");
}

TEST_F(ClashBoard, MalformedMessagesChangeNothing) {
  StartMatch();
  const Object me{{"lid", OwnLid()}};
  const Object him{{"lid", kRivalLid}};
  const std::string card = cards::ToText(cards::MakeCard("S", 2));
  // Builds a result of two or three equal rounds. The texts own and his are pasted in as raw JSON,
  // so a caller can pass a wrong type or leave the rival's hand out.
  const auto results = [&](const std::string& own, const std::string& his, int rounds = 3) {
    const std::string round =
        fmt::format(R"({{"winner":-1,"details":{{"{}":{{"hand":"Pair","value":{}}}{}}}}})", OwnLid(), own, his);
    const std::string last = rounds == 3 ? R"(,"2":)" + round : "";
    return Object{{"action", 805}, {"results", fmt::format(R"({{"0":{0},"1":{0}{1}}})", round, last)}};
  };
  // The key is the rival's lid, and its value is a number written as text, which is accepted.
  const std::string his = R"(,"7":{"hand":"Pair","value":"2"})";
  // The results break off, lack a round, lack the rival's hand, or carry a value that is no number
  // or is the largest int. The others name a slot outside 0 to 5, lack a card or player, or list
  // too few cards.
  const Object malformed[] = {
      {{"action", 805}, {"results", "{"}},
      results("2", his, 2),
      results("2", ""),
      results(R"("two")", his),
      results("2147483647", his),
      {{"action", 804}, {"player", me}, {"index", 6}, {"card", card}},
      {{"action", 804}, {"player", him}, {"index", -1}, {"card", card}},
      {{"action", 804}, {"player", me}, {"index", 0}},
      {{"action", 803}, {"player", Object(me).Put("cards", "[]")}},
      {{"action", 802}, {"table", Object{{"cards", "[" + card + "]"}}}},
      {{"action", 800}},
  };
  for (const Object& params : malformed) Hear(params);
  player.Wait(1);
  EXPECT_FALSE(player.Sees("ResultBracketFull_0"));
  EXPECT_EQ(player.TextOf("lbl_TotalBet"), "1,000");
  // An ordinary drop still works, so none of the messages has blocked the turn.
  Drop(0, Slot(0));
  EXPECT_EQ(Slots(), "#.....");

  // The same builder with sound values is shown, which proves that the cases above failed by their
  // contents.
  Hear(results("2", his));
  EXPECT_EQ(player.WaitFor("lbl_TopPoints_0").text, "Pair 2");
}

// The server pays a match once, however often its result is heard. Three trails against three pairs: 36 to 6.
TEST_F(ClashBoard, AResultHeardTwiceIsScoredAndPaidOnce) {
  StartMatch();
  const std::string round = fmt::format(
      R"({{"winner":{0},"details":{{"{0}":{{"hand":"Trail","value":10}},"{1}":{{"hand":"Pair","value":2}}}}}})",
      OwnLid(), kRivalLid);
  const Object results{{"action", 805}, {"results", fmt::format(R"({{"0":{0},"1":{0},"2":{0}}})", round)}};
  // The second hearing comes 0.8 seconds after the first, while that result is still being played
  // out.
  for (const double gap : {0.8, 0.0}) {
    Hear(results);
    player.Wait(gap);
  }
  player.Wait(20);
  EXPECT_TRUE(player.All("BootChips/Chip").empty());
  // Counting twice would give 60 here.
  EXPECT_EQ(player.TextOf("PlayerSeat/lbl_Score"), "Score : 30");
  EXPECT_EQ(player.TextOf("OpponentSeat/lbl_Score"), "Score : -30");
  EXPECT_EQ(player.TextOf("You/lbl_ScorePoint"), "Score : 30");

  // The next match is scored again.
  rival->Close();
  RivalJoins();
  WaitForHand();
  Hear(results);
  player.Wait(20);
  // The score carries over between matches: 30 + 30.
  EXPECT_EQ(player.TextOf("PlayerSeat/lbl_Score"), "Score : 60");
}

}  // namespace
}  // namespace skarnel::test
