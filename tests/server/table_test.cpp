#include "server/rooms/table.h"

#include <gtest/gtest.h>

#include <list>

#include "server/rooms/room.h"

namespace skarnel::server {
namespace {

enum Move { kBet, kWin, kTip, kBreak, kBreakLater };

// The least game that has stakes.
class PotTable : public Table {
 public:
  explicit PotTable(TableSetup setup) : Table(std::move(setup), 3) {}

 private:
  void OnJoined(Player&) override {}
  void OnLeft(Player&) override {}
  void OnCommand(Player& player, int command, const protocol::Object& data) override {
    const auto fail = [] { throw std::logic_error("a mistake"); };
    if (command == kBet) Stake(player, data.GetInt("chips"));
    if (command == kWin) Settle({{player.Seat(), data.GetInt("chips")}});
    if (command == kTip) Charge(player, data.GetInt("chips"));
    if (command == kBreak) fail();
    if (command == kBreakLater) After(1, player, [fail](Player&) { fail(); });
  }
};

class SharedTable : public testing::Test {
 protected:
  User& Seat(int chips) {
    const std::string token = NewToken();
    Outbox& outbox = m_outboxes.emplace_back([] {}, [] {});
    m_users.push_back(std::make_shared<User>(User{services.accounts.Create({.chips = chips}, token), token, &outbox}));
    m_room.Seat(m_users.back(), static_cast<int>(m_users.size()));
    return *m_users.back();
  }
  static void Do(User& user, Move move, int chips = 0) { user.table->Command(user, move, {{"chips", chips}}); }
  int Stored(const User& user) { return services.accounts.Find(user.token)->chips; }

  Services services{.chance = Chance(1), .accounts = Accounts({})};

 private:
  static std::unique_ptr<Table> Open(TableSetup setup) { return std::make_unique<PotTable>(std::move(setup)); }

  Room m_room{{"Pot", Open, 10}, services};
  std::list<Outbox> m_outboxes;
  std::vector<std::shared_ptr<User>> m_users;
};

TEST_F(SharedTable, StakesReachTheDiskOnlyWithThePayout) {
  User& winner = Seat(100);
  User& loser = Seat(100);
  Do(winner, kBet, 60);
  Do(loser, kBet, 100);
  Do(winner, kTip, 5);
  EXPECT_THROW(Do(winner, kBet, 36), Refused);
  EXPECT_THROW(Do(winner, kBet, -1), Refused);
  EXPECT_THROW(Do(loser, kTip, 1), Refused);
  EXPECT_EQ(Stored(winner), 95);
  EXPECT_EQ(Stored(loser), 100);

  Do(winner, kWin, 160);
  EXPECT_EQ(Stored(winner), 195);
  EXPECT_EQ(winner.Chips(), 195);
  EXPECT_EQ(Stored(loser), 0);

  Do(winner, kWin, kMaxChips);
  EXPECT_EQ(Stored(winner), kMaxChips);
}

TEST_F(SharedTable, ALeaverLosesTheStakeAndThePoorGetNoSeat) {
  User& leaver = Seat(100);
  User& stayer = Seat(100);
  Do(leaver, kBet, 30);
  Do(leaver, kBreakLater);
  leaver.table->Remove(leaver);
  services.scheduler.Advance(2);
  EXPECT_EQ(Stored(leaver), 70);
  EXPECT_EQ(leaver.Chips(), 70);
  EXPECT_NE(stayer.table, nullptr);

  const User& poor = Seat(9);
  EXPECT_EQ(poor.table, nullptr);
  EXPECT_EQ(poor.outbox->Take().at(0), DismissalLine("Pot", DismissReason::kNoFunds));
}

TEST_F(SharedTable, AMistakeClosesTheTableAndCostsNobody) {
  for (const Move mistake : {kBreak, kBreakLater}) {
    User& user = Seat(100);
    Do(user, kBet, 30);
    Do(user, mistake);
    services.scheduler.Advance(2);
    EXPECT_EQ(user.table, nullptr);
    EXPECT_EQ(user.Chips(), 100);
    EXPECT_EQ(user.outbox->Take().at(0), DismissalLine("Pot", DismissReason::kTableNotAvailable));
  }
  EXPECT_EQ(services.faults, 2);
}

}  // namespace
}  // namespace skarnel::server
