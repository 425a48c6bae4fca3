/*
 * Draws a card from three sprites and turns pointer input into a drag that can play it. The stored
 * card and the side on show are separate, so a card can lie face down and be revealed later by
 * drawing it again. Update drives the drag in each frame: a press begins it, the pointer leads it,
 * and a release, a limit or a lost turn ends it. Only a card that is still on offer and high
 * enough at the end reaches the callback.
 */
#include "widgets/card_script.h"

#include "engine/scene/input.h"
#include "engine/shared_state.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/touch_area.h"
#include "engine/ui/tween.h"
#include "widgets/layout.h"

namespace skarnel {
namespace {

constexpr const char* kFaceSprite = "CARD_BASE";
constexpr const char* kBackSprite = "_0053_BACK";

constexpr float kRaise = 20;
constexpr float kRaiseSeconds = 0.5f;
constexpr int kDragDepth = 200;
constexpr float kDragScale = 1.2f;
constexpr float kPlayHeight = 90;
constexpr float kMostSideways = 110;
constexpr float kMostDown = 50;

std::string FigureSprite(const cards::Card& card) {
  constexpr std::array kFigures = {"J-", "Q-", "K-", "A-"};
  // Below the jack the type alone names the sprite; from the jack on a prefix is added, so kJack
  // gives "J-" and kJack + 3 gives "A-".
  return card.value < cards::kJack ? card.type : kFigures.at(card.value - cards::kJack) + card.type;
}

}  // namespace

void CardScript::SetCard(const cards::Card& card) {
  Card = card;
  SetCard();
}

void CardScript::SetCard() {
  // A server may send anything; what is no card stays face down.
  if (!cards::IsPlayingCard(Card)) {
    // Only the look changes: Card keeps the value that was refused.
    SetEmpty();
    return;
  }
  isRed = cards::IsRed(Card);
  spr_Base->SetSprite(kFaceSprite);
  spr_Value->SetSprite(std::to_string(Card.value));
  spr_Value->SetColor(isRed ? theme::kCardRed : theme::kCardBlack);
  spr_Type->SetSprite(FigureSprite(Card));
  spr_Value->SetActive(true);
  spr_Type->SetActive(true);
  // Setting the base to its own depth again brings the two children back to just above it.
  UpdateDepth(spr_Base->Depth());
  FitFace();
}

void CardScript::SetCardWithPos(Vec2 pos) {
  // This records the resting place without moving the card; MoveDownAll is what takes it there.
  SetPos(pos);
  SetCard();
}

// Stores the card under its back, so that a later SetCard() or FlipCard can show it.
void CardScript::SetEmpty(const cards::Card& card) {
  Card = card;
  SetEmpty();
}

void CardScript::SetEmpty() {
  spr_Base->SetSprite(kBackSprite);
  spr_Value->SetActive(false);
  spr_Type->SetActive(false);
}

void CardScript::SetEmptyWithPos(Vec2 pos) {
  SetPos(pos);
  SetEmpty();
}

void CardScript::UpdateDepth(int iDepth) {
  spr_Base->SetDepth(iDepth);
  spr_Value->SetDepth(iDepth + 1);
  spr_Type->SetDepth(iDepth + 1);
}

void CardScript::SetDisableColor() { Tint(0.5f); }
void CardScript::SetEnableColor() { Tint(1); }

void CardScript::Tint(float brightness) {
  const Color shade{brightness, brightness, brightness};
  spr_Base->SetColor(shade);
  spr_Type->SetColor(shade);
  // Black values are left as they are. The red is multiplied by the shade, so a brightness of 1
  // brings back exactly the colour that SetCard gave.
  if (isRed) spr_Value->SetColor(theme::kCardRed * shade);
}

void CardScript::MoveUp() {
  // The target is counted from where the card is now, so a second call lifts it further.
  // MoveDownAll goes to the fixed v3Pos however often the card was raised.
  Tween::Position(Owner(), Owner()->Position() + Vec2(0, kRaise), kRaiseSeconds).Eased(Ease::kInOut);
}

void CardScript::MoveDownAll() { Tween::Position(Owner(), v3Pos, kRaiseSeconds).Eased(Ease::kInOut); }

void CardScript::FitFace() {
  spr_Value->SetSize(spr_Base->Size());
  spr_Type->SetSize(spr_Base->Size());
}

void CardScript::EnableDrag(std::function<void(Ref<CardScript>)> onDraggedUp) { _CallBack = std::move(onDraggedUp); }

Ref<Object> CardScript::ReturnClickedObject() const {
  const Ref<Object> hit = TouchAreaAt(Shared<Input>().PointerPosition());
  return hit == Owner() ? hit : nullptr;
}

void CardScript::Update() {
  // Repeated in each frame, so the face follows when someone resizes the base sprite.
  if (spr_Value->IsActive()) FitFace();
  if (!_CallBack) return;
  const Input& input = Shared<Input>();
  // A press on a card that is not on offer does no harm: the check below ends the hold in the same
  // frame.
  if (input.PointerWentDown() && !isHeld && ReturnClickedObject()) BeginDrag();
  if (!isHeld) return;
  // isMouseDrag asks for the end and isHeld marks that it is still due. When FollowPointer clears
  // the first, EndDrag runs in the next frame.
  if (input.PointerWentUp() || !IsOffered()) isMouseDrag = false;
  if (isMouseDrag) {
    FollowPointer();
  } else {
    EndDrag();
  }
}

// The turn may end under the player's finger: by a tap, or when time runs out and this card or another is played.
bool CardScript::IsOffered() const { return !isMoving && Owner()->Get<TouchArea>()->IsEnabled(); }

void CardScript::BeginDrag() {
  isHeld = isMouseDrag = true;
  restDepth = spr_Base->Depth();
  dragPos = Owner()->Position();
  // Keeps the gap between finger and card, so the card does not jump to centre itself under the
  // pointer.
  offset = Owner()->WorldPosition() - Shared<Input>().PointerPosition();
  UpdateDepth(restDepth + kDragDepth);
}

void CardScript::FollowPointer() {
  // As a tween, so that it takes over from a card that is still rising.
  Owner()->SetWorldPosition(Shared<Input>().PointerPosition() + offset);
  // Setting the world position and reading the local one back converts the pointer's place into
  // the parent's space, which the tween needs.
  Tween::Position(Owner(), Owner()->Position(), 0);
  Tween::Scale(Owner(), kDragScale, 0);
  const Vec2 moved = Owner()->Position() - dragPos;
  // Too far up, down or sideways ends the drag without a release. A move of (30, 95) ends it and
  // is then played, being above 90; (120, 40) ends it and sends the card back.
  if (std::abs(moved.x) > kMostSideways || moved.y > kPlayHeight || moved.y < -kMostDown) isMouseDrag = false;
}

void CardScript::EndDrag() {
  isHeld = false;
  UpdateDepth(restDepth);
  // A card that was played during the drag gets its depth back, but its place and scale are left
  // to whatever is moving it now.
  if (isMoving) return;
  Tween::Scale(Owner(), 1, 0);
  if (!IsOffered()) {
    // With the turn over, the card goes to its resting place and not to dragPos, which may be a
    // raised position.
    MoveDownAll();
  } else if (Owner()->Position().y - dragPos.y > kPlayHeight) {
    _CallBack(this);
  } else {
    Owner()->SetPosition(dragPos);
  }
}

Ref<CardScript> MakeCard(Ref<Object> parent, std::string name, Vec2 at) {
  const Ref<Sprite> base = MakeSprite(parent, std::move(name), kBackSprite, at);
  const Ref<CardScript> card = base->Owner()->Add<CardScript>();
  card->spr_Base = base;
  card->spr_Value = MakeSprite(base, "Value", "");
  card->spr_Type = MakeSprite(base, "Type", "");
  card->SetEmpty();
  return card;
}

Routine FlipCard(Ref<CardScript> card, float seconds, Vec2 scale) {
  Tween::Scale(card, {0, scale.y}, seconds);
  co_await Seconds(seconds);
  // The card may have been destroyed during the wait.
  if (!card) co_return;
  card->SetCard();
  // The routine ends as this tween starts, so a caller that waits for the flip must allow another
  // `seconds` for the widening.
  Tween::Scale(card, scale, seconds);
}

}  // namespace skarnel
