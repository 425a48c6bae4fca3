/*
 * Fills the grid once at start, then serves one opening at a time: ShowPlayerGift stores the
 * callback, and a tapped gift passes its number to it and hides the panel.
 */
#include "screens/social/gift_screen_script.h"

#include <utility>

#include "backend/catalogues/gift_manager.h"
#include "engine/ui/touch_area.h"
#include "screens/social/item_cells.h"

namespace skarnel {

void GiftScreenScript::Start() {
  BindTap(m_CloseButton, this, &GiftScreenScript::CloseButtonOnTap);
  DisplayItems();
}

void GiftScreenScript::ShowPlayerGift(int iPlayerId, Callback callback) {
  _CallBack = std::move(callback);
  // Calling an empty function would throw, so the name stays blank until one is assigned.
  lbl_PlayerName->SetText(nameOfPlayer ? nameOfPlayer(iPlayerId) : "");
}

void GiftScreenScript::DisplayItems() {
  for (const GiftItem& gift : GiftManager::AllVisibleGifts()) {
    const Ref<Object> cell = AddItemCell(m_Grid, prfb_GiftItem, gift, 90);
    BindTap(cell, this, [this, cell] { GiftOnTap(cell); });
  }
}

void GiftScreenScript::GiftOnTap(Ref<Object> cell) {
  const std::optional<int> number = ItemNumber(cell->Name());
  // Taken out before the call, so a second tap finds nothing to call.
  const Callback callback = std::exchange(_CallBack, nullptr);
  if (number && callback) callback(*number);
  SetActive(false);
}

}  // namespace skarnel
