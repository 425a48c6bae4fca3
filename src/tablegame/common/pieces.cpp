#include "tablegame/common/pieces.h"

#include "engine/scene/random.h"
#include "engine/shared_state.h"
#include "engine/ui/tween.h"
#include "widgets/card_script.h"

namespace skarnel::tablegame {
namespace {

// A hand ends at the pot limit of 50,000. The boots and the four blind bets of each seat cost at least the boot of 150,
// and any other bet twice that, so a real hand throws at most 180 chips. More would only hide those below.
constexpr std::size_t kMostChipsInPot = 200;

}  // namespace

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

Ref<Object> SpawnInPot(const Template& make, Ref<Object> pot, Ref<Object> origin, int value) {
  // The oldest lie at the bottom. One destroyed earlier in this frame stays a child until the frame ends, so it still
  // counts here and is simply destroyed again.
  const std::vector<Ref<Object>> chips = pot->Children();
  for (std::size_t i = 0; i + kMostChipsInPot <= chips.size(); ++i) chips[i]->Destroy();
  return SpawnChip(make, pot, origin, value);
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
