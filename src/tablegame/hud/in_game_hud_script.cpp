/*
 * Opens the menu, settings and store from the top bar, and turns the back key into a step out of
 * whatever is open. Update looks for the key and OnBackKey picks one panel to close.
 */
#include "tablegame/hud/in_game_hud_script.h"

#include "engine/scene/input.h"
#include "engine/shared_state.h"
#include "engine/ui/touch_area.h"

namespace skarnel::tablegame {

void InGameHudScript::Start() {
  BindTap(m_MenuButton, this, &InGameHudScript::MenuButtonOnTap);
  BindTap(m_SettingsButton, this, &InGameHudScript::SettingsButonOnTap);
  BindTap(m_StoreButton, this, &InGameHudScript::StoreButtonOnTap);
  storeScript->_CallBAck = [this](bool) { UpdateChipsAndGolds(); };
}

void InGameHudScript::StoreButtonOnTap() {
  storeScript->SetActive(true);
  storeScript->ShowChipShope();
}

void InGameHudScript::Update() {
  if (Shared<Input>().BackPressed()) OnBackKey();
}

// One press acts on the first open panel in this order, so with an alert over the settings, the
// first press closes the alert and the next reaches the settings. With nothing open, the key opens
// the menu.
void InGameHudScript::OnBackKey() {
  if (alertPopupScript->IsActiveInHierarchy()) {
    alertPopupScript->CloseOnClrTap();
  } else if (emojiScreenScript->IsInView()) {
    emojiScreenScript->SetActive(false);
  } else if (chatScreenScript->IsInView()) {
    chatScreenScript->CloseButtonOnTap();
  } else if (giftScreenScript->IsActiveInHierarchy()) {
    giftScreenScript->CloseButtonOnTap();
  } else if (tableInfoScript->IsActiveInHierarchy()) {
    tableInfoScript->SetActive(false);
  } else if (menuButtonScript->IsActiveInHierarchy()) {
    menuButtonScript->SetActive(false);
  } else if (settingsScript->IsActiveInHierarchy()) {
    // The settings decide themselves how far one step back goes, so they aren't simply hidden
    // here.
    settingsScript->StepBack();
  } else if (storeScript->IsActiveInHierarchy()) {
    storeScript->SetActive(false);
  } else {
    MenuButtonOnTap();
  }
}

}  // namespace skarnel::tablegame
