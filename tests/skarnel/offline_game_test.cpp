/*
 * Plays offline games through the screen and checks the board, the published events, the profile
 * counters and the analytics log against each other. The fixture goes home, starts listening for
 * events and opens a game; its helpers then bid, wait for a turn or let a TrickWatcher play a
 * whole round. Expected scores are worked out from the tricks and bids read off the seats, so the
 * board is checked against what happened on the table. The tutorial and banner tests make their
 * own Player, because they start in another way or with other settings.
 */
#include <array>
#include <filesystem>
#include <fstream>
#include <set>

#include "cards/scoring.h"
#include "foundation/broker/message_broker.h"
#include "foundation/profile/player_profile.h"
#include "platform/services/analytics_sink.h"
#include "support/temp_dir.h"
#include "table_view.h"

namespace skarnel::test {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::StartsWith;

class OfflineGame : public ::testing::Test {
 protected:
  // The subscription stands between reaching home and opening the game, so the events of the
  // game's very start are caught too.
  OfflineGame() {
    player.ReachHome();
    // An entry is the topic, a space and the parameters as JSON, such as //NewGameStart
    // {"gcount":"2"}; the tests compare these strings as text.
    MessageBroker::Subscribe("//", [this](const std::string& topic, const Json& parameters) {
      events.push_back(topic + " " + parameters.dump());
    });
    player.Tap("Play Now");
  }

  void Bid(int number) {
    player.Tap(fmt::format("Button_{}", number));
    player.Shot("skarnel-bid");
    player.Tap("BidScreen/OkButton");
  }

  // A turn shows by at least one hand card that can be tapped. The table is looked at again after
  // the extra 0.6 seconds, so the positions returned are the later ones.
  std::vector<TableView::HandCard> WaitForTurn() {
    player.WaitUntil("my turn", [&] { return !TableView(player).Offered().empty(); });
    player.Wait(0.6);
    return TableView(player).Offered();
  }

  // In tenths of a point, by scene seat.
  std::array<int, 4> PlayRound(int round) {
    Bid(2);
    // The watcher counts tricks over the whole game, so round 3 is over at 39 and not at 13.
    watcher.PlayUntil(13 * round);
    std::array<int, 4> tenths{};
    for (int seat = 0; seat < 4; ++seat) {
      const auto [won, bid] = TableView(player).Tricks(seat);
      // A bid of 2 with 4 tricks won gives 10 * 2 + 4 - 2 = 22 tenths, or 2.2 points; with 1 trick
      // won it gives -20 tenths, or -2 points.
      tenths.at(seat) = won >= bid ? 10 * bid + won - bid : -10 * bid;
    }
    return tenths;
  }

  // Sums stay in whole tenths and are divided only here, so no rounding error builds up over five
  // rounds.
  static std::string Points(int tenths) { return fmt::format("{}", tenths / 10.0); }

  // "name PP" for each event of a game that the analytics service has logged.
  std::vector<std::string> LoggedGameEvents() const {
    std::ifstream file(player.DataDir() / platform::FileAnalyticsSink::kFileName);
    std::vector<std::string> logged;
    for (std::string line; std::getline(file, line);) {
      const Json entry = Json::parse(line);
      const std::string name = entry.at("event");
      // The log holds one JSON object on each line. Other events are passed over, and an entry
      // without PP still counts, with nothing after its name.
      if (name.starts_with("Round") || name.starts_with("NewGame")) {
        logged.push_back(name + " " + entry.at("params").value("PP", ""));
      }
    }
    return logged;
  }

