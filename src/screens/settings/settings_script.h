#pragma once

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/switch.h"

namespace skarnel {

// The settings panel of the home screen and of the games. One of its four pages shows at a time.
class SettingsScript final : public Component {
 public:
  Ref<Object> m_SettingBG;
  Ref<Object> m_AboutBG;
  Ref<Object> m_HelpBG;
  Ref<Object> m_RateUsBG;

  Ref<Object> m_SoundButton;
  Ref<Object> m_MusicButton;
  Ref<Object> m_VibrationButton;
  Ref<Switch> SoundSlider;
  Ref<Switch> MusicSlider;
  Ref<Switch> VibrationSlider;
  Ref<Object> m_FacebookButton;
  Ref<Label> lbl_facebook;
  Ref<Object> m_FacebookConnectPopup;
  Ref<Object> m_AboutButton;
  Ref<Object> m_HelpButton;
  Ref<Object> m_SupportButton;
  Ref<Object> m_RateUsButton;
  Ref<Object> m_TutorialButton;
  Ref<Object> m_SettingCloseButton;
  Ref<Label> lbl_Version;

  Ref<ScrollView> m_AboutScrollView;
  Ref<Object> m_AboutCloseButton;
  Ref<Object> m_HelpCloseButton;
  Ref<Object> m_LaterButton;
  Ref<Object> m_RateButton;

  void FacebookButtonOnTap();
  void SoundButtonOnTap();
  void MusicButtonOnTap();
  void VibrationButtonOnTap();
  void AboutButtonOnTap();
  void HelpButtonOnTap();
  void RateUsButtonOnTap();
  void SupportButtonOnTap();
  void TutorialButtonOnTap();
  void SettingCloseButtonOnTap();
  void HideAbout();
  void HideHelp();
  void HideRateUs();
  void RateButtonOnTap();

  // The back key: closes the open page, or else the panel. Gives false when the panel is not showing.
  bool StepBack();
  // Closes the panel from whichever page, silently. It opens on its main page next time.
  void Dismiss();

  void FaceBookLableUpdate();
  void ScrollCredits();

 private:
  void Awake() override { FaceBookLableUpdate(); }
  void OnEnable() override { FaceBookLableUpdate(); }
  void Start() override;

  void BindButtons();
  void ShowPage(Ref<Object> page);
  void ShowLoginState();
};

}  // namespace skarnel
