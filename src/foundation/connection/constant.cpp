/*
 * Reads players, tables and cards from server objects and turns the seats so that the local player
 * comes first. Parsing leaves a table in the server's seat order with turns at 0.
 * adjustPositioning() then rotates the seats and stores the shift in turns, which the other adjust
 * methods apply to scores, bets and cards; call it before them.
 */
#include "foundation/connection/constant.h"

#include <fmt/format.h>

#include <algorithm>
#include <utility>

namespace skarnel {
namespace {

using Player = Constant::Player;
using Seats = std::vector<std::optional<Player>>;

constexpr int kLastSeat = 3;

Seats ParseSeats(const protocol::Array& source) {
  Seats seats(source.Size());
  for (int i = 0; i < source.Size(); ++i) {
    // A null entry stays an empty optional, so an index here is still the seat number.
    if (!source.IsNull(i)) seats[i] = Player::parseServerObject(source.GetObject(i));
  }
  return seats;
}

template <class Predicate>
int FindSeat(const Seats& seats, Predicate matches) {
  // Empty seats are skipped before the predicate runs, so callers may dereference a seat found
  // here.
  const auto found = std::ranges::find_if(seats, [&](const auto& seat) { return seat && matches(*seat); });
  return found == seats.end() ? -1 : static_cast<int>(found - seats.begin());
}

template <class T>
std::vector<T> TurnedLeft(std::vector<T> list, int places) {
  // The remainder keeps the shift inside the list: 5 places on [a, b, c, d] is a shift of 1 and
  // gives [b, c, d, a]. An empty list must be skipped, as a remainder by 0 is undefined.
  if (!list.empty()) std::ranges::rotate(list, list.begin() + places % std::ssize(list));
  return list;
}

}  // namespace

std::optional<cards::Cards> Constant::GetCards(const protocol::Object& source, std::string_view cardKey) {
  const std::optional<std::string> text = source.FindText(cardKey);
  if (!text) return std::nullopt;
  std::optional<cards::Cards> parsed = cards::ParseCards(*text);
  // Missing text is a normal answer, but text that does not parse is an error.
  if (!parsed) throw protocol::MalformedMessage(fmt::format("{} is not a list of cards", cardKey));
  return parsed;
}

Player Constant::Player::parseServerObject(const protocol::Object& source) {
  // The names cross over: the server's "lid" becomes id, and its "id" becomes sid.
  return {.id = source.GetInt("lid"),
          .sid = source.GetInt("id"),
          .name = source.GetText("name"),
          .imageUrl = source.GetText("imageURL"),
          .avatar = source.GetInt("avatarIndex"),
          .isBot = source.GetBool("isBot"),
          .isDealer = source.GetBool("isDealer"),
          .cards = GetCards(source, "cards"),
          .isSpectator = source.GetBool("isSpectator")};
}

Constant::Table Constant::Table::parseServerObject(const protocol::Object& source) {
  return {.id = source.GetInt("id"),
          .round = source.GetInt("round"),
          .dealer = source.GetInt("dealer"),
          .roundsLimit = source.GetInt("roundsLimit"),
          .target = source.GetInt("target"),
          .pin = source.GetInt("pin"),
          .players = ParseSeats(source.GetArray("players")),
          .spectators = ParseSeats(source.GetArray("spectators")),
          .isActive = source.GetBool("active"),
          .isPrivate = source.GetBool("private")};
}

Player* Constant::Table::getPlayerById(int iID) {
  const int seat = getPlayerPosById(iID);
  return seat < 0 ? nullptr : &*players[seat];
}

const Player* Constant::Table::getPlayerById(int iID) const {
  const int seat = getPlayerPosById(iID);
  return seat < 0 ? nullptr : &*players[seat];
}

int Constant::Table::getPlayerPosById(int iID) const {
  return FindSeat(players, [&](const Player& player) { return player.id == iID; });
}

int Constant::Table::getPlayerPos(const Player& plr) const {
  return std::max(0,
                  FindSeat(players, [&](const Player& other) { return other.id == plr.id || other.sid == plr.sid; }));
}

bool Constant::Table::hasOnlyBots(int lid) const {
  // Searches for a human other than lid; empty seats do not count, so a table without players
  // gives true.
  return FindSeat(players, [&](const Player& player) { return !player.isMe(lid) && !player.isBot; }) < 0;
}

void Constant::Table::adjustPositioning(int localID) {
  // Done before the turn, while the server's first seat is still in front.
  if (!players.empty() && players.front()) players.front()->isHost = true;
  const int localSeat = getPlayerPosById(localID);
  if (localSeat <= 0) return;

  turns = localSeat;
  players = TurnedLeft(std::move(players), turns);
  if (dealer == kNoDealer) return;
  // One step down per place, wrapping from 0 to 3. With four seats and the local player in seat 2,
  // dealer 1 goes to 0 and then to 3, which is where the turn has put that player.
  for (int i = 0; i < turns; ++i) dealer = dealer > 0 ? dealer - 1 : kLastSeat;
}

Constant::Results Constant::Table::adjustResultsPositioning(Results results) const {
  for (std::vector<double>& row : results) row = TurnedLeft(std::move(row), turns);
  return results;
}

std::vector<Constant::CallBet> Constant::Table::adjustCallbetsPositioning_1(std::vector<CallBet> bets) const {
  return TurnedLeft(std::move(bets), turns);
}

cards::Cards Constant::Table::adjustCallbetsPositioning(cards::Cards seatCards) const {
  return TurnedLeft(std::move(seatCards), turns);
}

}  // namespace skarnel
