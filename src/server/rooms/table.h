#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"
#include "protocol/object.h"
#include "protocol/wire.h"
#include "server/refused.h"
#include "server/rooms/player.h"
#include "server/services.h"

namespace skarnel::server {

// The same in every room.
inline constexpr int kReadyCommand = 600;
inline constexpr int kDismissedAction = 799;
enum class DismissReason { kNoFunds = 402, kTableIsFull = 403, kTableNotAvailable = 404 };

struct TableSetup {
  Services& services;
  std::string_view room;
  std::function<void()> onClosed;
};

// What the tables of all games share: seats, bots, messages, timers, stakes and chat. A game is a subclass, named in
// room_kinds.cpp.
//
// A table opens for its first person and closes, timers and all, when the last one has gone. If a handler throws
// anything but a refusal, the table closes too: stakes go back and everyone is dismissed.
class Table {
 public:
  virtual ~Table() = default;

  // For the room and the connections.
  bool CanSeat(int localId) const;
  bool IsClosed() const { return m_closed; }
  void Add(std::shared_ptr<User> user, int localId);
  void Remove(const User& user);
  void Command(const User& user, int command, const protocol::Object& data);
  void ChipsAdded(const User& user);
  void Chat(const User& user, const std::string& text, int toUserId);

 protected:
  Table(TableSetup setup, int seatCount);

  // Whether a newcomer may take a free seat now.
  virtual bool TakesNewcomers() const { return true; }
  // A person has sent "ready" and has been given a random free seat.
  virtual void OnJoined(Player& player) = 0;
  // Any command but "ready". Check with Require and the data's Require... getters first, and only then change things.
  virtual void OnCommand(Player& player, int command, const protocol::Object& data) = 0;
  // The seat is already empty. Whatever the player still has staked when this returns is lost.
  virtual void OnLeft(Player& player) = 0;
  // A person has bought chips or claimed the bonus.
  virtual void OnChipsAdded(Player&) {}

  // Seats (table.cpp).
  int Id() const { return m_id; }
  int SeatCount() const { return static_cast<int>(m_seats.size()); }
  // Null for an empty seat. Do not keep the pointer: players leave between any two calls.
  Player* At(int seat) const { return m_seats.at(seat).get(); }
  // In seat order, bots included.
  std::vector<Player*> Players() const;
  std::vector<int> FreeSeats() const;
  int PeopleCount() const;
  Player* FindByLocalId(int localId) const;
  int PreviousSeat(int seat) const { return (seat + SeatCount() - 1) % SeatCount(); }
  // Sends a person away with action 799, or just removes a bot. Calls OnLeft; `player` is gone afterwards.
  void Dismiss(Player& player, DismissReason reason);
  // Everyone who has less, bots included. That may close the table.
  void DismissThoseBelow(int chips);

  // Bots (table_bots.cpp). None of these calls OnJoined.
  // Takes a random free seat, with a name, avatar and local id that nobody at the table has.
  Player& AddBot(int chips = 0);
  // From OnLeft: a bot without chips goes on under the leaver's name and local id.
  Player& AddBotInPlaceOf(const Player& leaver);
  // Sends home the bots that run low on chips, and those that make the company larger than wanted.
  void DismissSpareBots(int wantedPlayers);
  // A bot goes home long before it is broke.
  static constexpr int kLeastBotChips = 5000;

  // Messages (table.cpp). Bots hear nothing.
  void Send(const Player& player, const protocol::Object& params,
            protocol::SERVER_COMMAND command = protocol::ON_SERVER_GAME_MESSAGE) const;
  void Broadcast(const protocol::Object& params, const Player* except = nullptr) const;
  // "lid", "id", "name" and "avatarIndex", for a game to add its own keys to.
  static protocol::Object Identity(const Player& player);

  // Time and chance (table.cpp).
  // The one step that the table waits for, such as the end of a turn. Setting it cancels the one before.
  void NextStep(double seconds, std::function<void()> step);
  void CancelNextStep() { m_nextStep.CancelAll(); }
  double SecondsToNextStep() const;
  // Any number of calls beside it. The second form is dropped if the player has left by then.
  void After(double seconds, std::function<void()> call);
  void After(double seconds, const Player& player, std::function<void(Player&)> call);
  double Now() const { return m_services.scheduler.Now(); }
  Chance& Random() const { return m_services.chance; }

  // Chips (table_chips.cpp). A stake is only set aside; nothing reaches the disk before Settle.
  // Refuses an amount that is negative or not covered.
  void Stake(Player& player, int chips);
  void ReturnStake(Player& player);
  // Ends a hand: takes everyone's stake and pays the given seats, all in one commit. A payout includes the stake.
  void Settle(const std::map<int, std::int64_t>& payoutBySeat);
  // Takes chips for good, outside any hand, as for a tip. Refuses as Stake does.
  void Charge(Player& player, int chips);

 private:
  Player& PlayerOf(const User& user) const;
  Player& Place(std::shared_ptr<User> user, int seat, int localId);
  void Vacate(int seat);
  void ForfeitStake(User& user);
  void SendLine(const Player& player, const std::string& line) const;
  void Guarded(const std::function<void()>& handler);
  void Abandon(const std::exception& error);
  void Close();

  Services& m_services;
  std::string_view m_room;
  std::function<void()> m_onClosed;
  int m_id;
  std::vector<std::shared_ptr<Player>> m_seats;
  Timers m_timers;
  Timers m_nextStep;
  double m_nextStepTime = 0;
  bool m_closed = false;
};

// The command's "card". Refuses anything else.
cards::Card RequireCard(const protocol::Object& data);

// The line that carries action 799.
std::string DismissalLine(std::string_view room, DismissReason reason);

}  // namespace skarnel::server
