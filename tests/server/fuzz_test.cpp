#include <fmt/format.h>
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <array>
#include <map>
#include <optional>
#include <set>

#include "cards/deck.h"
#include "protocol/chip_packs.h"
#include "protocol/wire.h"
#include "server/chance.h"
#include "server/rooms/room.h"
#include "support/soak.h"
#include "support/test_server.h"

namespace skarnel::server {
namespace {

using protocol::Json;
using protocol::Object;

// The command that is the heart of each game.
const std::map<std::string, int> kMoves = {
    {protocol::ROOM_SKARNEL, 602}, {protocol::ROOM_ORX, 602}, {protocol::ROOM_BET, 601}, {protocol::ROOM_CLASH, 601}};

// Makes the lines of a plausible client of any room, and spoils some of them.
class LineMaker {
 public:
  explicit LineMaker(Chance& chance) : m_chance(chance) {}

  std::string Next(const cards::Cards& seenCards, const std::string& someToken) {
    Json request = Request(seenCards, someToken).AsJson();
    const std::string intact = request.dump();
    if (m_chance.OneIn(2)) SpoilValue(request);
    std::string line = request.dump();
    if (m_chance.OneIn(150)) SpoilBytes(line);
    spoilt += line != intact;
    return line;
  }

  int spoilt = 0;

 private:
  Object Request(const cards::Cards& seenCards, const std::string& someToken) {
    const int kind = m_chance.Index(1000);
    if (kind < 2) return {{"op", "login"}, {"params", Object{{"utoken", someToken}}}};
    if (kind < 4) return {{"op", "join"}, {"room", m_chance.AnyOf(RoomKinds()).name}};
    if (kind < 5) return {{"op", "leave"}};
    if (kind < 50) return {{"op", "message"}, {"text", "hello"}, {"to", m_chance.Index(4)}};
    if (kind < 150) return Command(1600, ProfileUpdate());
    return Command(600 + m_chance.Index(m_chance.OneIn(2) ? 3 : 12), Move(seenCards));
  }

  static Object Command(int command, const Object& data) {
    return {{"op", "extension"}, {"name", "client_cmd"}, {"params", Object{{"cmd", command}, {"data", data}}}};
  }

  Object ProfileUpdate() {
    const protocol::ChipPack pack = protocol::kChipPacks[m_chance.Index(2)];
    return m_chance.AnyOf<Object>(
        {{{"pot", 1000}}, {{"pot", pack.chips}}, {{"gold", -pack.price}}, {{"name", "Ada"}}, {{"avatarIndex", 3}}});
  }

  // The keys of every game at once.
  Object Move(const cards::Cards& seenCards) {
    return {{"lid", m_chance.Index(20)},
            {"callValue", m_chance.Index(10)},
            {"card", cards::ToText(m_chance.AnyOf(seenCards))},
            {"index", m_chance.Index(7)},
            {"to", m_chance.Index(20)},
            {"accept", m_chance.Index(2)},
            {"bet", 150 << m_chance.Index(5)},
            {"betValue", 100 << m_chance.Index(10)},
            {"betProp", m_chance.AnyOf<std::string>({"red", "black", "pair"})}};
  }

  void SpoilValue(Json& json) {
    if (!json.is_object() || json.empty()) {
      json = m_chance.AnyOf(m_oddValues);
      return;
    }
    const auto member = std::next(json.begin(), m_chance.Index(static_cast<int>(json.size())));
    if (m_chance.OneIn(6)) {
      json.erase(member);
    } else if (m_chance.OneIn(6)) {
      *member = m_chance.AnyOf(m_oddValues);
    } else {
      // Mostly downwards: that is where the commands' own values are.
      SpoilValue(json.back().is_object() ? json.back() : *member);
    }
  }

