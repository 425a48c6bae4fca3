#pragma once

#include <functional>
#include <optional>

#include "backend/catalogues/store_manager.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

namespace skarnel {

// One row of the store: a pack of chips and its price.
class StoreItemScript final : public Component {
 public:
  // Receives the pack and the row's picture.
  using BuyCallback = std::function<void(const StoreItem&, Ref<Object>)>;

  Ref<Sprite> m_iCon;
  Ref<Sprite> Top_iCon;
  Ref<Label> ValueText;
  Ref<Object> m_BuyButton;
  Ref<Object> Gold_iCon;
  Ref<Label> m_BuyButtonText;

  const StoreItem& storeItem() const { return item.value(); }
  void SetStoreItem(StoreItem value);
  void SetCallBack(BuyCallback callBack) { _CallBack = std::move(callBack); }
  void BuyButtonOnTap();

 private:
  void Start() override;
  void UpdateUI();

  std::optional<StoreItem> item;
  BuyCallback _CallBack;
};

}  // namespace skarnel
