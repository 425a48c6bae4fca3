/*
 * Formats the score line and publishes match events, adding the player's id and the room so that
 * callers pass the topic alone.
 */
#include "warclash/clash/clash_support.h"

#include <fmt/format.h>

#include "foundation/broker/message_broker.h"
#include "foundation/connection/constant.h"
#include "foundation/profile/player_profile.h"

namespace skarnel::clash {

std::string ScoreText(int score) { return fmt::format("Score : {}", score); }

void PublishMatchEvent(const std::string& topic) {
  MessageBroker::Publish(topic, {{"playerId", PlayerProfile::PlayerId()}, {"roomId", Constant::HOME_CLASH}});
}

}  // namespace skarnel::clash
