/*
 * Fills the picker's grid with the visible avatars and moves the selection mark on a tap. The
 * cells store the choice in the profile, and closing passes it on to the listener and the server.
 */
#include "screens/profile/avatar_screen_script.h"

#include "backend/catalogues/avatar_manager.h"
#include "foundation/profile/player_profile.h"
#include "foundation/startup/game_manager.h"

namespace skarnel {

void AvatarScreenScript::Start() {
  BindTap(m_CloseButton, this, &AvatarScreenScript::CloseButtonOnTap);
  // The cells are built once and then kept.
  if (listAvatars.empty()) DisplayAvatars();
}

void AvatarScreenScript::DisplayAvatars() {
  for (const AvatarItem& avatar : AvatarManager::AllVisibleAvatars()) {
    const Ref<AvatarItemScript> cell = Instantiate(prfb_AvatarItem, m_Grid)->Get<AvatarItemScript>();
    cell->UpdateUI(kCellSide, avatar.Image(), avatar.Name(), [this](Ref<Object> go) { OnTapCallBack(go); });
    listAvatars.push_back(cell);
  }
  m_Grid->Reposition();
}

void AvatarScreenScript::OnTapCallBack(Ref<Object> go) {
  PlayTapSound();
  for (const auto& cell : listAvatars) cell->SelecteBg->SetActive(cell->Owner() == go);
}

void AvatarScreenScript::CloseButtonOnTap() {
  PlayTapSound();
  // The listener redraws from the local profile, which the tapped cell has already changed, so it
  // need not wait for the server.
  if (_CallBAck) _CallBAck(true);
  PlayerProfile::updateRemoteAvatar();
  SetActive(false);
}

}  // namespace skarnel