  void SpoilBytes(std::string& line) {
    const int at = m_chance.Index(static_cast<int>(line.size()));
    switch (m_chance.Index(3)) {
      case 0: line.resize(at); break;
      case 1: line[at] = static_cast<char>(m_chance.Index(256)); break;
      default: line.insert(at, m_chance.Index(5000), line[at]);
    }
  }

  Chance& m_chance;
  const std::vector<Json> m_oddValues = Json::parse(
      R"([null, true, 0, -1, 5, 2147483647, -2147483648, 4294967296, 18446744073709551615, 1.5, 1e300, "", "7", "\u0000",
          "[[[[[[[[", "{\"path\":\"\",\"type\":\"X\",\"value\":-2147483648}", [], [[1]], {}])");
};

// A client that comes back whenever it is thrown out, and checks what it is told.
class Visitor {
 public:
  void Act(Server& core, LineMaker& lines, Chance& chance, const Visitor& other) {
    if (!m_client || !m_client->IsOpen() || std::exchange(m_loggedOut, false)) {
      if (m_client) m_client->Close();
      m_client.emplace(core);
      m_client->Login(chance.OneIn(10) ? "" : m_token);
      m_client->Sit(chance.AnyOf(RoomKinds()).name, chance.Index(20));
    }
    const std::string line = lines.Next(m_seenCards, other.m_token);
    const std::vector<Object> answers = m_client->SendLine(line);
    if (!answers.empty()) NoteMove(line, answers.front());
    for (const Object& event : m_client->events) Check(event);
    m_client->Forget();
  }

  // The rooms that have taken a move from it.
  std::set<std::string> playedIn;

 private:
  void NoteMove(const std::string& line, const Object& answer) {
    const auto move = kMoves.find(answer.GetText("room"));
    if (move == kMoves.end() || line.find(fmt::format(R"("cmd":{},)", move->second)) == std::string::npos) return;
    playedIn.insert(move->first);
  }

  void Check(const Object& event) {
    m_loggedOut |= event.GetText("ev") == "logout";
    const Object params = event.GetObject("params");
    if (const std::optional<Object> profile = params.FindObject("profile")) {
      m_token = profile->GetText("token");
      EXPECT_GE(profile->GetInt("pot"), 0);
      EXPECT_TRUE(profile->GetInt("gold") == 10 || profile->GetInt("gold") == 0);
    }
    for (const Object& holder : {params, params.GetObject("player")}) {
      const Json text = holder.AsJson().value("cards", Json());
      const std::optional<cards::Cards> hand =
          text.is_string() ? cards::ParseCards(text.get<std::string>()) : std::nullopt;
      if (hand && !hand->empty()) m_seenCards = *hand;
    }
  }

  std::optional<test::TestClient> m_client;
  std::string m_token;
  cards::Cards m_seenCards = cards::OrderedDeck();
  bool m_loggedOut = false;
};

TEST(Fuzz, MutatedLinesNeverFaultTheServer) {
  spdlog::set_level(spdlog::level::warn);
  test::TestServer server({.seed = test::FirstSeed()});
  Chance chance(test::FirstSeed() + 1);
  LineMaker lines(chance);
  std::array<Visitor, 8> visitors;
  for (int i = 0; lines.spoilt < test::Soak(10'000); ++i) {
    visitors[chance.Index(8)].Act(server.core, lines, chance, visitors[chance.Index(8)]);
    server.core.Advance(chance.Between(0, 0.2));
    ASSERT_FALSE(server.core.Faults() > 0 || HasFailure())
        << "at line " << i << " of SKARNEL_SEED=" << test::FirstSeed();
  }
  // Or the lines never got past the door.
  std::set<std::string> playedIn;
  for (Visitor& visitor : visitors) playedIn.merge(visitor.playedIn);
  EXPECT_EQ(playedIn.size(), RoomKinds().size()) << testing::PrintToString(playedIn);
  fmt::print("{} mutated lines\n", lines.spoilt);
  spdlog::set_level(spdlog::level::info);
}

}  // namespace
}  // namespace skarnel::server
