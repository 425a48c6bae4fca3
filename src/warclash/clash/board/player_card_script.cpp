/*
 * Lets a hand card be dragged onto a board slot and played there. Update starts the drag, moves
 * the card with the pointer and ends the drag on release. Meanwhile the overlap callbacks set in
 * Awake keep goParent at the slot aimed at and show a preview in it. On release the slot is filled
 * at once and the move is sent, without waiting for the server's answer.
 */
#include "warclash/clash/board/player_card_script.h"

#include <spdlog/spdlog.h>

#include "engine/scene/input.h"
#include "engine/shared_state.h"
#include "engine/ui/tween.h"
#include "foundation/broker/messages.h"
#include "foundation/connection/connector.h"
#include "foundation/profile/settings.h"
#include "warclash/clash/clash_constant.h"
#include "warclash/clash/clash_support.h"

namespace skarnel::clash {
namespace {

constexpr int kRestDepth = 20;
// Its base and its face.
constexpr int kDepthsOfACard = 2;
constexpr float kDragScale = 1.1f;
// A later move might not reach the server before its own clock runs out.
constexpr float kLeastSecondsLeft = 0.3f;

}  // namespace

void PlayerCardScript::Awake() {
  const Ref<TouchArea> area = Owner()->Get<TouchArea>();
  area->onOverlapStay = [this](Ref<TouchArea> other) { OnOverlap(other); };
  area->onOverlapExit = [this](Ref<TouchArea> other) { OnOverlapEnd(other); };
  area->ReportOverlaps();
}

void PlayerCardScript::Update() {
  const Input& input = Shared<Input>();
  if (input.PointerWentDown() && clashPlayerScript->timerActive() && ReturnClickedObject()) PickUp();
  if (!isMouseDrag) return;
  FollowPointer();
  if (!input.IsPointerDown()) ActionOnMouseButtonUp();
}

Ref<Object> PlayerCardScript::ReturnClickedObject() const { return Owner()->Get<CardScript>()->ReturnClickedObject(); }

void PlayerCardScript::PickUp() {
  // The shared depth rises by two with each pick-up, so the card taken last lies above those taken
  // before: from 20 to 22, then 24. ReSetCard brings it back to 20.
  Settings::SetIClashPlayerCardDepth(Settings::iClashPlayerCardDepth() + kDepthsOfACard);
  Owner()->Get<CardScript>()->UpdateDepth(Settings::iClashPlayerCardDepth());
  isMouseDrag = true;
  // Keeps the grip: a card at (100, 50) taken at (90, 40) has an offset of (10, 10), and follows
  // the pointer to (200, 40) by moving to (210, 50).
  offset = Owner()->WorldPosition() - Shared<Input>().PointerPosition();
}

void PlayerCardScript::FollowPointer() {
  // As a tween, so that it takes over from a card that is still sliding in.
  Tween::Position(Owner(), Owner()->Parent()->ToLocal(Shared<Input>().PointerPosition() + offset), 0);
  Tween::Scale(Owner(), kDragScale, 0);
}

// A card touches up to four slots at once, and aims at the one that its middle is over.
void PlayerCardScript::OnOverlap(Ref<TouchArea> other) {
  const Ref<DropSlot> slot = other->Owner()->Get<DropSlot>();
  if (!slot || !isMouseDrag) return;
  const bool isAimedAt = other->LocalRect().Contains(other->Owner()->ToLocal(Owner()->WorldPosition()));
  isAimedAt ? PreviewIn(slot) : OnOverlapEnd(other);
}

void PlayerCardScript::OnOverlapEnd(Ref<TouchArea> other) {
  // Another slot may already have taken over, and its preview must survive the end of this
  // overlap.
  if (goParent && goParent->area == other) PreviewIn(nullptr);
}

void PlayerCardScript::PreviewIn(Ref<DropSlot> slot) {
  if (goParent && goParent != slot) goParent->ClearPreview();
  goParent = slot;
  if (goParent) goParent->ShowPreview(card);
}

void PlayerCardScript::ActionOnMouseButtonUp() {
  // Copied first, because PreviewIn(nullptr) empties goParent.
  const Ref<DropSlot> slot = goParent;
  isMouseDrag = false;
  PreviewIn(nullptr);
  Tween::Scale(Owner(), 1, 0);
  Tween::Position(Owner(), Vec2(0), 0);
  // The card is already back in its place here, so a refused drop needs nothing more. SecondsLeft
  // is 0 outside a turn, so a drag that outlasts the turn is refused too.
  if (!slot || !slot->IsFree() || clashPlayerScript->SecondsLeft() <= kLeastSecondsLeft) return;

  slot->Fill(card);
  playTurn(slot->number, card);
  SetActive(false);
  PublishMatchEvent(Messages::Clash_04_a_Card_Place);
}

void PlayerCardScript::playTurn(int number, const cards::Card& played) {
  const std::string text = cards::ToText(played);
  spdlog::info("strCard : {}", text);
  Connector::Instance()->SendCommand(ClashConstant::IN_GAME_COMMANDS::PLAY_TURN, {{"index", number}}, {{"card", text}});
}

void PlayerCardScript::ReSetCard() {
  isMouseDrag = false;
  PreviewIn(nullptr);
  Tween::Position(Owner(), Vec2(0), 0);
  Settings::SetIClashPlayerCardDepth(kRestDepth);
  Owner()->Get<CardScript>()->UpdateDepth(kRestDepth);
}

}  // namespace skarnel::clash
