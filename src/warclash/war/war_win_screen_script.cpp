#include "warclash/war/war_win_screen_script.h"

#include "foundation/util/util.h"

namespace skarnel::war {

void WarWinScreenScript::Show(const std::string& status, int chips) {
  lbl_WinStatus->SetText(status);
  lbl_WinPrize->SetText(Util::GetChipInString(chips) + " Chips");
  m_Animation->SetActive(false);
  StartRoutine(UpdateLoadingText(1));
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