  // Declared before the player and so destroyed after it: the subscriber appends to this list,
  // which must still exist while the player shuts down.
  std::vector<std::string> events;
  Player player;
  TrickWatcher watcher{player};
};

// The tutorial talks about the player's own seat and hand, the bids, the cards on the table and the bid screen.
std::vector<std::string> HiddenByTheTutorial(const View& view) {
  const std::vector<View::Item> popup = Matching(view, "TutorialPopup");
  if (popup.empty()) return {};
  // The walk starts at the item's own object, so a kept object counts as well as everything
  // beneath it.
  const auto isBelow = [](const View::Item& item, auto isKept) {
    for (Ref<Object> above = item.object; above; above = above->Parent()) {
      if (isKept(above->Name())) return true;
    }
    return false;
  };
  const auto isKept = [](std::string_view name) {
    return name == "Seat0" || name == "BidScreen" || name == "lbl_HandBg" || name == "BidBg" ||
           name.starts_with("Center_player_Card_");
  };
  std::vector<std::string> hidden;
  for (const View::Item& item : view.items) {
    // Kept items that share some area with the popup are reported by name, so a failing test tells
    // what was covered.
    if (isBelow(item, isKept) && !item.box.Intersection(popup.back().box).IsEmpty()) hidden.push_back(item.name);
  }
  return hidden;
}

TEST_F(OfflineGame, RunsThroughFiveRoundsToARankedBoardAndIntoANewGame) {
  player.WaitFor("Finding Players...");
  player.Wait(1);
  player.Shot("skarnel-search");
  player.WaitFor("Value");
  player.Wait(1.2);
  player.Shot("skarnel-dealer");
  player.WaitUntil("the deal", [&] { return TableView(player).Hand().size() > 8; });
  player.Shot("skarnel-deal");

  std::array<int, 4> totals{};
  std::vector<std::string> logged;
  for (int round = 1; round <= 5; ++round) {
    // Built before the round is played, because the Started and BidComplete events carry the
    // totals from before it. With 2.2 points for seat 0 and 3.1 for the best seat it reads
    // "score":"2.2","hiscore":"3.1"} with the closing brace included.
    const std::string before =
        fmt::format(R"("score":"{}","hiscore":"{}"}})", Points(totals[0]), Points(std::ranges::max(totals)));
    const std::array<int, 4> tenths = PlayRound(round);
    // The board is read only once the caption names the next round, or New Game is offered after
    // the fifth.
    player.WaitFor(round < 5 ? fmt::format("Round {} of 5", round + 1) : "New Game");
    for (int seat = 0; seat < 4; ++seat) {
      totals.at(seat) += tenths.at(seat);
      EXPECT_EQ(TableView(player).Points(seat, round), Points(tenths.at(seat)));
      EXPECT_EQ(player.TextOf(fmt::format("Column{}/lbl_Total_Point", seat)), Points(totals.at(seat)));
    }
    EXPECT_THAT(events, Contains(fmt::format("//Round{}_Started {{{}", round, before)));
    EXPECT_THAT(events, Contains(fmt::format(R"(//Round{}_BidComplete {{"bid":"2",{})", round, before)));
    // The Started and BidComplete entries are matched whole, the End entry only up to its round
    // points.
    EXPECT_THAT(events,
                Contains(StartsWith(fmt::format(R"(//Round{}_End {{"rpoint":"{}")", round, Points(tenths[0])))));
    for (const char* moment : {"Started score:", "BidComplete bid:2;", "End rpoint:"}) {
      logged.push_back(fmt::format("Round{}_{}", round, moment));
    }
    // Integer division gives 0 for rounds 1 to 4 and 1 for round 5: a game counts once it is
    // finished, not when it starts.
    EXPECT_EQ(PlayerProfile::totalGames(), round / 5);
    if (round == 2) player.Shot("skarnel-board");
    if (round < 5) player.Tap("NextRoundButton");
  }

  player.Wait(2);
  player.Shot("skarnel-final-board");
  std::array<int, 4> byRank{};
  std::set<std::string> names;
  for (int seat = 0; seat < 4; ++seat) {
    // The last character of the sprite's name is the rank, so Rank_1 puts the seat's total at
    // index 0. The totals must then never rise from one rank to the next; equal ones pass.
    byRank.at(player.SpriteOf(fmt::format("Column{}/Rank", seat)).back() - '1') = totals.at(seat);
    names.insert(TableView(player).Name(seat));
  }
  EXPECT_TRUE(std::ranges::is_sorted(byRank, std::greater()));
  EXPECT_EQ(names.size(), 4U);
  EXPECT_EQ(PlayerProfile::totalGamesWin(), player.SpriteOf("Column0/Rank") == "Rank_1" ? 1 : 0);
  // Five rounds of 13 tricks.
  EXPECT_EQ(PlayerProfile::totalHands(), 65);
  EXPECT_EQ(PlayerProfile::totalHandsWin(), std::ranges::count(watcher.tricks, 0, &Trick::collector));

  for (std::size_t i = 0; i < watcher.tricks.size(); ++i) {
    const Trick& trick = watcher.tricks[i];
    // An assertion and not an expectation, since the winner below is worked out from these four
    // cards.
    ASSERT_EQ(trick.inOrder.size(), 4U);
    // TrickWinner gives a place in the order of play, which is turned into a seat: leader 3 and
    // place 2 give (3 + 2) % 4 = seat 1.
    EXPECT_EQ(trick.collector, (trick.leader + cards::TrickWinner(trick.inOrder)) % 4);
    // The seat after the dealer leads the first trick of a round, and the collector of the
    // previous trick leads each other one.
    EXPECT_EQ(trick.leader, i % 13 == 0 ? (trick.dealer + 1) % 4 : watcher.tricks[i - 1].collector);
    // The deal moves one seat on every 13 tricks: trick 26 opens round 3, two seats on from the
    // first dealer.
    EXPECT_EQ(trick.dealer, (watcher.tricks[0].dealer + i / 13) % 4);
  }

  player.Tap("New Game");
  player.WaitFor("Dealer Selection");
  EXPECT_EQ(player.TextOf("lbl_Round"), "Round : 1");
  EXPECT_EQ(events.back(), R"(//NewGameStart {"gcount":"2"})");
  logged.emplace_back("NewGameStart gcount:2;");
  const std::vector<std::string> sent = LoggedGameEvents();
  // Three events for each of five rounds and one for the new game make 16. The sizes must agree
  // exactly, so an extra Round or NewGame entry fails here, and the loop below stays within both
  // lists.
  ASSERT_EQ(sent.size(), logged.size());
  for (std::size_t i = 0; i < sent.size(); ++i) EXPECT_THAT(sent[i], StartsWith(logged[i]));
}

TEST_F(OfflineGame, OnlyALegalCardPlaysByTapOrByAHighEnoughDrag) {
  Bid(1);
  std::vector<TableView::HandCard> offered = WaitForTurn();
  // Plays on until the hand holds a card that is not offered; otherwise there would be no illegal
  // card to try.
  while (offered.size() == TableView(player).Hand().size()) {
    player.Drive().Tap(*offered.front().tap);
    offered = WaitForTurn();
  }
  player.Shot("skarnel-turn");
  const std::vector<TableView::HandCard> hand = TableView(player).Hand();
  // Drag lengths are given in units of which the seat's icon is 150 wide: an icon 300 pixels wide
  // makes a unit 2 pixels.
  const float unit = player.Find("Seat0/PlayeriCon")->box.Size().x / 150;
  // Upward is positive in units but negative in pixels, hence the minus.
  const auto drag = [&](Vec2 from, Vec2 units) { player.Drive().Drag(from, from + units * Vec2(unit, -unit)); };

  const auto illegal = std::ranges::find_if(hand, [](const auto& held) { return !held.tap; });
  const Vec2 onIllegal = illegal->centre + Vec2(-36, -40) * unit;
  player.Drive().Tap(onIllegal);
  drag(onIllegal, {0, 140});
  // None of these may play the card: 85 up is too low, 100 up with 200 sideways shows that height
  // alone is not enough, and the last goes down.
  for (const Vec2 way : {Vec2(0, 85), Vec2(200, 100), Vec2(0, -80)}) drag(*offered.front().tap, way);
  EXPECT_EQ(TableView(player).Played(0), std::nullopt);
  // The first offered card must be back where it was, or the last drag would start beside it.
  EXPECT_EQ(TableView(player).Offered().front().centre, offered.front().centre);

  drag(*offered.front().tap, {0, 95});
  EXPECT_EQ(TableView(player).Played(0), offered.front().card);
}

TEST_F(OfflineGame, AnIdlePlayersCardIsPlayedAfterTenSeconds) {
  player.Tap("Hint");
  player.Back();
  const std::vector<TableView::HandCard> offered = WaitForTurn();
  // WaitForTurn has already used 0.6 seconds of the turn, so this looks at about 9.6 seconds and
  // the next check at about 10.2, on either side of the limit.
  player.Wait(9);
  EXPECT_EQ(TableView(player).Played(0), std::nullopt);
  player.Wait(0.6);
  // The card must be one of those that were offered, so the automatic play keeps to the rules as
  // well.
  EXPECT_EQ(std::ranges::count(offered, TableView(player).Played(0), &TableView::HandCard::card), 1);
}

TEST_F(OfflineGame, CanBeLeftAtAnyMomentOfARound) {
  // No button leads out before the first lead, so those moments are cut short by quitting.
  for (const double seconds : {1.0, 6.2, 7.5, 9.7, 13.0, 15.5, 16.6}) {
    player.Wait(seconds);
    player.Restart();
    player.Tap("Play Now");
  }
  // These delays count from the player's bid, those above from Play Now. Each pass ends by opening
  // a new game, which the next one needs.
  for (const double seconds : {0.1, 3.0, 5.5, 9.0, 13.5, 16.0, 17.0, 18.0, 19.0, 20.0, 21.0, 22.0}) {
    Bid(1);
    player.Wait(seconds);
    player.Back();
    player.Tap("ExitLobbyButton");
    player.Tap("Yes");
    player.Tap("Play Now");
  }
}

TEST(Tutorial, TellsItsStoryInOrderAndGoesOnAsAnOrdinaryGame) {
  Player player;
  player.ReachHome();
  player.Tap("SettingButton");
  player.Tap("TutorialButton");

  // The player's count of hands that a message speaks of, by how it begins.
  const std::pair<std::string_view, int> counted[] = {
      {"Wow!", 1}, {"You have made 2", 2}, {"You have made 3", 3}, {"Awesome.", 4}};
  std::vector<std::string> told;
  // PlayUntil calls this before each glance, so a message is read and answered before the watcher
  // taps a card.
  const auto listen = [&] {
    const std::optional<View::Item> popup = player.Find("TutorialPopup");
    const std::string text = player.TextOf("lbl_TutorialMsg");
    // The same message is seen on many glances while it stays up; only a change of text is
    // recorded.
    if (!popup || (!told.empty() && told.back() == text)) return;
    told.push_back(text);
    for (const auto& [start, hands] : counted) {
      if (text.starts_with(start)) {
        EXPECT_EQ(TableView(player).Tricks(0), std::pair(hands, 3)) << text;
      }
    }
    player.Wait(0.6);
    player.Shot(fmt::format("tutorial-{:02}", told.size() - 1));
    EXPECT_THAT(HiddenByTheTutorial(player.Drive().Look()), IsEmpty()) << text;
    // With no more than one card on offer, the watcher's habit of playing the first offered card
    // follows the tutorial's script.
    EXPECT_LE(TableView(player).Offered().size(), 1U);
    if (player.Sees("NextButton")) player.Tap("NextButton");
    if (!player.Sees("BidScreen/OkButton")) return;
    // Button 5 is pressed on purpose: the bid must stay at the 3 that the tutorial asks for.
    player.Tap("Button_5");
    EXPECT_EQ(player.TextOf("lbl_BitMSG"), "You choose : 3");
    player.Tap("BidScreen/OkButton");
  };
  TrickWatcher watcher(player);
  // One trick more than the seven compared below, which leaves time for the closing message.
  watcher.PlayUntil(8, listen);

  EXPECT_THAT(told, ElementsAre(StartsWith("Welcome"), StartsWith("Finding"), StartsWith("Dealer Selection"),
                                StartsWith("The player who"), StartsWith("Let’s begin"), StartsWith("Each player"),
                                StartsWith("Lets bid 3"), StartsWith("The players who"), StartsWith("You've to throw"),
                                StartsWith("The player with"), StartsWith("If you've"), StartsWith("Wow!"),
                                StartsWith("It's your turn"), StartsWith("You have made 2"), StartsWith("Lets throw 6"),
                                StartsWith("Spade is"), "Trump Wins", StartsWith("You have made 3"),
                                StartsWith("Throw A-Spade"), StartsWith("Awesome."), StartsWith("You are good")));
  std::vector<std::string> played;
  for (int i = 0; i < 7; ++i) {
    const Trick& trick = watcher.tricks.at(i);
    played.push_back(
        fmt::format("{} to {}", cards::ToNames({trick.bySeat.begin(), trick.bySeat.end()}), trick.collector));
  }
  // Cards stand in seat order, not in the order of play. In "3S 4C KC JC to 0" the three of spades
  // takes a trick of clubs, as spades are trumps; seat 0 collects four of the seven.
  EXPECT_THAT(played, ElementsAre("2H 7H AH 4H to 2", "KH 9H 8H 6H to 0", "AC 3C 2C 5C to 0", "6C 8C QC 10C to 2",
                                  "3S 4C KC JC to 0", "5H JH KS 10H to 2", "AS 6D 7C QS to 0"));
  // From here on nobody taps a card, so the round can only end if the game plays the idle player's
  // cards, as it does in an ordinary game.
  watcher.playsCards = false;
  watcher.PlayUntil(13);
  player.WaitFor("Round 2 of 5");
}

TEST(SkarnelTable, KeepsABandForATopBannerOnlyWhileOneShows) {
  std::array<float, 2> seatBelowTop{};
  std::array<float, 2> captionBelowTop{};
  for (const bool hasAds : {false, true}) {
    SCOPED_TRACE(hasAds);
    const TempDir folder;
    const std::filesystem::path settings = folder.Path() / "settings.json";
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before the player is made.
    std::ofstream(settings) << (hasAds ? R"({"ads": {"topBannerUnit": "a", "bottomBannerUnit": "b"}})" : "{}");
    Player player({.settingsFile = settings});
    player.ReachHome();
    player.Tap("Play Now");
    player.WaitFor("Dealer Selection");
    // The banner's lower edge, as y grows downwards; without a banner, distances count from the
    // top of the screen.
    const float top = hasAds ? player.WaitFor("TopBanner/Picture").box.max.y : 0;
    const Rect seat = player.WaitFor("Seat2/PlayeriCon").box;
    const float unit = seat.Size().x / 106;
    seatBelowTop.at(hasAds) = (seat.min.y - top) / unit;
    captionBelowTop.at(hasAds) = (player.WaitFor("lbl_RoundBg").box.min.y - top) / unit;
    player.Shot(hasAds ? "skarnel-banner" : "skarnel-no-banner");
  }
  EXPECT_LT(seatBelowTop[0], 50);
  // The distance is already taken from the banner's edge, so the 95 units are room kept in
  // addition to the banner: a seat 40 below the top without ads would be about 135 below the
  // banner.
  EXPECT_NEAR(seatBelowTop[1] - seatBelowTop[0], 95, 1);
  EXPECT_NEAR(captionBelowTop[1] - captionBelowTop[0], 80, 1);
}

TEST(Tutorial, CanBeLeftAndTheNextGameIsAnOrdinaryOne) {
  Player player;
  player.ReachHome();
  player.Tap("SettingButton");
  player.Tap("TutorialButton");
  player.WaitFor("NextButton");
  player.Back();
  player.Wait(0.3);
  player.Shot("tutorial-exit");
  // The first answer stays in the tutorial, which the second Back and the Yes then leave.
  player.Tap("No");
  player.Back();
  player.Tap("Yes");
  player.Tap("Play Now");
  player.WaitFor("Make your bid");
  EXPECT_FALSE(player.Sees("TutorialPopup"));
}

}  // namespace
}  // namespace skarnel::test
