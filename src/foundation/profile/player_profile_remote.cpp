#include <algorithm>

#include <spdlog/spdlog.h>

#include "foundation/profile/player_profile.h"
#include "protocol/object.h"

namespace skarnel {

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

}  // namespace skarnel
