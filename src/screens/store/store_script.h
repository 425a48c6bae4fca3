#pragma once

#include <functional>
#include <vector>

#include "backend/catalogues/store_manager.h"
#include "engine/ui/arrangement.h"
#include "engine/ui/label.h"
#include "screens/store/edge_span.h"

namespace skarnel {

// Exchanges diamonds for chips. An opener activates it and then calls ShowChipShope.
class StoreScript final : public Component {
 public:
  Ref<EdgeSpan> _Bg_2;
  Ref<Object> m_Chip_ScrollView_l3;
  Ref<Object> m_ChipVerticaleBar_l4;
  Ref<Grid> m_GridChip;
  Template prfb_StoreItem;
  Ref<Label> lbl_GoldCount;
  Ref<Label> lbl_ChipsCount;
  Ref<Object> m_ChipButton;
  Ref<Object> m_CloseButton;
  // One flying icon, and the icon that it flies to.
  Template prb_Gold;
  Ref<Object> m_GoldIcon;
  // An exchange does not call it: the opener learns the new balance from the server.
  std::function<void(bool)> _CallBAck;

  void ShowChipShope();
  // `go` is empty unless the tab was really tapped.
  void ChipButtonOnTap(Ref<Object> go);
  void UpdateChipsAndGolds();
  void BuyChipButtonOnTap(const StoreItem& item, Ref<Object> go);
  void CloseButtonOnTap() { SetActive(false); }
  void EnableButton(Ref<Object> go);
  void ResizeTopBottomElement();
  Routine DisplayChipItems(float delay);
  Routine GoldAnimation();

 private:
  enum class Tab { NONE = -1, CHIP = 2 };

  void OnEnable() override;
  void Start() override;
  void OnDisable() override;
  void ShowChipList();

  std::vector<Ref<Object>> listChipItems;
  Tab isStoreIndex = Tab::NONE;
  Ref<Object> goFrom;
};

}  // namespace skarnel
