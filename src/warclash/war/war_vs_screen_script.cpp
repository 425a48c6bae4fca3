/*
 * Runs the opening of a match as a chain of routines: the panels slide in, the choice opens, a
 * countdown closes it, the panels stack, and the callback receives the side before the screen
 * hides itself. PlayeType is the state they share; it stays NONE until a tap or the draw sets it.
 * A tap on a side only records and shows the choice, and the countdown carries on to the end.
 * OnEnable begins the chain anew at each showing, whereas Start only binds the buttons.
 */
#include "warclash/war/war_vs_screen_script.h"

#include "engine/ui/touch_area.h"
#include "engine/ui/tween.h"
#include "foundation/broker/message_broker.h"
#include "widgets/countdown.h"

namespace skarnel::war {
namespace {

// Countdown shows 2, 1 and 0 for a second each and calls back after the 0, so the choice stays
// open for 3 seconds.
constexpr int kChoiceSeconds = 2;
constexpr float kOffStage = 500;
// The pictures sit this far off their panels' origins, so moving a panel by as much centres its picture.
constexpr float kPanelShift = 200;

void ScaleAndFade(Ref<Object> object, float scale, float alpha, float seconds) {
  Tween::Scale(object, scale, seconds).Eased(Ease::kOut);
  Tween::Alpha(object, alpha, seconds).Eased(Ease::kOut);
}

}  // namespace

void WarVsSCreenScript::Start() {
  BindTap(OkButton, this, &WarVsSCreenScript::OkButtonOnTap);
  BindTap(RedPlayerSelectButton, this, &WarVsSCreenScript::RedPlayerSelectButtonOnTap);
  BindTap(BlackPlayerSelectButton, this, &WarVsSCreenScript::BlackPlayerSelectButtonOnTap);
  BindTap(CancelButton, this, &WarVsSCreenScript::CancelButtonOnTap);
}

void WarVsSCreenScript::OnEnable() {
  m_Animation->SetActive(false);
  m_OverLay->SetActive(true);
  // At once, or a screen that was forced shut would show its old state for a frame.
  ClearChoice();
  StartRoutine(PlayInAnimation());
  // This takes away the result of the match before, which has no button of its own to close it.
  warWinScreenScript->SetActive(false);
}

void WarVsSCreenScript::ClearChoice() {
  ChooseContainer->SetActive(false);
  CancelButton->SetActive(false);
  SetSide(WarConstant::NONE);
  SetSelectable(false);
  Reset();
}

Routine WarVsSCreenScript::PlayInAnimation() {
  co_await NextFrame();
  co_await Seconds(0.5f);
  // Leaving by this button is possible from here until a side is chosen or the choice closes.
  CancelButton->SetActive(true);
  InAnimation();
  co_await Seconds(1.5f);
  ScaleAndFade(VsTextBg, 0, 0, fTime);
  // Half the fade is enough: with fTime at 0.5 the choice opens 0.25 seconds into it, 2.25 seconds
  // after the first frame.
  co_await Seconds(fTime / 2);
  ShowChoose();
}

void WarVsSCreenScript::InAnimation() {
  ScaleAndFade(VsTextBg, 1, 1, fTime);
  MovePanels(Vec2(0), Vec2(0), fTime);
}

void WarVsSCreenScript::ShowChoose() {
  SetSelectable(true);
  ChooseContainer->SetActive(true);
  OkButton->SetActive(false);
  startTimerInterval(kChoiceSeconds);
}

void WarVsSCreenScript::startTimerInterval(int n) {
  timer->SetActive(true);
  m_countdown = StartRoutine(Countdown(
      n, 1, [this](int left) { timerLabel->SetText(std::to_string(left)); }, [this] { CloseChoice(); }));
}

void WarVsSCreenScript::CloseChoice() {
  ChooseContainer->SetActive(false);
  // The draw must come before OutAnimation, since StackPanels compares both sides with PlayeType
  // and would put both panels at the upper height for NONE.
  if (PlayeType == WarConstant::NONE) SetSide(DrawSide());
  MessageBroker::Publish(Messages::Bet_03_b_AutoSelect);
  StartRoutine(OutAnimation());
}

Routine WarVsSCreenScript::OutAnimation() {
  SetSelectable(false);
  CancelButton->SetActive(false);
  co_await NextFrame();
  // After a tap the panels have already been sent to these same places, so this moves them visibly
  // only for a drawn side.
  StackPanels();
  StartRoutine(UpdateLoadingText(0));
  co_await Seconds(fTime + 2);
  // The callback comes before ClearChoice, which sets PlayeType back to NONE.
  if (_Callback) _Callback(PlayeType);
  ClearChoice();
  SetActive(false);
}

// Durations of 0 put everything in its starting place at once: the text large and transparent, the
// panels off to either side.
void WarVsSCreenScript::Reset() {
  ScaleAndFade(VsTextBg, 3, 0, 0);
  MovePanels({-kOffStage, 0}, {kOffStage, 0}, 0);
}

void WarVsSCreenScript::OkButtonOnTap() {
  ChooseContainer->SetActive(false);
  // Left running, the countdown would start a second OutAnimation and report the side twice.
  m_countdown.Stop();
  StartRoutine(OutAnimation());
}

// The countdown runs on, and it is what ends the screen.
void WarVsSCreenScript::Choose(WarConstant::PLAYER_TYPE side) {
  MessageBroker::Publish(Messages::Bet_03_a_PlayerSelect);
  // The side has to be set before StackPanels, which reads it to decide which panel goes below.
  SetSide(side);
  StartRoutine(UpdateLoadingText(0));
  ChooseContainer->SetActive(false);
  SetSelectable(false);
  CancelButton->SetActive(false);
  StackPanels();
}

void WarVsSCreenScript::SetSide(WarConstant::PLAYER_TYPE side) {
  PlayeType = side;
  RedSelected->SetActive(side == WarConstant::RED);
  BlackSelected->SetActive(side == WarConstant::BLACK);
}

void WarVsSCreenScript::SetSelectable(bool selectable) {
  RedPlayerSelectButton->Get<TouchArea>()->SetEnabled(selectable);
  BlackPlayerSelectButton->Get<TouchArea>()->SetEnabled(selectable);
}

void WarVsSCreenScript::MovePanels(Vec2 black, Vec2 red, float seconds) {
  Tween::Position(VsBlueBg, black, seconds).Eased(Ease::kOut).InRealTime();
  Tween::Position(VsRedBg, red, seconds).Eased(Ease::kOut).InRealTime();
}

// The player's side goes below, where it will be on the board.
void WarVsSCreenScript::StackPanels() {
  // If the player is red, the red panel goes to (-200, -200) and the black one to (200, 200).
  const auto height = [this](WarConstant::PLAYER_TYPE side) { return side == PlayeType ? -kPanelShift : kPanelShift; };
  MovePanels({kPanelShift, height(WarConstant::BLACK)}, {-kPanelShift, height(WarConstant::RED)}, fTime);
}

Routine WarVsSCreenScript::UpdateLoadingText(float delay) {
  co_await Seconds(delay);
  m_Animation->SetActive(true);
}

}  // namespace skarnel::war
