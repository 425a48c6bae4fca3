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
  // What the server leaves out stays as it is stored.
  if (const auto value = source.FindText("playerId")) SetPlayerId(*value);
  if (const auto value = source.FindText("token")) SetToken(*value);
  if (const auto value = source.FindText("name")) SetPlayerName(*value);
  if (const auto value = source.FindInt("lastLogin")) SetLastLogin(*value);
  if (const auto value = source.FindInt("avatarIndex")) SetAvatarIndex(*value);
  if (const auto value = source.FindInt("pot")) SetCurrentChips(*value);
  if (const auto value = source.FindBool("isGuest")) SetIsGuest(*value);
  if (const auto value = source.FindInt("gold")) SetCurrentGolds(*value);
  if (const auto value = source.FindInt("level")) SetLevel(*value);
  // Offline games add to the two win counters as well, and the server never hears of those.
  if (const auto value = source.FindInt("totalHands")) SetTotalHandsWin(std::max(*value, totalHandsWin()));
  if (const auto value = source.FindInt("bestHand")) SetBestHand(*value);
  if (const auto value = source.FindInt("highestCard")) SetHighestCard(*value);
  if (const auto value = source.FindInt("weeklyProfit")) SetTotalGamesWin(std::max(*value, totalGamesWin()));
  if (const auto value = source.FindInt("highestChips")) SetHighestChips(*value);
  if (const auto value = source.FindInt("bestWin")) SetBestWin(*value);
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

void PlayerProfile::reloadMetaData() { SendUpdate({}, {}); }

}  // namespace skarnel
