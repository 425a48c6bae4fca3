/*
 * Sets up the table, starts the offline or the live flow, and handles what can break in: the back
 * key, the exits, a lost connection and the ad banner. Start fills the avatar list and gives the
 * seats their callback before either flow begins, because the opponent search reads that list.
 * ReportConnectionLost sets isServerError, which the back key and CloseInGamePanels read: with an
 * alert up, the first then leaves the game, and the second lets the alert stand.
 */
#include "skarnel/table/sk_in_game_manager.h"

#include <spdlog/spdlog.h>

#include <limits>

#include "engine/scene/input.h"
#include "engine/scene/random.h"
#include "engine/ui/touch_area.h"
#include "foundation/broker/message_broker.h"
#include "foundation/broker/messages.h"
#include "foundation/connection/connector.h"
#include "foundation/profile/player_profile.h"
#include "foundation/services/admob_ad_manager.h"
#include "foundation/startup/game_manager.h"
#include "foundation/util/util.h"
#include "platform/system/device.h"
#include "screens/menu/menu_button_script.h"
#include "screens/settings/settings_script.h"
#include "skarnel/panels/sk_make_bid_screen.h"
#include "skarnel/panels/sk_show_score_board_screen.h"
#include "skarnel/panels/tutorial_msg_popup_script.h"
#include "widgets/connection_watchdog.h"
#include "widgets/scene_names.h"

