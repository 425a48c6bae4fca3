#include "tablegame/common/pieces.h"

#include "engine/scene/random.h"
#include "engine/shared_state.h"
#include "engine/ui/tween.h"
#include "widgets/card_script.h"

namespace skarnel::tablegame {

Ref<Object> SpawnAt(const Template& make, Ref<Object> parent, Ref<Object> origin) {
  const Ref<Object> piece = Instantiate(make, parent);
  piece->SetWorldPosition(origin->WorldPosition());
  return piece;
}

Vec2 RandomPlaceInPot() {
  constexpr int kReach = 75;
  Random& random = Shared<Random>();
  return {random.Range(-kReach, kReach), random.Range(-kReach, kReach)};
}

Ref<Object> SpawnCard(const Template& make, Ref<Object> parent, Ref<Object> origin) {
  constexpr int kFlyingDepth = 990;
  const Ref<Object> card = SpawnAt(make, parent, origin);
  card->Get<CardScript>()->UpdateDepth(kFlyingDepth);
  return card;
}

void TossCard(Ref<Object> card, float seconds) {
  Tween::Position(card, Vec2(0), seconds);
  Tween::Rotation(card, 180, seconds);
  card->DestroyAfter(seconds);
}

}  // namespace skarnel::tablegame
