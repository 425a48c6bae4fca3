#pragma once

#include "engine/scene/object.h"
#include "foundation/alert/alert_popup_script.h"
#include "screens/menu/menu_score_board.h"
#include "screens/settings/settings_script.h"

namespace skarnel {

// The menu of a running game. It slides in from the left whenever its object is activated.
class MenuButtonScript final : public Component {
 public:
  static constexpr Vec2 posFrom{-650, 0};
  static constexpr Vec2 posTo{-160, 0};

  Ref<Object> m_MenuBG;
  Ref<Object> m_SettingsButton;
  Ref<Object> m_CloseButton;
  Ref<Object> m_ExitLobbyButton;
  Ref<SettingsScript> settingsScript;
  Ref<AlertPopupScript> alertPopupScript;
  // Both are empty in a game that keeps no score.
  Ref<Object> m_ScoreButton;
  Ref<MenuScoreBoard> sk_ShowScoreBoardScreen;

  void ScoreButtonOnTap();
  void SettingsButtonOnTap();
  void CloseButtonOnTap();
  void GameExitLobbyButtonOnTap();
  void HowToPlayButtonOnTap();
  void StoreButtonOnTap();
  void HelpCloseButtonOnTap();

  Routine Hide(float delay);

 private:
  void OnEnable() override;
  void Start() override;
};

}  // namespace skarnel
