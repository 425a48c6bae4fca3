/*
 * Counts down to the gift box, opens it, and pays the bonus on a tap. UpdateTimer books its own
 * next call through TickIn until the timer reaches zero; then the box waits for the tap, and
 * AddBonus starts the next countdown.
 */
#include "tablegame/hud/bonus_script.h"

#include <fmt/format.h>

#include "engine/ui/touch_area.h"
#include "engine/ui/tween.h"
#include "foundation/profile/player_profile.h"

namespace skarnel::tablegame {

std::string BonusScript::FormatTime(int seconds) {
  // 3725 seconds give 1 hour, 125 / 60 = 2 minutes and 5 seconds: "01:02:05".
  return fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

void BonusScript::Start() { BindTap(GiftButton, this, &BonusScript::GiftButtonOnTap); }

void BonusScript::OnEnable() {
  timer = MAX_TIME;
  TickIn(0);
}

void BonusScript::TickIn(float delay) {
  constexpr const char* kTick = "UpdateTimer";
  // Dropping the pending call first keeps a single chain of ticks, so the clock can't run at
  // double speed.
  CancelCall(kTick);
  CallLater(kTick, delay, [this] { UpdateTimer(); });
}

void BonusScript::UpdateTimer() {
  // The first tick comes without delay, so the label starts at 00:00:59.
  --timer;
  lbl_RemainingTimer->SetText(FormatTime(timer));
  if (timer <= 0) {
    ReadyToOpenGiftBox();
  } else {
    TickIn(1);
  }
}

void BonusScript::ReadyToOpenGiftBox() {
  ShowBox("GiftButtonOpen");
  Tween::Position(GiftButton, {0, 10}, 0.5f).Eased(Ease::kOut).Delayed(0.3f);
  lbl_RemainingTimer->SetActive(false);
  isGifReady = true;
}

void BonusScript::GiftButtonOnTap() {
  if (timer > 0 || !isGifReady) return;
  // Refilled at once, so a second tap fails the check above before AddBonus has run.
  timer = MAX_TIME;
  StartRoutine(AddBonus());
}

Routine BonusScript::AddBonus() {
  isGifReady = false;
  co_await NextFrame();
  lbl_Reward->SetActive(true);
  Tween::Position(lbl_Reward, {0, 100}, 0.7f).Eased(Ease::kOut);
  co_await Seconds(1);
  PlayerProfile::updateRemotePot(kBonusChips);

  Tween::Position(GiftButton, Vec2(0), 0);
  Tween::Position(lbl_Reward, Vec2(0), 0);
  lbl_Reward->SetActive(false);
  ShowBox("GiftButtonClose");
  lbl_RemainingTimer->SetActive(true);
  TickIn(0);
}

void BonusScript::ShowBox(const std::string& sprite) {
  GiftButton->SetSprite(sprite);
  GiftButton->SetSize(GiftButton->NaturalSize());
}

}  // namespace skarnel::tablegame
