/*
 * Turns avatar names into pictures on screen. ShowAvatar picks between the sprite and the
 * downloaded picture, and the caller's callback passes the download on to ShowLoadedPicture.
 */
#include "screens/profile/avatar_display.h"

#include <spdlog/spdlog.h>

#include "engine/render/atlas.h"
#include "engine/shared_state.h"
#include "foundation/profile/player_profile.h"
#include "foundation/services/facebook_sdk.h"
#include "foundation/util/util_sprites.h"

namespace skarnel {

// "UserIcon_-1" gives -1. Without an underscore the whole text is parsed, since npos + 1 wraps to
// 0, and text that does not start with a number makes stoi throw.
int AvatarIndexOf(const std::string& imageName) { return std::stoi(imageName.substr(imageName.find('_') + 1)); }

void ShowAvatarSprite(Ref<Sprite> icon, const std::string& imageName) {
  icon->SetSprite(Shared<Atlas>().Find(imageName) != nullptr ? imageName : kSocialAvatar);
  icon->SetSize(icon->NaturalSize());
}

void ShowFace(Ref<Sprite> icon, int avatarIndex, int size) {
  ShowAvatarSprite(icon, "UserIcon_" + std::to_string(avatarIndex));
  Util::SetObjectBySize(size, icon);
}

void ShowAvatar(Component& host, const std::string& imageName, Ref<Sprite> icon, Ref<Texture> picture,
                PictureCallback onImageLoaded) {
  // A player who chose the social picture but is not logged in gets the sprite instead, and then
  // the callback is not called.
  const bool isSocial = imageName == kSocialAvatar && FacebookSDK::Instance().IsLoggedIn();
  icon->SetActive(!isSocial);
  picture->SetActive(isSocial);
  if (!isSocial) return ShowAvatarSprite(icon, imageName);

  const std::string url = SocialPictureUrl(PlayerProfile::FacebookId());
  spdlog::info("avatarURL : {}", url);
  spdlog::info("PlayerProfile.AvatarName : {}", PlayerProfile::AvatarName());
  host.StartRoutine(fetchImageAtUrl(url, std::move(onImageLoaded)));
}

void ShowLoadedPicture(Ref<Texture> picture, std::shared_ptr<const Picture> texture) {
  spdlog::info("OnImageLoaded ");
  if (!texture) return;
  picture->SetPicture(std::move(texture));
  picture->SetSize(Vec2(100));
}

}  // namespace skarnel
