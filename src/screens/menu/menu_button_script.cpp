/*
 * Moves the in-game menu board in and out and acts on its buttons. Activation puts the board at
 * its starting place and slides it in. The close, settings and score handlers end by starting
 * Hide, which slides the board back, waits and deactivates the whole menu, so that the next
 * activation plays the slide again. Leaving the room goes through a question first.
 */
#include "screens/menu/menu_button_script.h"

#include "engine/ui/touch_area.h"
#include "engine/ui/tween.h"
#include "foundation/broker/message_broker.h"
#include "foundation/connection/constant.h"
#include "foundation/startup/game_manager.h"
#include "foundation/util/util.h"
#include "widgets/connection_watchdog.h"
#include "widgets/scene_names.h"

namespace skarnel {
namespace {

constexpr float kSlideSeconds = 0.5f;
constexpr int kRoundsShown = 5;

}  // namespace

void MenuButtonScript::OnEnable() {
  m_MenuBG->SetActive(true);
  // Hide may have left the board anywhere along its path, so the slide starts from a known place.
  m_MenuBG->SetPosition(posFrom);
  Tween::Position(m_MenuBG, posTo, kSlideSeconds).Eased(Ease::kInOut);
}

void MenuButtonScript::Start() {
  // The score handler uses the score board without a check, so it is bound only where the button
  // exists.
  if (m_ScoreButton) BindTap(m_ScoreButton, this, &MenuButtonScript::ScoreButtonOnTap);
  BindTap(m_SettingsButton, this, &MenuButtonScript::SettingsButtonOnTap);
  BindTap(m_CloseButton, this, &MenuButtonScript::CloseButtonOnTap);
  BindTap(m_ExitLobbyButton, this, &MenuButtonScript::GameExitLobbyButtonOnTap);
}

Routine MenuButtonScript::Hide(float delay) {
  // The delay is both the length of the slide and the wait before the object goes inactive, so the
  // board is not cut off halfway. With 0 there is no visible slide.
  Tween::Position(m_MenuBG, posFrom, delay).Eased(Ease::kInOut);
  co_await Seconds(delay);
  SetActive(false);
}

void MenuButtonScript::ScoreButtonOnTap() {
  PlayTapSound();
  sk_ShowScoreBoardScreen->SetActive(true);
  sk_ShowScoreBoardScreen->ShowScoreFromMenu(kRoundsShown);
  StartRoutine(Hide(0));
}

void MenuButtonScript::SettingsButtonOnTap() {
  PlayTapSound();
  settingsScript->SetActive(true);
  StartRoutine(Hide(0));
}

void MenuButtonScript::CloseButtonOnTap() {
  PlayTapSound();
  StartRoutine(Hide(kSlideSeconds));
}

void MenuButtonScript::GameExitLobbyButtonOnTap() {
  PlayTapSound();
  // Nothing is published and no room is left until the popup runs this callback.
  AskToExit(alertPopupScript, [] {
    MessageBroker::Publish(Messages::ExitToHomeScreen);
    Util::LeaveRoom(Constant::ROOM_SKARNEL, Constant::HOME_SKARNEL, scenes::kSkarnelMain);
  });
}

void MenuButtonScript::HowToPlayButtonOnTap() {
  PlayTapSound();
  StartRoutine(Hide(0));
}

void MenuButtonScript::StoreButtonOnTap() {
  PlayTapSound();
  StartRoutine(Hide(0));
}

void MenuButtonScript::HelpCloseButtonOnTap() { PlayTapSound(); }

}  // namespace skarnel
