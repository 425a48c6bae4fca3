/*
 * Fills the grid once at start, and slides the body by tweening its local height. The close button
 * doubles as the in-view flag that IsInView reads, so a tap on it or on an emoji switches it off
 * along with the move, while OutAnimation alone leaves it as it was.
 */
#include "screens/social/emoji_screen_script.h"

#include "backend/catalogues/emoji_manager.h"
#include "engine/ui/touch_area.h"
#include "engine/ui/tween.h"
#include "screens/social/item_cells.h"

namespace skarnel {

void EmojiScreenScript::Start() {
  BindTap(m_CloseButton, this, &EmojiScreenScript::CloseButtonOnTap);
  DisplayGoldItems();
}

void EmojiScreenScript::InAnimation() {
  m_CloseButton->SetActive(true);
  // The layout puts this body at y 0 out of view and expects it at its own height, 540, in view.
  Tween::Position(spr_StoreBG, {0, spr_StoreBG->Height()}, 0.2f);
}

void EmojiScreenScript::OutAnimation() { Tween::Position(spr_StoreBG, Vec2(0), 0.08f); }

void EmojiScreenScript::CloseButtonOnTap() {
  m_CloseButton->SetActive(false);
  OutAnimation();
}

void EmojiScreenScript::DisplayGoldItems() {
  for (const EmojiItem& emoji : EmojiManager::AllVisibleEmojis()) {
    const Ref<Object> cell = AddItemCell(m_Grid, prfb_EmojiItem, emoji, 110);
    BindTap(cell, this, [this, cell] { EmojiOnTap(cell); });
  }
}

void EmojiScreenScript::EmojiOnTap(Ref<Object> cell) {
  const std::optional<int> number = ItemNumber(cell->Name());
  if (number && _CallBack) _CallBack(*number);
  m_CloseButton->SetActive(false);
  Tween::Position(spr_StoreBG, Vec2(0), 0);
}

}  // namespace skarnel
