#pragma once

#include <string>

#include "engine/ui/sprite.h"
#include "engine/ui/texture.h"
#include "foundation/services/social_picture.h"

// An avatar is shown by one of two widgets: a sprite, or the player's social-network picture.
namespace skarnel {

inline constexpr int kSocialAvatarIndex = -1;
inline constexpr const char* kSocialAvatar = "UserIcon_-1";

// 7 for "UserIcon_7".
int AvatarIndexOf(const std::string& imageName);

// At the picture's own size. An avatar that this version has no picture of gets the neutral face.
void ShowAvatarSprite(Ref<Sprite> icon, const std::string& imageName);
// The same by number, with `size` as the longer side.
void ShowFace(Ref<Sprite> icon, int avatarIndex, int size);

// Shows the right one of the two and hides the other. A download runs on `host`, and ends with it.
void ShowAvatar(Component& host, const std::string& imageName, Ref<Sprite> icon, Ref<Texture> picture,
                PictureCallback onImageLoaded);

// A failed download leaves the widget as it is.
void ShowLoadedPicture(Ref<Texture> picture, std::shared_ptr<const Picture> texture);

}  // namespace skarnel
