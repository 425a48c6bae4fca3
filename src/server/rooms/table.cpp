/*
 * Seats people and bots, and passes calls from connections and timers on to the game's subclass.
 * Most of them run inside Guarded or Command, where an unexpected exception ends in Abandon:
 * stakes go back, everyone is sent away and the table closes. Remove and Dismiss both go through
 * Vacate, which closes the table once no person is left. m_nextStep holds the one step that the
 * game waits for and m_timers the calls beside it; after m_closed is set, neither takes new ones.
 */
#include "server/rooms/table.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <utility>

#include "server/plain_text.h"

namespace skarnel::server {
namespace {

constexpr std::size_t kMaxChatLength = 256;

}  // namespace

cards::Card RequireCard(const protocol::Object& data) {
  const std::optional<cards::Card> card = cards::ParseCard(data.RequireText("card"));
  Require(card.has_value(), "That is not a card");
  return *card;
}

std::string DismissalLine(std::string_view room, DismissReason reason) {
  return ExtensionLine(room, {{"action", kDismissedAction}, {"reason", reason}});
}

// m_services is declared first because the id and both timers are built from it. There are two
// Timers so that NextStep can cancel its own step and leave the After calls alone.
Table::Table(TableSetup setup, int seatCount)
    : m_services(setup.services),
      m_room(setup.room),
      m_onClosed(std::move(setup.onClosed)),
      m_id(++m_services.lastTableId),
      m_seats(seatCount),
      m_timers(m_services.scheduler),
      m_nextStep(m_services.scheduler) {}

bool Table::CanSeat(int localId) const {
  return !m_closed && TakesNewcomers() && !FreeSeats().empty() && FindByLocalId(localId) == nullptr;
}

// Expects CanSeat to have agreed, as neither the free seat nor the local id is checked here. The
// person is seated before OnJoined runs, so the game already counts him.
void Table::Add(std::shared_ptr<User> user, int localId) {
  Guarded([&] { OnJoined(Place(std::move(user), Random().AnyOf(FreeSeats()), localId)); });
}

// The user must be seated here: for anyone else PlayerOf throws, and Guarded then closes the
// table.
void Table::Remove(const User& user) {
  Guarded([&] { Vacate(PlayerOf(user).Seat()); });
}

// A refusal or a malformed message goes back to the caller and the table plays on. Other
// exceptions may have left the game half changed, so they close it.
void Table::Command(const User& user, int command, const protocol::Object& data) {
  try {
    OnCommand(PlayerOf(user), command, data);
  } catch (const Refused&) {
    throw;
  } catch (const protocol::MalformedMessage&) {
    throw;
  } catch (const std::exception& error) {
    Abandon(error);
  }
}

void Table::ChipsAdded(const User& user) {
  Guarded([&] { OnChipsAdded(PlayerOf(user)); });
}

void Table::Chat(const User& user, const std::string& text, int toUserId) {
  Require(IsPlainText(text, kMaxChatLength), "A message has 1 to 256 characters and no control character");
  const Player& sender = PlayerOf(user);
  const bool isPrivate = toUserId != 0;
  std::vector<Player*> readers = Players();
  if (isPrivate) {
    Require(std::ranges::count(readers, toUserId, &Player::Id) > 0, "That user is not at your table");
    // The sender stays among the readers and sees his own message: when 1 writes to 2 at a table
    // of 1, 2 and 3, the readers are 1 and 2.
    std::erase_if(readers, [&](const Player* player) { return player != &sender && player->Id() != toUserId; });
  }
  const protocol::Object message{{"ev", protocol::ev::kMessage},
                                 {"private", isPrivate},
                                 {"sender", sender.Id()},
                                 {"text", text},
                                 {"data", protocol::Object{{"uid", sender.LocalId()}}}};
  const std::string line = message.Dump();
  for (const Player* reader : readers) SendLine(*reader, line);
}

std::vector<Player*> Table::Players() const {
  std::vector<Player*> players;
  for (const auto& player : m_seats) {
    if (player) players.push_back(player.get());
  }
  return players;
}

std::vector<int> Table::FreeSeats() const {
  std::vector<int> seats;
  for (int seat = 0; seat < SeatCount(); ++seat) {
    if (!m_seats[seat]) seats.push_back(seat);
  }
  return seats;
}

int Table::PeopleCount() const { return static_cast<int>(std::ranges::count(Players(), false, &Player::IsBot)); }

Player* Table::FindByLocalId(int localId) const {
  for (const auto& player : m_seats) {
    if (player && player->LocalId() == localId) return player.get();
  }
  return nullptr;
}

void Table::Dismiss(Player& player, DismissReason reason) {
  SendLine(player, DismissalLine(m_room, reason));
  Vacate(player.Seat());
}

void Table::DismissThoseBelow(int chips) {
  // Players() gives a list of its own, so Dismiss can empty seats while the loop runs.
  for (Player* player : Players()) {
    if (player->Chips() < chips) Dismiss(*player, DismissReason::kNoFunds);
  }
}

void Table::Send(const Player& player, const protocol::Object& params, protocol::SERVER_COMMAND command) const {
  if (!player.IsBot()) SendLine(player, ExtensionLine(m_room, params, command));
}

void Table::Broadcast(const protocol::Object& params, const Player* except) const {
  const std::string line = ExtensionLine(m_room, params);
  for (const auto& player : m_seats) {
    if (player && player.get() != except) SendLine(*player, line);
  }
}

protocol::Object Table::Identity(const Player& player) {
  return {{"lid", player.LocalId()}, {"id", player.Id()}, {"name", player.Name()}, {"avatarIndex", player.Avatar()}};
}

void Table::NextStep(double seconds, std::function<void()> step) {
  // A handler may run on after it has closed the table, and must not start the timers again.
  if (m_closed) return;
  m_nextStep.CancelAll();
  m_nextStepTime = Now() + seconds;
  m_nextStep.After(seconds, [this, step = std::move(step)] { Guarded(step); });
}

double Table::SecondsToNextStep() const { return std::max(0.0, m_nextStepTime - Now()); }

void Table::After(double seconds, std::function<void()> call) {
  if (!m_closed) m_timers.After(seconds, [this, call = std::move(call)] { Guarded(call); });
}

void Table::After(double seconds, const Player& player, std::function<void(Player&)> call) {
  // Holds the player weakly instead of his seat number, so a bot that has taken over the seat does
  // not get a call meant for the leaver.
  After(seconds, [seated = std::weak_ptr(m_seats.at(player.Seat())), call = std::move(call)] {
    if (const std::shared_ptr<Player> stillThere = seated.lock()) call(*stillThere);
  });
}

Player& Table::PlayerOf(const User& user) const {
  for (const auto& player : m_seats) {
    if (player && player->m_user.get() == &user) return *player;
  }
  throw std::logic_error("the user is not at this table");
}

Player& Table::Place(std::shared_ptr<User> user, int seat, int localId) {
  user->table = this;
  m_seats.at(seat) = std::make_shared<Player>(std::move(user), seat, localId);
  return *m_seats[seat];
}

void Table::Vacate(int seat) {
  // The seat is emptied first so that OnLeft can put a bot in it, while `leaver` keeps the player
  // and his user alive until the end.
  const std::shared_ptr<Player> leaver = std::exchange(m_seats.at(seat), nullptr);
  User& user = *leaver->m_user;
  user.table = nullptr;
  try {
    OnLeft(*leaver);
    ForfeitStake(user);
  } catch (...) {
    // He is no longer in m_seats, where Abandon looks for stakes to return, so his is released
    // here.
    user.staked = 0;
    throw;
  }
  if (PeopleCount() == 0) Close();
}

void Table::SendLine(const Player& player, const std::string& line) const {
  if (!player.IsBot()) player.m_user->outbox->SendLine(line);
}

void Table::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    Abandon(error);
  }
}

// Empties the seats without OnLeft, so the game that has just failed is not called again and no
// stake is forfeited.
void Table::Abandon(const std::exception& error) {
  m_services.ReportFault(fmt::format("closing table {} of {}", m_id, m_room), error);
  for (auto& player : m_seats) {
    if (!player) continue;
    ReturnStake(*player);
    SendLine(*player, DismissalLine(m_room, DismissReason::kTableNotAvailable));
    player->m_user->table = nullptr;
    player.reset();
  }
  Close();
}

void Table::Close() {
  // Vacate comes here again for each bot dismissed after the last person, but m_onClosed must run
  // once.
  if (std::exchange(m_closed, true)) return;
  m_timers.CancelAll();
  m_nextStep.CancelAll();
  m_onClosed();
}

}  // namespace skarnel::server
