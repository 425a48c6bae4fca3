#pragma once

#include <functional>
#include <string>

#include "engine/ui/arrangement.h"
#include "engine/ui/label.h"

namespace skarnel {

// Offers the catalogue's gifts for one player. An opening gives at most one.
class GiftScreenScript final : public Component {
 public:
  using Callback = std::function<void(int number)>;

  Ref<Label> lbl_PlayerName;
  Ref<Object> m_CloseButton;
  Template prfb_GiftItem;
  Ref<Grid> m_Grid;
  // The table's: the name that goes with a local id, or an empty text for someone who is not there.
  std::function<std::string(int playerId)> nameOfPlayer;

  // Activate the panel first.
  void ShowPlayerGift(int iPlayerId, Callback callback);
  void CloseButtonOnTap() { SetActive(false); }

 private:
  void Start() override;
  void DisplayItems();
  void GiftOnTap(Ref<Object> cell);

  Callback _CallBack;
};

// Inactive at first.
Ref<GiftScreenScript> MakeGiftPanel(Ref<Object> parent);

}  // namespace skarnel
