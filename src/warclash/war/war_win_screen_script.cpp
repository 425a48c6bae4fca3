/*
 * Fills in and colours the result of a match. Text and mood are set by separate calls, and the
 * delayed effects run as routines that wait and then switch an object on or off.
 */
#include "warclash/war/war_win_screen_script.h"

#include "engine/ui/tween.h"
#include "foundation/startup/game_manager.h"
#include "foundation/util/util.h"
#include "widgets/theme.h"

namespace skarnel::war {

void WarWinScreenScript::Show(const std::string& status, int chips) {
  lbl_WinStatus->SetText(status);
  lbl_WinPrize->SetText(Util::GetChipInString(chips) + " Chips");
  // Switched off first, so that it appears a second after each result, even if the last one left
  // it on.
  m_Animation->SetActive(false);
  StartRoutine(UpdateLoadingText(1));
}

void WarWinScreenScript::SetMood(bool hasWon) {
  m_Celebration->SetActive(hasWon);
  m_Crest->SetColor(hasWon ? Color() : Color::Hex(0x8A9499));
  lbl_WinStatus->SetColor(hasWon ? theme::kGold : theme::kMuted);
  lbl_WinPrize->SetColor(hasWon ? theme::kGold : theme::kIvory);
  if (!hasWon) return;
  // The jump to 0.4 takes no time and gives the next tween something to grow from; a crest already
  // at full size would not move.
  Tween::Scale(m_Crest, 0.4f, 0);
  Tween::Scale(m_Crest, 1, 0.35f).Eased(Ease::kOut);
  PlaySoundFX(GameManager::RoundFinishedSound);
}

Routine WarWinScreenScript::Hide(float delay) {
  co_await Seconds(delay);
  SetActive(false);
}

Routine WarWinScreenScript::UpdateLoadingText(float delay) {
  co_await Seconds(delay);
  m_Animation->SetActive(true);
}

}  // namespace skarnel::war
