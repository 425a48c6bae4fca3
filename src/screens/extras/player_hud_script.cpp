/*
 * Keeps the HUD's picture up to date. Starting the component and four broker messages all lead to
 * Refresh, which requests the picture for the profile's current id. The result comes back later
 * through OnImageLoaded, which shows it and plays both tweens.
 */
#include "screens/extras/player_hud_script.h"

#include <spdlog/spdlog.h>

#include <functional>
#include <utility>

#include "engine/ui/tween.h"
#include "foundation/broker/message_broker.h"
#include "foundation/profile/player_profile.h"
#include "foundation/services/facebook_picture_downloader.h"
#include "foundation/util/util.h"

namespace skarnel {
namespace {

void Replay(Tweener& tween) {
  // Rewinding first lets every new picture play the entrance from its beginning.
  tween.ResetToBeginning();
  tween.PlayForward();
}

}  // namespace

void PlayerHudScript::Start() {
  MessageBroker::Subscribe(*this, Messages::AppFacebookConnected,
                           std::bind_front(&PlayerHudScript::OnFacebookConnected, this));
  for (const char* topic : {Messages::PlayerRegistered, Messages::AppChipsRefresh, Messages::AppGoldHudRefresh}) {
    MessageBroker::Subscribe(*this, topic, std::bind_front(&PlayerHudScript::RefreshMessageCallback, this));
  }
  Refresh();
}

// Only the latest address is remembered, so only its callback is withdrawn here.
void PlayerHudScript::OnDestroy() { FacebookPictureDownloader::RemoveCallbackForKey(m_AvatarURL); }

void PlayerHudScript::Refresh() { ShowFacebookPicture(Util::GetFBAvatarURL(PlayerProfile::FacebookId())); }

void PlayerHudScript::ShowFacebookPicture(const std::string& avatarURL) {
  spdlog::error("ShowFacebookPicture : ");
  if (avatarURL.empty()) return;
  spdlog::error("m_AvatarUR : {}", avatarURL);
  // The argument only decides whether to go on. The address fetched is built from the profile's
  // id, and is kept for OnDestroy.
  m_AvatarURL = SocialPictureUrl(PlayerProfile::FacebookId());
  spdlog::error("m_AvatarUR : {}", m_AvatarURL);
  // A handle, because a download for an earlier id is not called off when the HUD goes.
  FacebookPictureDownloader::DownloadPictureFromURL(m_AvatarURL, [self = Ref<PlayerHudScript>(this)](auto picture) {
    if (self) self->OnImageLoaded(std::move(picture));
  });
}

void PlayerHudScript::OnImageLoaded(std::shared_ptr<const Picture> texture) {
  // With no picture, the one on show stays and no entrance plays.
  if (!texture) return;
  m_FacebookPicture->SetPicture(std::move(texture));
  m_FacebookPicture->SetSize(Vec2(100));
  Replay(*m_FacebookPicture->Owner()->Get<TweenRotation>());
  Replay(*m_FacebookPicture->Owner()->Get<TweenPosition>());
}

}  // namespace skarnel
