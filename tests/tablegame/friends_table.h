#pragma once

#include <array>
#include <functional>
#include <list>
#include <string>

#include "player/player.h"
#include "protocol/table_game_commands.h"
#include "support/test_server.h"
#include "tablegame/records/table.h"

namespace skarnel::test {

using Wire = protocol::TableGameCommands;

// The player at a table of the built-in server, with four people in place of bots, so that a test decides every move.
// Seats are display seats: 0 is the player's, and the turn goes 0, 4, 3, 2, 1.
class FriendsTable {
 public:
  struct Setup {
    int serverSeat = 0;
    int chips = 100000;
    std::string name = "Ace4821";
  };
  // What a friend does in his turn. Doing nothing lets it run.
  using Habit = std::function<void(int seat)>;

  // The player has sat down, perhaps in the middle of a hand.
  explicit FriendsTable(const Setup& setup);

  TestClient& Friend(int seat) { return *m_seats.at(seat); }
  int ServerSeat(int seat) const { return (seat + m_serverSeat) % tablegame::kSeats; }
  static std::string At(int seat, const std::string& what) { return "player" + std::to_string(seat) + "/" + what; }
  // A newcomer takes the seat that a friend has left.
  void Arrive(int seat, const std::string& name);
  void Leave(int seat);

  // The table as the friends last heard of it.
  const tablegame::Table& Heard();
  int OwnLid() { return Heard().slots.at(m_serverSeat)->id; }
  // What the server has stored for the player.
  int StoredChips();

  void Call(int seat);
  void Pack(int seat);
  Habit habit;

  void Wait(double seconds);
  void WaitUntil(const std::string& description, const std::function<bool()>& condition, double seconds = 90);
  void WaitFor(const std::string& what);
  // The friends pack their way to a hand that the player is dealt into, and call from then on.
  void ReachDeal();
  // Until the buttons have come to rest.
  void ReachOwnTurn();
  void ReachTurnOf(int seat);
  // The friends, and then the player.
  void EveryoneSees();

  // As if the server had sent it.
  void Inject(const protocol::Object& params, const std::string& room = "Ostrevin150");
  protocol::Object HeardObject();

  Player player;

 private:
  server::Server& Server();
  TestClient& SitDown(const std::string& name);
  void GatherFriends();
  void Listen();
  void LetFriendsPlay();

  int m_serverSeat;
  std::list<TestClient> m_clients;
  std::array<TestClient*, tablegame::kSeats> m_seats{};
  protocol::Object m_heardObject;
  tablegame::Table m_heard;
  bool m_isTurnOpen = false;
  std::size_t m_actionsRead = 0;
  TestClient* m_listener = nullptr;
};

}  // namespace skarnel::test
