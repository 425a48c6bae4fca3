/*
 * Creates bots as users without an outbox, seats them through Place like people, and sends the
 * superfluous ones home. Their ids count down from lastBotId, so no two bots share one.
 */
#include <algorithm>
#include <array>
#include <limits>
#include <numeric>

#include "server/rooms/table.h"

namespace skarnel::server {
namespace {

// Must stay above the number of other players at a table, or AddBot runs out of avatars. With nine
// seats, eight others leave at least eight of these.
constexpr int kBotAvatarCount = 16;
constexpr std::array kBotNames = {"Asha",  "Bruno", "Chandra", "Dalia", "Emeka", "Farah",  "Gita",  "Hugo",
                                  "Ines",  "Jai",   "Kiran",   "Leila", "Mateo", "Nisha",  "Omar",  "Priya",
                                  "Quinn", "Rohan", "Sana",    "Tariq", "Uma",   "Vikram", "Wanda", "Yusuf"};

}  // namespace

Player& Table::AddBot(int chips) {
  std::vector<std::string> names(kBotNames.begin(), kBotNames.end());
  std::vector<int> avatars(kBotAvatarCount);
  std::iota(avatars.begin(), avatars.end(), 0);
  for (const Player* player : Players()) {
    std::erase(names, player->Name());
    std::erase(avatars, player->Avatar());
  }
  int localId = 0;
  do {
    localId = Random().Index(std::numeric_limits<int>::max());
  } while (FindByLocalId(localId) != nullptr);

  auto bot = std::make_shared<User>();
  bot->account = {
      .id = --m_services.lastBotId, .name = Random().AnyOf(names), .avatar = Random().AnyOf(avatars), .chips = chips};
  return Place(std::move(bot), Random().AnyOf(FreeSeats()), localId);
}

Player& Table::AddBotInPlaceOf(const Player& leaver) {
  auto bot = std::make_shared<User>();
  bot->account = {.id = --m_services.lastBotId, .name = leaver.Name(), .avatar = leaver.Avatar(), .chips = 0};
  return Place(std::move(bot), leaver.Seat(), leaver.LocalId());
}

void Table::DismissSpareBots(int wantedPlayers) {
  for (Player* player : Players()) {
    // Counted anew for each bot, as every dismissal shrinks the table. With 7 players and 5
    // wanted, the first two bots in seat order go as spare; after that only poor ones do, which
    // can leave fewer than wanted.
    const bool isSpare = std::ssize(Players()) > wantedPlayers;
    if (player->IsBot() && (isSpare || player->Chips() < kLeastBotChips)) Dismiss(*player, DismissReason::kTableIsFull);
  }
}

}  // namespace skarnel::server
