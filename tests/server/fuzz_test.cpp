#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <array>
#include <optional>

#include "cards/deck.h"
#include "protocol/chip_packs.h"
#include "server/chance.h"
#include "server/rooms/room.h"
#include "support/soak.h"
#include "support/test_server.h"

namespace skarnel::server {
namespace {

using protocol::Json;
using protocol::Object;

// Makes the lines of a plausible client of any room, and spoils some of them.
class LineMaker {
 public:
  explicit LineMaker(Chance& chance) : m_chance(chance) {}

  std::string Next(const cards::Cards& seenCards, const std::string& someToken) {
    Json request = Request(seenCards, someToken).AsJson();
    if (m_chance.OneIn(3)) SpoilValue(request);
    std::string line = request.dump();
    if (m_chance.OneIn(150)) SpoilBytes(line);
    return line;
  }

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
    m_client->SendLine(lines.Next(m_seenCards, other.m_token));
    for (const Object& event : m_client->events) Check(event);
    m_client->Forget();
  }

  int cardsPlayed = 0;

 private:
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
    cardsPlayed += event.GetText("room") == "Skarnel" && params.GetInt("action") == 807;
  }

  std::optional<test::TestClient> m_client;
  std::string m_token;
  cards::Cards m_seenCards = cards::OrderedDeck();
  bool m_loggedOut = false;
};

TEST(Fuzz, MutatedLinesNeverFaultTheServer) {
  spdlog::set_level(spdlog::level::warn);
  test::TestServer server({.seed = 11});
  Chance chance(12);
  LineMaker lines(chance);
  std::array<Visitor, 8> visitors;
  for (int i = 0; i < test::Soak(20'000); ++i) {
    visitors[chance.Index(8)].Act(server.core, lines, chance, visitors[chance.Index(8)]);
    server.core.Advance(chance.Between(0, 0.2));
    ASSERT_FALSE(server.core.Faults() > 0 || HasFailure()) << "at line " << i;
  }
  // Or the lines never got past the door.
  EXPECT_TRUE(std::ranges::any_of(visitors, &Visitor::cardsPlayed));
  spdlog::set_level(spdlog::level::info);
}

}  // namespace
}  // namespace skarnel::server
