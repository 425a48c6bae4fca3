/*
 * Fills the limits pop-up from Settings each time it is shown, so changed limits appear at the
 * next opening. While it stays open, the labels keep the values they were given.
 */
#include "tablegame/hud/table_info_script.h"

#include "engine/ui/touch_area.h"
#include "foundation/profile/settings.h"
#include "foundation/util/util.h"

namespace skarnel::tablegame {

void TableInfoScript::Start() { BindTap(m_CloseButton, this, &TableInfoScript::CloseButtonOnTap); }

void TableInfoScript::OnEnable() {
  lbl_TableBoot->SetText(Util::GetChipInString(Settings::iTableBootValue()));
  lbl_TableBlindLimit->SetText(Util::GetChipInString(Settings::iTableBlindLimit()));
  lbl_TableChallLimit->SetText(Util::GetChipInString(Settings::iTableChallLimit()));
  lbl_TablePotLimit->SetText(Util::GetChipInString(Settings::iTablePotLimit()));
}

}  // namespace skarnel::tablegame
