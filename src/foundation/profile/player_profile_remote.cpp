/*
 * Exchanges the profile with the server in both directions. Incoming objects are read field by
 * field into the local store by parseServerObject; outgoing changes all pass through SendUpdate,
 * which sends a single command whose entries tell the server what is meant. The outgoing methods
 * that carry the name or avatar read them from the store, so the new value must be set locally
 * before the call.
 */
#include <algorithm>

#include <spdlog/spdlog.h>

#include "foundation/connection/connector.h"
#include "foundation/profile/player_profile.h"
#include "protocol/object.h"

namespace skarnel {
namespace {

void SendUpdate(const Connector::Entries<int>& ints, const Connector::Entries<std::string>& texts) {
  Connector::Instance()->SendCommand(PlayerProfile::IN_GAME_COMMANDS::UPDATE_PROFILE, ints, texts);
}

}  // namespace

void PlayerProfile::parseServerObject(const protocol::Object& source) {
  // Everything is read first, so that a value of the wrong kind throws before anything changes.
  const auto playerId = source.FindText("playerId");
  const auto playerToken = source.FindText("token");
  const auto name = source.FindText("name");
  const auto lastLogin = source.FindInt("lastLogin");
  const auto avatarIndex = source.FindInt("avatarIndex");
  const auto pot = source.FindInt("pot");
  const auto isGuest = source.FindBool("isGuest");
  const auto gold = source.FindInt("gold");
  const auto level = source.FindInt("level");
  // The server's key differs from the local name: this value goes to totalHandsWin, and the stored
  // totalHands is not touched here.
  const auto handsWon = source.FindInt("totalHands");
  const auto bestHand = source.FindInt("bestHand");
  const auto highestCard = source.FindInt("highestCard");
  // Likewise, "weeklyProfit" ends up in totalGamesWin.
  const auto gamesWon = source.FindInt("weeklyProfit");
  const auto highestChips = source.FindInt("highestChips");
  const auto bestWin = source.FindInt("bestWin");

  // What the server leaves out stays as it is stored.
  if (playerId) SetPlayerId(*playerId);
  if (playerToken) SetToken(*playerToken);
  if (name) SetPlayerName(*name);
  if (lastLogin) SetLastLogin(*lastLogin);
  if (avatarIndex) SetAvatarIndex(*avatarIndex);
  // A zero that was sent counts as present: a pot of 0 sets the chips to 0, while a missing pot
  // keeps them.
  if (pot) SetCurrentChips(*pot);
  if (isGuest) SetIsGuest(*isGuest);
  if (gold) SetCurrentGolds(*gold);
  if (level) SetLevel(*level);
  // Offline games add to the two win counters as well, and the server never hears of those.
  if (handsWon) SetTotalHandsWin(std::max(*handsWon, totalHandsWin()));
  if (bestHand) SetBestHand(*bestHand);
  if (highestCard) SetHighestCard(*highestCard);
  // With 12 wins stored and 9 sent, 12 stays; with 15 sent, it becomes 15.
  if (gamesWon) SetTotalGamesWin(std::max(*gamesWon, totalGamesWin()));
  if (highestChips) SetHighestChips(*highestChips);
  if (bestWin) SetBestWin(*bestWin);
}

void PlayerProfile::updateRemoteAvatar() { SendUpdate({{"avatarIndex", AvatarIndex()}}, {}); }

void PlayerProfile::updateRemoteName() { SendUpdate({}, {{"name", PlayerName()}}); }

void PlayerProfile::updateRemoteChips() { SendUpdate({{"avatarIndex", AvatarIndex()}}, {{"name", PlayerName()}}); }

void PlayerProfile::updateRemotePot(int iPurchaseValue) {
  spdlog::info("updateRemotePot : {}", iPurchaseValue);
  SendUpdate({{"pot", iPurchaseValue}}, {});
}

void PlayerProfile::updateRemoteGold(int iPurchaseValue) {
  spdlog::info("updateRemoteGold : {}", iPurchaseValue);
  SendUpdate({{"gold", iPurchaseValue}}, {});
}

// The same command without entries, so it carries no value to change.
void PlayerProfile::reloadMetaData() { SendUpdate({}, {}); }

}  // namespace skarnel
