/*
 * Runs the home screen apart from its connection handlers. Start sets the first view from the
 * connection state, listens, connects and binds the taps. After that, sign-in events and the
 * callbacks of the other screens come back through UpdateAvtar and UpdateChipsAndGolds, which
 * redraw from PlayerProfile, the state all of them share. Delayed calls bring up the advertisement
 * and the tutorial offer, while Update turns the back button into one step back.
 */
#include "screens/home/main_menu_script.h"

#include <fmt/format.h>

#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/shared_state.h"
#include "foundation/broker/message_broker.h"
#include "foundation/connection/connector.h"
#include "foundation/profile/player_profile.h"
#include "foundation/profile/settings.h"
#include "foundation/services/admob_ad_manager.h"
#include "foundation/services/facebook_sdk.h"
#include "foundation/startup/game_manager.h"
#include "foundation/util/util.h"
#include "screens/home/game_start.h"
#include "screens/profile/avatar_display.h"
#include "widgets/connection_watchdog.h"
#include "widgets/scene_names.h"

namespace skarnel {
namespace {

// A delayed call is cancelled by its name, so CallLater and CancelCall must be given the same
// constant.
constexpr const char* kShowAd = "ShowAd";
constexpr const char* kShowWelcome = "ShowWelComeTutorialScript";

// The answer handler of the leave alert. A refusal returns before anything is reported.
void Quit(bool isConfirmed) {
  if (!isConfirmed) return;
  // The scores go out with up to seven significant digits and no trailing zeros: 12.5 stays "12.5"
  // and 1234567.89 becomes "1234568".
  MessageBroker::Publish(Messages::GameQuit, {{"rnd", std::to_string(PlayerProfile::roundCount())},
                                              {"score", fmt::format("{:.7g}", PlayerProfile::cumulativeScore())},
                                              {"hiscore", fmt::format("{:.7g}", PlayerProfile::highestScore())},
                                              {"pos", std::to_string(PlayerProfile::currentPosition())}});
  Shared<World>().RequestQuit();
}

}  // namespace

void MainMenuScript::Start() {
  AdmobAdManager::Instance()->HideTopBanner();
  AdmobAdManager::Instance()->ShowBottomBanner();
  StartRoutine(CheckConectionStatus(kWatchdogSeconds));

  // Read once, before connect() below, so the bars, the connecting screen and the advertisement
  // all follow the state in which the scene was entered. On a first visit the bars stay hidden
  // until ShowSignedIn.
  const bool isConnected = Connector::Instance()->IsConnected();
  ShowBars(isConnected);
  m_ConnectingScreen->SetActive(!isConnected);
  m_ReConnectButton->SetActive(false);
  if (isConnected) CallLater(kShowAd, 1, [this] { ShowAd(); });

  // The listeners must be in place before connect(), or an early result of the attempt could go
  // unheard.
  ListenToConnector();
  Connector::Instance()->connect();
  BindTap(m_ReConnectButton, this, &MainMenuScript::ReConnectButtonOnTap);
  MessageBroker::Subscribe(*this, Messages::FacebookConnectSuccess,
                           std::bind_front(&MainMenuScript::OnFacebookConnected, this));
  ResumeSocialLogin();
  Settings::SetChipBaseDeapth(5);
  AddEventListener();
  GameManager::Instance()->StartMenuMusic();
}

void MainMenuScript::ResumeSocialLogin() {
  // The first use logs a returning player in again. That takes a while, and only then is there a picture to show.
  FacebookSDK::Instance();
  MessageBroker::Subscribe(*this, Messages::AppFacebookConnected,
                           [this](const std::string&, const Json&) { UpdateAvtar(false); });
}

void MainMenuScript::AddEventListener() {
  BindTap(m_PlayNowButton, this, &MainMenuScript::PlayNowButtonOnTap);
  BindTap(m_PlayOnelineButton, this, &MainMenuScript::PlayLiveButtonOnTap);
  BindTap(m_AddChipsButton, this, &MainMenuScript::AddChipsButtonOnTap);
  BindTap(m_SettingButton, this, &MainMenuScript::SettingButtonOnTap);
  BindTap(m_AvatarIconButton, this, &MainMenuScript::AvatarIconButtonOnTap);
  BindTap(m_FacebookPicture, this, &MainMenuScript::AvatarIconButtonOnTap);
  UpdateAvtar(false);
  UpdateChipsAndGolds();
  // These screens change the profile on their own and report back here. The profile and first-run
  // screens pass on a flag that can bring the bars back; the store affects only the chips.
  playerProfileScript->_CallBAck = [this](bool bV) { UpdateAvtar(bV); };
  storeScript->_CallBAck = [this](bool) { UpdateChipsAndGolds(); };
  avatarNickNameScript->_CallBAck = [this](bool bV) { UpdateAvtar(bV); };
}

void MainMenuScript::ShowBars(bool areShown) {
  m_HUD_Top->SetActive(areShown);
  m_HUD_Bottom->SetActive(areShown);
}

void MainMenuScript::UpdateAvtar(bool bV) {
  // Offers the tutorial once the player has a profile. This method can run several times before
  // the 0.7 seconds are over, and each run asks again until the flag is set.
  if (PlayerProfile::isProfileInit() && !PlayerProfile::isShowedWelcomeTutorial()) {
    CallLater(kShowWelcome, 0.7f, [this] { ShowWelComeTutorialScript(); });
  }
  // False leaves visibility as it is; it does not hide anything.
  if (bV) {
    ShowBars(true);
    m_PlayNowButton->SetActive(true);
    m_PlayOnelineButton->SetActive(true);
  }
  // A picture that has to be loaded arrives later, through OnImageLoaded.
  ShowAvatar(*this, PlayerProfile::AvatarName(), m_AvatarIconButton, m_FacebookPicture,
             std::bind_front(&MainMenuScript::OnImageLoaded, this));
  PlayerName->SetText(PlayerProfile::PlayerName());
}

void MainMenuScript::OnImageLoaded(std::shared_ptr<const Picture> texture) {
  ShowLoadedPicture(m_FacebookPicture, std::move(texture));
}

void MainMenuScript::UpdateChipsAndGolds() {
  lbl_ChipsCount->SetText(Util::GetChipInString(PlayerProfile::CurrentChips()));
}

void MainMenuScript::ShowAd() {
  CancelCall(kShowAd);
  if (Settings::IsShowStartUpAppAd()) AdmobAdManager::Instance()->ShowInterstitial();
}

void MainMenuScript::ShowWelComeTutorialScript() {
  // Drops calls still waiting under this name, since UpdateAvtar may have asked for more than one.
  CancelCall(kShowWelcome);
  m_WelComeTutorialScript->SetActive(true);
  // Set when the offer is shown, not when it is answered, so a player who ignores it is not asked
  // again.
  PlayerProfile::SetIsShowedWelcomeTutorial(true);
}

void MainMenuScript::PlayNowButtonOnTap() { StartOfflineGame(false); }

// Live games use the same scene as offline ones, so the flags must be set before it loads. Unlike
// StartOfflineGame, this leaves the game count and the last figures alone.
void MainMenuScript::PlayLiveButtonOnTap() {
  PlayerProfile::SetIsTutorialMode(false);
  PlayerProfile::SetIsLiveMode(true);
  PlayTapSound();
  LoadScene(scenes::kSkarnelGame);
}

void MainMenuScript::AddChipsButtonOnTap() {
  PlayTapSound();
  MessageBroker::Publish(Messages::Home_Chips_01_a_Tap);
  storeScript->SetActive(true);
  storeScript->ShowChipShope();
}

void MainMenuScript::SettingButtonOnTap() {
  PlayTapSound();
  MessageBroker::Publish(Messages::Home_Settings_01_a_Tap);
  settingsScript->SetActive(true);
}

void MainMenuScript::AvatarIconButtonOnTap() {
  PlayTapSound();
  MessageBroker::Publish(Messages::Home_Profile_01_a_Tap);
  playerProfileScript->SetActive(true);
}

void MainMenuScript::Update() {
  if (Shared<Input>().BackPressed()) GoBack();
}

// One press closes one layer, and the order of the checks decides which. The avatar picker comes
// before the profile screen, so with both open the picker goes first. StepBack returns true when
// the settings used the press. With nothing left to close, the player is asked about leaving, and
// a second press only takes that question away.
void MainMenuScript::GoBack() {
  if (alertPopupScript->IsActive()) return alertPopupScript->SetActive(false);
  if (avatarNickNameScript->IsActive()) return avatarNickNameScript->CloseButtonOnTap();
  if (avatarScreenScript->IsActive()) return avatarScreenScript->CloseButtonOnTap();
  if (playerProfileScript->IsActive()) return playerProfileScript->CloseButtonOnTap();
  if (settingsScript->StepBack()) return;
  if (storeScript->IsActive()) return storeScript->SetActive(false);
  alertPopupScript->SetActive(true);
  alertPopupScript->SetMessage("Leave the game?", "", nullptr, "YES", Quit, "NO", nullptr);
}

}  // namespace skarnel
