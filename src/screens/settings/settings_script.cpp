/*
 * Drives the settings panel: it switches between four pages, toggles the stored sound, music and
 * vibration settings, and starts login, support, rating and the tutorial. Start shows the main
 * page, binds the buttons and copies the stored settings into the switches; after that the tap
 * handlers keep the two in step. ShowPage makes every page change. The about page also runs a
 * repeating call that scrolls its credits, which has to be cancelled when the page is left.
 */
#include "screens/settings/settings_script.h"

#include <fmt/format.h>

#include "engine/ui/touch_area.h"
#include "foundation/broker/message_broker.h"
#include "foundation/connection/connector.h"
#include "foundation/profile/settings.h"
#include "foundation/services/etcetera.h"
#include "foundation/services/facebook_sdk.h"
#include "foundation/startup/game_manager.h"
#include "foundation/util/util.h"
#include "screens/home/game_start.h"
#include "screens/home/version.h"

namespace skarnel {
namespace {

// The key under which the repeating scroll is started and cancelled; AboutButtonOnTap,
// ScrollCredits, HideAbout and Dismiss must all use the same one.
constexpr const char* kScrollCredits = "ScrollCredits";
constexpr float kCreditsEnd = 570;

}  // namespace

void SettingsScript::Start() {
  ShowPage(m_SettingBG);
  BindButtons();
  SoundSlider->SetOn(Settings::IsSoundFxOn());
  MusicSlider->SetOn(Settings::IsMusicOn());
  VibrationSlider->SetOn(Settings::IsVibrationOn());
  lbl_Version->SetText(fmt::format("V{0}#{1}", kAppVersion, kBuildNumber));
  // The login ends while the panel is open. A button that still offered it would log the player out.
  MessageBroker::Subscribe(*this, Messages::AppFacebookConnected,
                           [this](const std::string&, const Json&) { ShowLoginState(); });
}

void SettingsScript::BindButtons() {
  BindTap(m_FacebookButton, this, &SettingsScript::FacebookButtonOnTap);
  BindTap(m_SoundButton, this, &SettingsScript::SoundButtonOnTap);
  BindTap(m_MusicButton, this, &SettingsScript::MusicButtonOnTap);
  BindTap(m_VibrationButton, this, &SettingsScript::VibrationButtonOnTap);
  BindTap(m_HelpButton, this, &SettingsScript::HelpButtonOnTap);
  BindTap(m_AboutButton, this, &SettingsScript::AboutButtonOnTap);
  BindTap(m_SupportButton, this, &SettingsScript::SupportButtonOnTap);
  BindTap(m_RateUsButton, this, &SettingsScript::RateUsButtonOnTap);
  BindTap(m_TutorialButton, this, &SettingsScript::TutorialButtonOnTap);
  BindTap(m_SettingCloseButton, this, &SettingsScript::SettingCloseButtonOnTap);
  BindTap(m_AboutCloseButton, this, &SettingsScript::HideAbout);
  BindTap(m_HelpCloseButton, this, &SettingsScript::HideHelp);
  BindTap(m_LaterButton, this, &SettingsScript::HideRateUs);
  BindTap(m_RateButton, this, &SettingsScript::RateButtonOnTap);
}

// Turns on the given page and turns off the other three. A new page has to be added to this list,
// or it would stay on screen behind or over the others. The Facebook popup is not a page and is
// left as it is.
void SettingsScript::ShowPage(Ref<Object> page) {
  for (const Ref<Object>& each : {m_SettingBG, m_AboutBG, m_HelpBG, m_RateUsBG}) each->SetActive(each == page);
}

void SettingsScript::Dismiss() {
  SetActive(false);
  // The panel can be dismissed while the credits are rolling, so the repeating call is ended here
  // as well as in HideAbout.
  CancelCall(kScrollCredits);
  ShowPage(m_SettingBG);
}

// True tells the caller that the key has been used up. Each branch goes through the same method as
// the matching button, so the key has the same sound, messages and clean-up as a tap.
bool SettingsScript::StepBack() {
  if (!IsActiveInHierarchy()) return false;
  if (m_RateUsBG->IsActive()) {
    HideRateUs();
  } else if (m_AboutBG->IsActive()) {
    HideAbout();
  } else if (m_HelpBG->IsActive()) {
    HideHelp();
  } else {
    SettingCloseButtonOnTap();
  }
  return true;
}

void SettingsScript::FaceBookLableUpdate() {
  PlayTapSound();
  ShowLoginState();
}

void SettingsScript::ShowLoginState() {
  lbl_facebook->SetText(FacebookSDK::Instance().IsLoggedIn() ? "FB-Logout" : "FB-Login");
}

void SettingsScript::FacebookButtonOnTap() {
  PlayTapSound();
  if (FacebookSDK::Instance().IsLoggedIn()) {
    FacebookSDK::Instance().Logout();
  } else {
    // Opening the popup does not log anyone in yet, so the label goes on offering the login until
    // AppFacebookConnected arrives.
    m_FacebookConnectPopup->SetActive(true);
  }
  FaceBookLableUpdate();
}

// The new state comes from the stored setting and not from the switch, which is only set to match.
// The music and vibration handlers work the same way.
void SettingsScript::SoundButtonOnTap() {
  PlayTapSound();
  const bool isOn = !Settings::IsSoundFxOn();
  Settings::SetIsSoundFxOn(isOn);
  SoundSlider->SetOn(isOn);
  MessageBroker::Publish(isOn ? Messages::Settings_01_b_SoundOn : Messages::Settings_01_a_SoundOff);
}

void SettingsScript::MusicButtonOnTap() {
  PlayTapSound();
  const bool isOn = !Settings::IsMusicOn();
  Settings::SetIsMusicOn(isOn);
  MusicSlider->SetOn(isOn);
  if (isOn) {
    MessageBroker::Publish(Messages::Settings_01_d_MusicOn);
    GameManager::Instance()->StartMenuMusic();
  } else {
    MessageBroker::Publish(Messages::Settings_01_c_MusicOff);
    GameManager::Instance()->StopMenuMusic();
  }
}

void SettingsScript::VibrationButtonOnTap() {
  PlayTapSound();
  const bool isOn = !Settings::IsVibrationOn();
  Settings::SetIsVibrationOn(isOn);
  VibrationSlider->SetOn(isOn);
  MessageBroker::Publish(isOn ? Messages::Settings_01_f_VibrationOn : Messages::Settings_01_e_VibrationOff);
}

void SettingsScript::AboutButtonOnTap() {
  PlayTapSound();
  ShowPage(m_AboutBG);
  // The view keeps its offset while hidden, so a second visit would otherwise begin where the last
  // one ended.
  m_AboutScrollView->ScrollTo(0);
  CallRepeating(kScrollCredits, 2, 0.01f, [this] { ScrollCredits(); });
  MessageBroker::Publish(Messages::Settings_01_h_AboutTap);
}

// Moves the credits on by 1 at each call. Starting at 0, 570 calls bring the offset to
// kCreditsEnd, and the next one cancels the repetition. A player who moves the text also ends it,
// so that the two do not pull against each other.
void SettingsScript::ScrollCredits() {
  const float offset = m_AboutScrollView->Offset();
  if (m_AboutScrollView->IsMovedByPlayer() || offset >= kCreditsEnd) CancelCall(kScrollCredits);
  m_AboutScrollView->ScrollTo(offset + 1);
}

void SettingsScript::HideAbout() {
  PlayTapSound();
  ShowPage(m_SettingBG);
  CancelCall(kScrollCredits);
}

void SettingsScript::HelpButtonOnTap() {
  PlayTapSound();
  MessageBroker::Publish(Messages::Settings_01_i_HelpTap);
  ShowPage(m_HelpBG);
}

void SettingsScript::HideHelp() {
  PlayTapSound();
  ShowPage(m_SettingBG);
}

void SettingsScript::RateUsButtonOnTap() {
  PlayTapSound();
  MessageBroker::Publish(Messages::Settings_01_j_RateUsTap);
  ShowPage(m_RateUsBG);
}

void SettingsScript::RateButtonOnTap() {
  PlayTapSound();
  Etcetera::ShowRateUs();
  MessageBroker::Publish(Messages::Reteus_01_b_RateTap);
  HideRateUs();
}

void SettingsScript::HideRateUs() {
  PlayTapSound();
  ShowPage(m_SettingBG);
  MessageBroker::Publish(Messages::Reteus_01_a_LaterTap);
}

void SettingsScript::SupportButtonOnTap() {
  PlayTapSound();
  MessageBroker::Publish(Messages::Settings_01_g_EmailTap);
  Etcetera::SendSupportRequest();
}

void SettingsScript::TutorialButtonOnTap() {
  // The panel also opens at live tables, which would go on playing, and betting, for someone who is gone.
  const platform::MultiplayerClient* const client = Connector::Instance()->client();
  // There may be no client, or a client that has joined no room; in both cases there is nothing to
  // leave. Otherwise the room is left before the offline game starts.
  if (client != nullptr && client->LastJoinedRoom()) {
    Util::LeaveRoom(*client->LastJoinedRoom(), Constant::HOME_SKARNEL, std::nullopt);
  }
  StartOfflineGame(true);
}

// Needs no ShowPage or CancelCall, unlike Dismiss: the button is on the main page, and StepBack
// comes here only when no other page is open.
void SettingsScript::SettingCloseButtonOnTap() {
  PlayTapSound();
  SetActive(false);
}

}  // namespace skarnel
