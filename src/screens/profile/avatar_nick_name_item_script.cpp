/*
 * Shows one avatar and stores it in the profile when tapped, then calls back so that the screen
 * can move the selection mark.
 */
#include "screens/profile/avatar_nick_name_item_script.h"

#include "engine/ui/touch_area.h"
#include "foundation/profile/player_profile.h"
#include "foundation/startup/game_manager.h"
#include "screens/profile/avatar_display.h"

namespace skarnel {

void AvatarNickNameItemScript::Start() {
  BindTap(m_Bg, this, [this] { BGOnTap(m_Bg); });
}

void AvatarNickNameItemScript::UpdateUI(const std::string& imageName, const std::string& /*name*/, Callback callback) {
  ShowAvatarSprite(m_AvatarIcon, imageName);
  ImageName = imageName;
  _Callback = std::move(callback);
}

void AvatarNickNameItemScript::BGOnTap(Ref<Object> go) {
  // The sound is played here because the screen's callback also runs without a tap, to mark the
  // preselected avatar.
  PlayTapSound();
  PlayerProfile::SetAvatarIndex(AvatarIndexOf(ImageName));
  if (_Callback) _Callback(go);
}

}  // namespace skarnel
