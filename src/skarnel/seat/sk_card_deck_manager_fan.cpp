// Where the human's cards lie.

#include <fmt/format.h>

#include "foundation/startup/game_manager.h"
#include "skarnel/seat/sk_card_deck_manager.h"
#include "skarnel/seat/sk_player.h"
#include "skarnel/table/sk_in_game_manager.h"

namespace skarnel {
namespace {

// A press that strays further than this is a drag, which plays the card only from high enough.
constexpr float kTapSlop = 24;

using FanPlace = SK_CardDeckManager::FanPlace;

// The middle card is highest; each step outwards drops 5 more than the one before: 102, 99, 91, 78, 60, 37, 9.
int FanHeight(int stepsOut) { return 102 - 3 * stepsOut - 5 * stepsOut * (stepsOut - 1) / 2; }

// Card 0 of 13 is 6 steps left of the middle: x is -6 times the spacing, height 9, tilt 30, depth
// 80.
FanPlace Place(int index, int count, float spacing) {
  const float fromMiddle = static_cast<float>(index) - static_cast<float>(count - 1) / 2;
  // With an even count the halves round outwards: of 4 cards, the two at -0.5 and 0.5 both count
  // as step 1.
  const int steps = static_cast<int>(std::ceil(std::abs(fromMiddle)));
  const bool isOdd = count % 2 == 1;
  // Taking 2 off allows for the half step, so 4 cards tilt by 8, 3, -3 and -8.
  const auto tilt = static_cast<float>(5 * steps - (isOdd ? 0 : 2));
  const Vec2 position(fromMiddle * spacing, FanHeight(steps));
  // Depth rises strictly from left to right: 96, 100, 110, 114 for 4 cards.
  if (fromMiddle < 0) return {position, tilt, 100 - 4 * (steps - 1)};
  return {position, -tilt, 110 + 4 * (isOdd ? steps : steps - 1)};
}

}  // namespace

FanPlace SK_CardDeckManager::PlaceInFan(int index, int count, float width) {
  // The cap holds small hands together: at width 740, 13 cards stand 50 apart, but 5 cards would
  // get almost 109 and are held to 70.
  return Place(index, count, std::min(width / (static_cast<float>(count) + 1.8f), 70.0f));
}

// Spaces for a full round's hand whatever has been dealt so far, so a card's place does not shift
// as later ones arrive.
FanPlace SK_CardDeckManager::PlaceInDeal(int index, float width) {
  FanPlace place = Place(index, cards::kTricksPerRound, std::min(width / 14.8f, 90.0f));
  place.depth = 999 + 4 * index;
  return place;
}

std::string SK_CardDeckManager::NameInHand(const cards::Card& held) {
  return fmt::format("{} : {}", held.type, held.value);
}

float SK_CardDeckManager::TableWidth() const { return skarnelPlayer->skarnelInGame->m_UI_Widget->Width(); }

// The card must already be the last entry of listCards, since its place comes from the list's
// size.
void SK_CardDeckManager::ArrengeCardForMe(Ref<CardScript> dealt) {
  const int index = static_cast<int>(listCards.size()) - 1;
  const FanPlace place = PlaceInDeal(index, TableWidth());
  const Ref<Object> object = dealt;
  object->SetName(NameInHand(dealt->Card));
  object->SetParent(m_CardDeck);
  object->SetWorldPosition(skarnelPlayer->skarnelInGame->m_OnTableDealerPos->WorldPosition());
  object->SetRotation(place.angle);
  Tween::Position(object, place.position, 0.5f);
  dealt->SetEmptyWithPos(place.position);
  dealt->UpdateDepth(place.depth);

  const Ref<TouchArea> area = object->Add<TouchArea>();
  area->SetEnabled(false);
  area->SetTapSlop(kTapSlop);
  BindTap(object, this, [this, dealt] { CardOntap(dealt); });
  dealt->EnableDrag([this](Ref<CardScript> dragged) { CardOntap(dragged); });
}

Routine SK_CardDeckManager::ReArrengeCard(float delay, float iPosTimer, float iRotTimer, bool isSetCardWithPos) {
  co_await Seconds(delay);
  // Counted after the wait, so cards that left the hand meanwhile take no place.
  const int count = static_cast<int>(listCards.size());
  for (int index = 0; index < count; ++index) {
    const Ref<CardScript> view = listCards[index];
    const FanPlace place = PlaceInFan(index, count, TableWidth());
    Tween::Position(view, place.position, iPosTimer);
    Tween::Rotation(view, place.angle, iRotTimer);
    view->UpdateDepth(place.depth);
    view->SetPos(place.position);
    if (isSetCardWithPos) view->SetCard();
    // A spread that runs after OfferLegalCards takes the offer back, so the order of the two
    // matters.
    view->Owner()->Get<TouchArea>()->SetEnabled(false);
  }
}

Routine SK_CardDeckManager::FlipTheCrads() {
  listCards = ArrengeByTypeAndValue(listCards);
  StartRoutine(ReArrengeCard(0, 0, 0, false));
  co_await Seconds(1);
  PlaySoundFX(GameManager::MultipleCardFlippingSound);
  // A copy, as the hand can change during the waits below.
  const CardViews lastFirst(listCards.rbegin(), listCards.rend());
  for (const Ref<CardScript>& view : lastFirst) {
    // Not awaited, so the flips overlap: with 13 cards the last starts 12 waits, about 0.78
    // seconds, after the first.
    StartRoutine(FlipfCard(view));
    co_await Seconds(0.065f);
  }
}

Routine SK_CardDeckManager::FlipfCard(Ref<CardScript> go) {
  co_await NextFrame();
  if (go) co_await FlipCard(go, 0.1f);
}

void SK_CardDeckManager::DiscardCards() {
  for (const Ref<CardScript>& view : std::exchange(listCards, {})) view->Owner()->Destroy();
  for (const Ref<Object>& child : skarnelPlayer->CentreSlot()->Children()) {
    if (child->Name() == kPlayedCardName) child->Destroy();
  }
}

void SK_CardDeckManager::LowerCards() {
  for (const Ref<CardScript>& view : listCards) {
    view->SetEnableColor();
    view->MoveDownAll();
    view->Owner()->Get<TouchArea>()->SetEnabled(false);
  }
}

void SK_CardDeckManager::OfferLegalCards() {
  startTimer();
  // Clears the last offer. It also restores the colours, so it has to come before the greying; the
  // legal cards are done last.
  LowerCards();
  for (const Ref<CardScript>& view : listCards) view->SetDisableColor();
  for (const Ref<CardScript>& view : getHighlightCardListForPlayer(_playerChaalInRound)) {
    view->SetEnableColor();
    view->MoveUp();
    view->Owner()->Get<TouchArea>()->SetEnabled(true);
  }
}

}  // namespace skarnel
