/*
 * Builds the profile message from the account and the stake in play, and sends it through the
 * user's outbox.
 */
#include "server/accounts/user.h"

#include <algorithm>
#include <limits>

namespace skarnel::server {

// The outbox is used unchecked, so this must not be called for a bot. The pot leaves out the
// running stake: 500 chips with 80 staked are shown as 420.
void User::SendProfile(protocol::HomeCommands::HANDLE action) const {
  // Converting a double that does not fit an int is undefined, so 3000000000 is first cut to
  // 2147483647.
  const double lastLogin = std::clamp<double>(account.lastLogin, 0, std::numeric_limits<int>::max());
  // Hands and games won are counted on the device, which keeps the larger figure.
  const protocol::Object profile{{"playerId", std::to_string(account.id)},
                                 {"token", token},
                                 {"name", account.name},
                                 {"lastLogin", static_cast<int>(lastLogin)},
                                 {"avatarIndex", account.avatar},
                                 {"pot", Chips()},
                                 {"isGuest", true},
                                 {"gold", account.gold},
                                 {"level", 1},
                                 {"totalHands", 0},
                                 {"bestHand", 0},
                                 {"highestCard", 0},
                                 {"weeklyProfit", 0},
                                 {"highestChips", account.highestChips},
                                 {"bestWin", account.bestWin}};
  outbox->SendLine(ExtensionLine({}, {{"action", action}, {"profile", profile}}));
}

}  // namespace skarnel::server
