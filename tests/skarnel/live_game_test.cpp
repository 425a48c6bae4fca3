#include "app/embedded_server.h"
#include "foundation/connection/connector.h"
#include "table_view.h"

namespace skarnel::test {
namespace {

// A player at a live table, and what the server really told him.
class LivePlayer {
 public:
  explicit LivePlayer(Options options, const std::string& name = "Ace4821") : player(std::move(options)) {
    player.ReachHome(name);
    const Ref<Connector> connector = Connector::Instance();
    connector->AddActionListener(connector, "TEST", Constant::LOCAL_EVENTS::ON_ROOM_EXTENSION_RESPONSE,
                                 [this](const ClientEvent& event) { m_heard.push_back(event.params); });
  }

  std::vector<protocol::Object> Heard(int action) const {
    std::vector<protocol::Object> found = m_heard;
    std::erase_if(found, [action](const protocol::Object& message) { return message.GetInt("action") != action; });
    return found;
  }

  // The scene seats that show the server's players, in the server's order.
  std::vector<int> Seating() {
    player.WaitUntil("the game to start", [&] { return !Heard(802).empty(); });
    player.Wait(0.5);
    const protocol::Array players = Heard(802).back().GetObject("table").GetArray("players");
    std::vector<int> seats;
    for (int i = 0; i < players.Size(); ++i) seats.push_back(SeatOf(players.GetObject(i)));
    return seats;
  }

  int SeatOf(const protocol::Object& someone) {
    const TableView table(player);
    for (int seat = 0; seat < 4; ++seat) {
      if (table.Name(seat) == someone.GetText("name")) return seat;
    }
    throw std::runtime_error("no seat shows " + someone.Dump());
  }

  void ExpectTheServersTrick(std::size_t index) {
    const Trick& seen = watcher.tricks.at(index);
    for (std::size_t i = 4 * index; i < 4 * index + 4; ++i) {
      const protocol::Object play = Heard(807).at(i);
      EXPECT_EQ(cards::ToText(seen.bySeat.at(SeatOf(play.GetObject("player")))), play.GetText("card"));
    }
    EXPECT_EQ(seen.collector, SeatOf(Heard(808).at(index).GetObject("player")));
    EXPECT_EQ(seen.dealer, SeatOf(Heard(803).back().GetObject("player")));
  }

  std::vector<protocol::Object> m_heard;
  Player player;
  TrickWatcher watcher{player};
};

// The server seats people at random, so this tries seeds until it gets the position.
std::unique_ptr<LivePlayer> SeatedAt(int position) {
  for (std::uint64_t seed = 1;; ++seed) {
    auto live = std::make_unique<LivePlayer>(Options{.seed = seed});
    live->player.Tap("Play Live");
    if (live->Seating().at(position) == 0) return live;
  }
}

class LiveGameFrom : public ::testing::TestWithParam<int> {};

TEST_P(LiveGameFrom, ShowsTheServersFiveRoundsAndGoesOnToTheNextGame) {
  const std::unique_ptr<LivePlayer> live = SeatedAt(GetParam());
  Player& player = live->player;
  const std::vector<int> seats = live->Seating();

  player.WaitFor("Value");
  player.Wait(1.2);
  const int dealer = live->SeatOf(live->Heard(803).back().GetObject("player"));
  EXPECT_TRUE(player.SpriteOf(fmt::format("Center_player_Card_{}/Type", dealer)).ends_with('S'));
  EXPECT_EQ(player.Find(fmt::format("Center_player_Card_{}/Card", dealer))->color, Color());

  for (int round = 1; round <= 5; ++round) {
    player.Tap("Button_2");
    player.Tap("BidScreen/OkButton");
    for (int trick = 13 * round - 13; trick < 13 * round; ++trick) {
      live->watcher.PlayUntil(trick + 1);
      live->ExpectTheServersTrick(trick);
    }
    player.WaitFor(round < 5 ? fmt::format("Round {} of 5(9)", round + 1) : "New Game(9)");
    const auto results = protocol::Json::parse(live->Heard(809).back().GetText("results"));
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(player.TextOf(fmt::format("Column{}/lbl_PlayerName", seats[i])), TableView(player).Name(seats[i]));
      EXPECT_NEAR(std::stod(TableView(player).Points(seats[i], round)), results.at(round - 1).at(i).get<double>(),
                  1e-4);
    }
    if (round == 5) player.Shot("live-final-board");
    if (round % 2 == 0) player.Tap("NextRoundButton");
  }
  player.WaitFor("Dealer Selection");
  player.WaitFor("OK(10)");
  EXPECT_EQ(TableView(player).Hand().size(), 13U);
}

INSTANTIATE_TEST_SUITE_P(EachPosition, LiveGameFrom, ::testing::Range(0, 4));

TEST(LiveGame, AnIdlePlayerIsPlayedForAndEveryReturnFromTheBackgroundEndsTheGame) {
  LivePlayer live({});
  live.player.Tap("Play Live");
  live.player.Wait(2);
  live.player.Shot("live-waiting");
  live.watcher.playsCards = false;
  for (int trick = 0; trick < 3; ++trick) {
    live.watcher.PlayUntil(trick + 1);
    live.ExpectTheServersTrick(trick);
  }
  EXPECT_EQ(TableView(live.player).Tricks(0).second, 1);
  live.player.Wait(3);
  live.player.Shot("live-trick");

  live.player.Drive().SetForeground(false);
  live.player.Drive().SetForeground(true);
  live.player.WaitFor("Connection Lost");
  live.player.Back();
  live.player.WaitFor("Play Live");
}

TEST(LiveGame, SomeoneWhoLeavesTurnsIntoABot) {
  LivePlayer live({});
  live.player.Tap("Play Live");
  server::Server& server = live.player.Drive().App().BuiltInServer()->Core();
  const server::ConnectionId other = server.Open();
  server.Feed(other, R"({"op":"login","zone":"BasicExamples","params":{"isGuest":true}})");
  server.Feed(other, R"({"op":"join","room":"Skarnel"})");
  server.Feed(other,
              R"({"op":"extension","name":"client_cmd","room":"Skarnel","params":{"cmd":600,"data":{"lid":7}}})");
  live.Seating();
  const auto dots = [&](Color color) {
    return std::ranges::count(live.player.All("iConStatus"), color, &View::Item::color);
  };
  EXPECT_EQ(dots({0, 1, 0}), 2);

  server.Close(other);
  live.player.Wait(0.5);
  EXPECT_EQ(dots({1, 0, 0}), 3);
  EXPECT_EQ(TableView(live.player).Name(0), "Ace4821");
  live.watcher.PlayUntil(1);
  live.ExpectTheServersTrick(0);
}

}  // namespace
}  // namespace skarnel::test
