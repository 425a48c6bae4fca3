/*
 * Builds the whole settings panel in code: the main page, the about, help and rating pages, and
 * the Facebook popup. Each builder stores the widgets it makes in the script's public fields,
 * which SettingsScript::Start later binds and fills. A widget that is built but not stored there
 * cannot be reached by the script, and a field left unset would be used by BindButtons all the
 * same.
 */
#include "screens/settings/settings_layout.h"

#include <tuple>

#include "screens/settings/facebook_connect_popup_script.h"
#include "screens/settings/reading_pages_layout.h"
#include "widgets/popup_layout.h"

namespace skarnel {
namespace {

// The whole row takes the tap.
std::pair<Ref<Object>, Ref<Switch>> MakeSwitchRow(Ref<Object> page, const std::string& name, std::string icon,
                                                  float y) {
  // The row object is returned with its switch so that one std::tie can fill both fields: the row
  // is what gets bound to the tap, while the switch shows the setting.
  const Ref<Object> row = MakeTappable(MakeSprite(page, name + "Button", "rounded", {0, y}, {540, 88}, theme::kRow));
  MakeSprite(row, "Icon", std::move(icon), {-222, 0}, Vec2(44), theme::kGold);
  MakeLabel(row, "Label", name, theme::Aligned(Align::kLeft, theme::Body(32)), {-30, 0}, {300, 60});
  return {row, MakeSwitch(row, name + "Slider", {192, 0})};
}

void MakeSettingsPage(Ref<SettingsScript> settings) {
  const Ref<Sprite> page = MakeFrame(settings, "SettingBG", {620, 880}, "Settings");
  settings->m_SettingBG = page;
  settings->m_SettingCloseButton = MakeCloseButton(page, "SettingCloseButton");
  // The three rows are 102 apart and 88 high, so 14 is left between neighbours.
  std::tie(settings->m_SoundButton, settings->SoundSlider) = MakeSwitchRow(page, "Sound", "icon_sound", 272);
  std::tie(settings->m_MusicButton, settings->MusicSlider) = MakeSwitchRow(page, "Music", "icon_music", 170);
  std::tie(settings->m_VibrationButton, settings->VibrationSlider) =
      MakeSwitchRow(page, "Vibration", "icon_vibration", 68);

  // Places a button in a grid of two columns and three rows. Side is -1 for left or 1 for right,
  // giving x of -139 or 139; rows 0, 1 and 2 give y of -62, -168 and -274. With buttons of 262 by
  // 88, the gaps are 16 across and 18 down.
  const auto button = [&page](std::string name, std::string caption, float side, float row) {
    return MakeButton(page, std::move(name), std::move(caption), ButtonLook::kDark, {139 * side, -62 - 106 * row},
                      {262, 88});
  };
  settings->m_TutorialButton = button("TutorialButton", "Tutorial", -1, 0);
  settings->m_HelpButton = button("HelpButton", "Help", 1, 0);
  settings->m_AboutButton = button("AboutButton", "About", -1, 1);
  settings->m_SupportButton = button("SupportButton", "Support", 1, 1);
  settings->m_RateUsButton = button("RateUsButton", "Rate Us", -1, 2);
  // The caption stays empty here because it depends on the login; SettingsScript writes it through
  // lbl_facebook.
  settings->m_FacebookButton = button("FacebookButton", "", 1, 2);
  settings->lbl_facebook = settings->m_FacebookButton->GetInChildren<Label>();
  settings->lbl_Version = MakeLabel(page, "lbl_Version", "", theme::Body(24, theme::kMuted), {0, -376}, {400, 40});
}

void MakeRateUsPage(Ref<SettingsScript> settings) {
  const Ref<Sprite> page = MakeFrame(settings, "RateUsBG", {620, 540}, "Enjoying Skarnel?");
  page->SetActive(false);
  settings->m_RateUsBG = page;
  // Sets five stars in a shallow arch. For places -2 to 2, x runs from -200 to 200, y is 80, 95,
  // 100, 95, 80, and the rotation goes from 14 to -14, so the outer stars tilt most.
  for (const float place : {-2.f, -1.f, 0.f, 1.f, 2.f}) {
    MakeSprite(page, "Star", "rate_star", {place * 100, 100 - place * place * 5})->Owner()->SetRotation(-place * 7);
  }
  MakeLabel(page, "Message", "A rating takes a moment, and helps other players find our table.",
            theme::Wrapped(theme::Body(30)), {0, -38}, {500, 110});
  settings->m_LaterButton = MakeButton(page, "LaterButton", "Later", ButtonLook::kDark, {-137, -180}, {254, 88});
  settings->m_RateButton = MakeButton(page, "RateButton", "Rate", ButtonLook::kGold, {137, -180}, {254, 88});
}

Ref<Object> MakeConnectPopup(Ref<Object> parent) {
  const Popup popup = MakePopup(parent, "FacebookConnectPopup", 10, {620, 600}, "Play as yourself");
  const Ref<FacebookConnectPopupScript> script = popup.root->Add<FacebookConnectPopupScript>();
  script->m_ViaScene = "Settings";
  MakeSprite(popup.frame, "Friend", "UserIcon_1", {-128, 92}, Vec2(120));
  MakeSprite(popup.frame, "Friend", "UserIcon_7", {128, 92}, Vec2(120));
  MakeSprite(popup.frame, "You", "UserIcon_-1", {0, 100});
  script->m_Message =
      MakeLabel(popup.frame, "Message", FacebookConnectPopupScript::kInvitation, theme::Body(30), {0, -60}, {540, 110});

  // The loading message, Connect and Awesome share one place and size, so no more than one of them
  // should be active at a time. At first that is Connect.
  const Vec2 place(0, -200);
  const Vec2 size(360, 96);
  script->m_LoadingMessage = MakeLabel(popup.frame, "LoadingMessage", "", theme::Heavy(32, theme::kGold), place, size);
  script->m_LoadingMessage->SetActive(false);
  script->m_ConnectButton = MakeButton(popup.frame, "ConnectButton", "Connect", ButtonLook::kGold, place, size);
  script->m_AwesomeButton = MakeButton(popup.frame, "AwesomeButton", "Awesome", ButtonLook::kGreen, place, size);
  script->m_AwesomeButton->SetActive(false);
  script->m_CloseButton = MakeCloseButton(popup.frame);
  return popup.root;
}

}  // namespace

Ref<SettingsScript> MakeSettingsPanel(Ref<Object> parent) {
  const Ref<Object> root = MakePanel(parent, "SettingsPanel", theme::kScreenOrder);
  // Awake and OnEnable in SettingsScript write to lbl_facebook, which is not set until
  // MakeSettingsPage has run. The panel must therefore stay inactive while it is being built.
  root->SetActive(false);
  MakeOverlay(root);
  const Ref<SettingsScript> settings = root->Add<SettingsScript>();
  MakeSettingsPage(settings);
  MakeAboutPage(settings);
  MakeHelpPage(settings);
  MakeRateUsPage(settings);
  settings->m_FacebookConnectPopup = MakeConnectPopup(root);
  return settings;
}

}  // namespace skarnel
