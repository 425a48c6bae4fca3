#pragma once

#include "cards/card.h"
#include "warclash/clash/board/clash_player_script.h"
#include "warclash/clash/board/drop_slot.h"

namespace skarnel::clash {

// A card of the hand, which is played by dragging it onto a slot. Its object also has the card view and a touch area,
// and rests on its parent's origin.
class PlayerCardScript final : public Component {
 public:
  Ref<ClashPlayerScript> clashPlayerScript;
  cards::Card card;

  bool IsDragged() const { return isMouseDrag; }
  // Ends any drag, and puts the card back in its place.
  void ReSetCard();

 private:
  void Awake() override;
  void Update() override;
  // The card's object if that is what lies under the pointer.
  Ref<Object> ReturnClickedObject() const;
  void PickUp();
  void FollowPointer();
  void OnOverlap(Ref<TouchArea> other);
  void OnOverlapEnd(Ref<TouchArea> other);
  void PreviewIn(Ref<DropSlot> slot);
  void ActionOnMouseButtonUp();
  static void playTurn(int number, const cards::Card& played);

  bool isMouseDrag = false;
  Vec2 offset{0};
  // The free slot that the card is over.
  Ref<DropSlot> goParent;
};

}  // namespace skarnel::clash