namespace skarnel {

void SK_InGameManager::Awake() {
  if (GoHomeWithoutClient(scenes::kSkarnelMain)) SetEnabled(false);
}

void SK_InGameManager::Start() {
  UpdateAdBanners();
  listAllVisibleAvatars = AvatarManager::AllVisibleAvatars();
  GameManager::Instance()->StartGameMusic();
  for (const Ref<SK_Player>& seat : arrayPlayer) {
    seat->SetPlayerCallBack([this](const cards::Card& card) { PlayerChangesDone(card); });
  }
  if (PlayerProfile::isLiveMode()) {
    StartLive();
  } else {
    StartOffline();
  }
  BindTap(m_ShowResultScreenButton, this, &SK_InGameManager::ShowResultScreenButton);
  BindTap(m_BackButton, this, &SK_InGameManager::BackButtonTap);
  BindTap(m_ExitTutorialYesButton, this, &SK_InGameManager::ExitTutorialYesButtonOnTap);
  BindTap(m_ExitTutorialNoButton, this, &SK_InGameManager::ExitTutorialNoButtonOnTap);
}

void SK_InGameManager::StartLive() {
  // Done before joining, so table positions in the messages meet the new order: position 1 is then
  // scene seat 3. Running it twice would undo it.
  std::swap(Center_player_Card[1], Center_player_Card[3]);
  std::swap(arrayPlayer[1], arrayPlayer[3]);
  StartRoutine(CheckConectionStatus(kWatchdogSeconds));
  waitingScreen->SetActive(true);
  AddServiceEvent();
  localId = Shared<Random>().Range(0, std::numeric_limits<int>::max());
  Connector::Instance()->joinRoom(Constant::ROOM_SKARNEL);
}

void SK_InGameManager::StartOffline() {
  if (PlayerProfile::isTutorialMode()) TutorialMsgPopupScript::Instance()->ShowTutorialPopup(true, false);
  StartRoutine(FindingOpponent());
  // Outside the tutorial this also stops the back key from opening the menu, as CloseTopmostMenu
  // looks at this button.
  m_BackButton->SetActive(false);
}

void SK_InGameManager::Update() {
  if (Shared<Input>().BackPressed()) OnBackKey();
}

// One press serves one layer, the first that is open in this order. A score board with neither
// button up swallows the press.
void SK_InGameManager::OnBackKey() {
  if (alertPopupScript->IsActive()) {
    // After a lost connection the key does not close the alert but leaves the game.
    isServerError ? LeaveGame() : alertPopupScript->SetActive(false);
  } else if (const Ref<SK_ShowScoreBoardScreen> board = sk_ShowScoreBoardScreen; board->IsActive()) {
    if (board->m_NextRoundButton->IsActive()) {
      board->NextRoundButtonTap();
    } else if (board->m_NewGameButton->IsActive()) {
      board->NewGameButtonTap();
    }
  } else if (sk_MakeBitScreen->IsActive()) {
    // Back acts as a tap on OK here, not as a way to cancel the bid.
    sk_MakeBitScreen->OkButtonTap();
  } else if (PlayerProfile::isTutorialMode()) {
    m_ExitTutorialPopup->SetActive(true);
  } else {
    CloseTopmostMenu();
  }
}

void SK_InGameManager::CloseTopmostMenu() {
  if (menuButtonScript->IsActive()) {
    menuButtonScript->SetActive(false);
  } else if (settingsScript->IsActive()) {
    settingsScript->StepBack();
  } else if (m_BackButton->IsActive()) {
    menuButtonScript->SetActive(true);
  }
}

void SK_InGameManager::CloseInGamePanels() {
  settingsScript->Dismiss();
  sk_ShowScoreBoardScreen->SetActive(false);
  // Without an open menu the alert is not the menu's exit question, so it is left alone.
  if (!menuButtonScript->IsActive()) return;
  menuButtonScript->SetActive(false);
  // The menu's exit question goes with it, but the news of a lost connection must stay.
  if (!isServerError) alertPopupScript->SetActive(false);
}

void SK_InGameManager::BackButtonTap() {
  if (PlayerProfile::isTutorialMode()) {
    m_ExitTutorialPopup->SetActive(true);
    return;
  }
  PlayTapSound();
  menuButtonScript->SetActive(true);
}

void SK_InGameManager::ExitTutorialYesButtonOnTap() {
  // Cleared first, so the message's listeners and the leaving already see the normal mode.
  PlayerProfile::SetIsTutorialMode(false);
  PlayTapSound();
  MessageBroker::Publish(Messages::ExitToHomeScreen);
  LeaveGame();
}

void SK_InGameManager::ExitTutorialNoButtonOnTap() {
  PlayTapSound();
  m_ExitTutorialPopup->SetActive(false);
}

void SK_InGameManager::ShowResultScreenButton() { drawResults(GetResults("[[3.3,-2,4,3],[3,2,4,3]]")); }

void SK_InGameManager::OnApplicationFocus(bool hasFocus) {
  // Coming back to a live game counts as a lost connection without further test; losing the focus
  // does nothing.
  if (hasFocus && PlayerProfile::isLiveMode()) ReportConnectionLost();
}

Routine SK_InGameManager::CheckConectionStatus(float delay) {
  return WatchConnection(delay, alertPopupScript, [this] { ReportConnectionLost(); });
}

void SK_InGameManager::ReportConnectionLost() {
  isServerError = true;
  ShowConnectionLost(alertPopupScript, LeaveGame);
}

void SK_InGameManager::LeaveGame() {
  Util::LeaveRoom(Constant::ROOM_SKARNEL, Constant::HOME_SKARNEL, scenes::kSkarnelMain);
}

void SK_InGameManager::UpdateAdBanners() {
  if (!PlayerProfile::isTutorialMode()) AdmobAdManager::Instance()->ShowTopBanner();
  AdmobAdManager::Instance()->HideBottomBanner();
  // Last, because the layout depends on whether the top banner is showing.
  UpdateUIforBannerAd();
}

void SK_InGameManager::UpdateUIforBannerAd() {
  const bool hasBanner =
      AdmobAdManager::Instance()->IsShowingTopBanner() && Shared<platform::Device>().IsNetworkReachable();
  spdlog::info("[UpdateUIforBannerAd] : {}", hasBanner ? "TRUE" : "FALSE");
  // A banner moves the back button and the round caption down by 80, the top seat by 95.
  m_BackButton->SetPosition({50, hasBanner ? -130 : -50});
  // Entry 2 is the top seat in live play too, as only 1 and 3 change places.
  arrayPlayer[2]->Owner()->Get<Anchor>()->SetOffset({0, hasBanner ? -190 : -95});
  const Ref<Object> caption = lbl_Round->Owner()->Parent();
  caption->SetPosition({caption->Position().x, hasBanner ? -306 : -226});
}

// The count starts at 0, so the first round reads Round : 1.
void SK_InGameManager::UpdareDisplayRound() { ShowRoundCaption(fmt::format("Round : {}", iRoundCount + 1)); }

void SK_InGameManager::ShowRoundCaption(const std::string& text) {
  lbl_Round->Owner()->Parent()->SetActive(true);
  lbl_Round->SetText(text);
}

}  // namespace skarnel
