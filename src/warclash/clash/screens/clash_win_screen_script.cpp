/*
 * Fills in the result of a match and counts down to its own closing. ShowWinScreen resets what the
 * last match left behind, writes both sides from the local player's score and chips, and starts
 * the countdown. Continue only swaps the buttons for the waiting animation while the countdown
 * goes on; leaving the room or a call from the game stops it early.
 */
#include "warclash/clash/screens/clash_win_screen_script.h"

#include "engine/ui/touch_area.h"
#include "engine/ui/tween.h"
#include "foundation/startup/game_manager.h"
#include "foundation/util/util.h"
#include "screens/profile/avatar_display.h"
#include "widgets/countdown.h"

namespace skarnel::clash {
namespace {

using Side = ClashWinScreenScript::Side;

constexpr int kCountdownSeconds = 10;

void ShowOutcome(const Side& side, int score) {
  // A panel that won the last match is still at 1.2 times its size, so both start again from 1.
  Tween::Scale(side.panel, 1, 0);
  side.Rabbin->SetActive(score > 0);
  if (score > 0) Tween::Scale(side.panel, 1.2f, 0.5f).Delayed(0.5f);
  if (score != 0) side.RewardBg->SetSprite(score > 0 ? "winner ranking ribbon" : "looser ranking ribbon");
}

// Only a gain gets a plus sign in front; a reward of zero gets none.
void ShowPlayer(const Side& side, const ClashConstant::Player& player, int reward, const std::string& scoreText) {
  ShowFace(side.PlayerIcon, player.avatarIndex, ClashWinScreenScript::kAvatarSize);
  side.lbl_Name->SetText(player.name);
  side.lbl_Chip->SetText(Util::GetChipInString(player.pot));
  side.lbl_RewardPoint->SetText((reward > 0 ? "+" : "") + Util::GetChipInString(reward));
  side.lbl_ScorePoint->SetText(scoreText);
}

}  // namespace

void ClashWinScreenScript::Start() {
  BindTap(ContinueButton, this, [this] { ContinueButtonTap(true); });
  BindTap(ExitToLobbyButton, this, &ClashWinScreenScript::ExitToLobbyButtonTap);
  m_Animation->SetActive(false);
}

void ClashWinScreenScript::ShowWinScreen(int iScore, int iPoints, const ClashConstant::Player& you,
                                         const ClashConstant::Player& opponent, const std::string& pSroce,
                                         const std::string& oScore) {
  m_Animation->SetActive(false);
  ShowButtons(true);
  ShowOutcome(m_You, iScore);
  // The opponent's result is the mirror image: a score of 3 for the local player counts as -3
  // here, so at most one side gets the badge and grows.
  ShowOutcome(m_Opponent, -iScore);
  ShowPlayer(m_You, you, iPoints, pSroce);
  ShowPlayer(m_Opponent, opponent, -iPoints, oScore);
  startTimerInterval(kCountdownSeconds);
  if (iScore > 0) PlaySoundFX(GameManager::RoundFinishedSound);
}

void ClashWinScreenScript::startTimerInterval(int seconds) {
  // Two countdowns at once would both write to the timer label, and the older one would close the
  // screen too early.
  m_countdown.Stop();
  m_countdown = StartRoutine(UpdateTimeInterval(seconds, 1));
}

Routine ClashWinScreenScript::UpdateTimeInterval(int count, float delay) {
  const auto show = [this](int left) { lbl_Timer->SetText(std::to_string(left)); };
  return Countdown(count, delay, show, [this] { SetActive(false); });
}

void ClashWinScreenScript::ContinueButtonTap(bool isFromButton) {
  if (!isFromButton) {
    m_countdown.Stop();
    SetActive(false);
    return;
  }
  StartRoutine(UpdateWaitingText(0));
  // With both buttons gone, the player can neither continue twice nor exit while he waits;
  // ShowWinScreen brings them back.
  ShowButtons(false);
}

Routine ClashWinScreenScript::UpdateWaitingText(float delay) {
  co_await Seconds(delay);
  m_Animation->SetActive(true);
}

void ClashWinScreenScript::ExitToLobbyButtonTap() {
  m_countdown.Stop();
  room->LeaveRoom();
}

void ClashWinScreenScript::ShowButtons(bool shown) {
  ContinueButton->SetActive(shown);
  ExitToLobbyButton->SetActive(shown);
}

}  // namespace skarnel::clash
