#pragma once

#include <functional>

#include "cards/card.h"
#include "engine/ui/sprite.h"

namespace skarnel {

// Shows one card, face up or down, and lets the player drag it upwards to play it. It knows no rules: a card can be
// touched exactly when its touch area is enabled.
class CardScript final : public Component {
 public:
  static constexpr Vec2 kSize{104, 146};

  cards::Card Card;
  // The base is the card object's own sprite; the other two are its children.
  Ref<Sprite> spr_Base;
  Ref<Sprite> spr_Value;
  Ref<Sprite> spr_Type;
  bool isRed = false;
  // Where it rests in the hand.
  Vec2 v3Pos{0};
  // It has been played, and never responds again.
  bool isMoving = false;

  void SetCard(const cards::Card& card);
  void SetCard();
  void SetCardWithPos(Vec2 pos);
  void SetPos(Vec2 pos) { v3Pos = pos; }
  void SetEmpty(const cards::Card& card);
  void SetEmpty();
  void SetEmptyWithPos(Vec2 pos);

  // A card takes this depth and the next.
  void UpdateDepth(int iDepth);
  void SetDisableColor();
  void SetEnableColor();
  void MoveUp();
  void MoveDownAll();

  // Until this is called the view ignores the pointer.
  void EnableDrag(std::function<void(Ref<CardScript>)> onDraggedUp);
  // The card's object if that is what lies under the pointer.
  Ref<Object> ReturnClickedObject() const;

 private:
  void Update() override;
  bool IsOffered() const;
  void BeginDrag();
  void FollowPointer();
  void EndDrag();
  void Tint(float brightness);
  void FitFace();

  std::function<void(Ref<CardScript>)> _CallBack;
  bool isHeld = false;
  bool isMouseDrag = false;
  Vec2 offset{0};
  Vec2 dragPos{0};
  int restDepth = 0;
};

// A card that shows its back. Scale the object, or size its base sprite, for another size.
Ref<CardScript> MakeCard(Ref<Object> parent, std::string name = "Card", Vec2 at = Vec2(0));

// Turns a card face up by narrowing it, changing its side and widening it again; each half takes `seconds`.
Routine FlipCard(Ref<CardScript> card, float seconds, Vec2 scale = Vec2(1));

}  // namespace skarnel
