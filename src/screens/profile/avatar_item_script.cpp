/*
 * Fills one cell of the picker, and on a tap stores its avatar in the profile before telling the
 * picker through the callback.
 */
#include "screens/profile/avatar_item_script.h"

#include "foundation/profile/player_profile.h"
#include "screens/profile/avatar_display.h"

namespace skarnel {

void AvatarItemScript::Start() {
  BindTap(m_BG, this, [this] { BGOnTap(m_BG); });
}

void AvatarItemScript::UpdateUI(float gw, const std::string& imageName, const std::string& name, Callback callback) {
  lbl_AvatarName->SetText(name);
  boxCollider->SetRect(Rect::Centred(Vec2(0), Vec2(gw)));
  // The tile is 10 smaller than the cell, which leaves a gap between neighbours: 163 in a cell of
  // 173.
  m_BG->SetSize(Vec2(gw - 10));
  ImageName = imageName;
  _Callback = std::move(callback);
  SelecteBg->SetActive(PlayerProfile::AvatarName() == imageName);
  ShowAvatar(*this, imageName, m_AvatarIcon, m_FacebookPicture,
             std::bind_front(&AvatarItemScript::OnImageLoaded, this));
  // ShowAvatar has to run first, because it decides whether the picture is active. The social cell
  // cannot be tapped while the player is logged out.
  boxCollider->SetEnabled(imageName != kSocialAvatar || m_FacebookPicture->IsActive());
}

void AvatarItemScript::BGOnTap(Ref<Object> go) {
  PlayerProfile::SetAvatarIndex(AvatarIndexOf(ImageName));
  if (_Callback) _Callback(go);
}

void AvatarItemScript::OnImageLoaded(std::shared_ptr<const Picture> texture) {
  ShowLoadedPicture(m_FacebookPicture, std::move(texture));
}

}  // namespace skarnel
