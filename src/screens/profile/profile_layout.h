#pragma once

#include "screens/profile/avatar_nick_name_script.h"
#include "screens/profile/avatar_screen_script.h"
#include "screens/profile/player_profile_script.h"

namespace skarnel {

// The two widgets that ShowAvatar chooses between.
struct AvatarWidgets {
  Ref<Sprite> icon;
  Ref<Texture> picture;
};
AvatarWidgets MakeAvatar(Ref<Object> parent, Vec2 at, float diameter);

// All three are hidden at first.
Ref<AvatarNickNameScript> MakeFirstRunScreen(Ref<Object> parent);
Ref<AvatarScreenScript> MakeAvatarPicker(Ref<Object> parent);
Ref<PlayerProfileScript> MakeProfileScreen(Ref<Object> parent, Ref<AvatarScreenScript> picker,
                                           Ref<AlertPopupScript> alert);

}  // namespace skarnel
