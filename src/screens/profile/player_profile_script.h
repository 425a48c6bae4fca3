#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/text_input.h"
#include "engine/ui/texture.h"
#include "foundation/alert/alert_popup_script.h"
#include "screens/profile/avatar_screen_script.h"
#include "widgets/card_script.h"

namespace skarnel {

// Shows the player's balances and record, and lets them change their name and avatar.
class PlayerProfileScript final : public Component {
 public:
  Ref<AvatarScreenScript> avatarScreenScript;
  Ref<AlertPopupScript> alertPopupScript;
  Ref<Sprite> m_PlayerIcon;
  Ref<Texture> m_FacebookPicture;
  Ref<Label> lbl_PlayerName;
  Ref<Label> lbl_Chips;
  Ref<Label> lbl_Gold;
  Ref<Label> lbl_TotalHandsWin;
  Ref<Label> lbl_TotalGamesWin;
  Ref<Label> lbl_HandsWinPer;
  Ref<Label> lbl_GamesWinPer;
  Ref<Label> lbl_BestHandString;
  Ref<CardScript> m_Card1;
  Ref<CardScript> m_Card2;
  Ref<CardScript> m_Card3;
  Ref<Object> m_CloseButton;
  Ref<TextInput> InputName;
  Ref<Object> m_EditNameButton;
  Ref<Label> lbl_EditName;
  std::function<void(bool)> _CallBAck;

  // True when the picker has just closed.
  void UpdateAvtar(bool bV);
  void DrawBestHand();
  // True shows the name, false opens the editor.
  void ToggleChangeButton(bool isChange);
  void EditNameButtonOnTap();
  void UpdateName(const std::string& name);
  void PlayerIconOnTap();
  void CloseButtonOnTap();
  void OnImageLoaded(std::shared_ptr<const Picture> texture);

 private:
  void OnEnable() override;
  void Start() override;
};

}  // namespace skarnel
