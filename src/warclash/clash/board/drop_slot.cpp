/*
 * Switches a board slot between empty, previewed and filled, with the touch area's enabled state
 * as the record of being free: a preview leaves it on, Fill turns it off and Open turns it on
 * again.
 */
#include "warclash/clash/board/drop_slot.h"

#include "engine/ui/tween.h"
#include "foundation/util/util_sprites.h"
#include "warclash/clash/clash_support.h"

namespace skarnel::clash {
namespace {

constexpr int kPreviewHeight = 130;
constexpr float kPreviewAlpha = 0.5f;

}  // namespace

void DropSlot::ShowPreview(const cards::Card& shown) {
  if (IsFree()) Show(shown, kPreviewHeight, kPreviewAlpha);
}

void DropSlot::ClearPreview() {
  if (IsFree()) Open();
}

void DropSlot::Fill(const cards::Card& placed) {
  area->SetEnabled(false);
  Show(placed, CARD_HEIGHT, 1);
}

void DropSlot::Open() {
  area->SetEnabled(true);
  Tween::Scale(card, 0, 0);
  card->Owner()->SetAlpha(1);
}

void DropSlot::Show(const cards::Card& shown, int height, float alpha) {
  // Undoes the zero scale that Open leaves, without which the card would stay invisible.
  Tween::Scale(card, 1, 0);
  Util::SetObjectBySize(height, card);
  card->SetCard(shown);
  card->Owner()->SetAlpha(alpha);
}

}  // namespace skarnel::clash
