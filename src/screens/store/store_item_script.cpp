/*
 * Shows one pack and, on a tap, passes it to the callback along with the row's picture.
 * SetStoreItem must come first, as storeItem() throws while no pack is set.
 */
#include "screens/store/store_item_script.h"

#include "engine/ui/touch_area.h"
#include "foundation/util/util.h"

namespace skarnel {
namespace {

void ShowAtOwnSize(Ref<Sprite> sprite, std::string name) {
  sprite->SetSprite(std::move(name));
  // The layout gives these two sprites no size, so it has to come from the picture, again after
  // each change.
  sprite->SetSize(sprite->NaturalSize());
}

}  // namespace

void StoreItemScript::Start() { BindTap(m_BuyButton, this, &StoreItemScript::BuyButtonOnTap); }

void StoreItemScript::SetStoreItem(StoreItem value) {
  item = std::move(value);
  UpdateUI();
}

void StoreItemScript::UpdateUI() {
  ValueText->SetText(storeItem().Description());
  ShowAtOwnSize(Top_iCon, "StoreTopChipiCon");
  Gold_iCon->SetActive(true);
  m_BuyButtonText->SetActive(true);
  m_BuyButtonText->SetText(Util::GetChipInString(static_cast<int>(storeItem().CurrentPrice())));
  ShowAtOwnSize(m_iCon, storeItem().Image());
}

void StoreItemScript::BuyButtonOnTap() {
  // A row without a callback ignores the tap.
  if (_CallBack) _CallBack(storeItem(), m_iCon);
}

}  // namespace skarnel
