#include "warclash/clash/clash_support.h"

#include <fmt/format.h>

#include "engine/render/atlas.h"
#include "engine/shared_state.h"
#include "foundation/broker/message_broker.h"
#include "foundation/config/game_config.h"
#include "foundation/connection/constant.h"
#include "foundation/profile/player_profile.h"
#include "foundation/util/util_sprites.h"

namespace skarnel::clash {

void ShowAvatar(Ref<Sprite> icon, int avatarIndex, int size) {
  const std::string name = fmt::format("UserIcon_{}", avatarIndex);
  icon->SetSprite(Shared<Atlas>().Find(name) != nullptr ? name : GameConfig::FACEBOOK_AVATAR_NAME);
  Util::SetObjectBySize(size, icon);
}

std::string ScoreText(int score) { return fmt::format("Score : {}", score); }

void PublishMatchEvent(const std::string& topic) {
  MessageBroker::Publish(topic, {{"playerId", PlayerProfile::PlayerId()}, {"roomId", Constant::HOME_CLASH}});
}

}  // namespace skarnel::clash
