/*
 * Builds the deck and then picks the dealer cards out of it. GeneratingDealerCards reads
 * listCards, so the deck has to be in place first, as InitCards sees to. Tutorial mode uses a
 * fixed deck and refills each seat's script.
 */
#include "skarnel/table/sk_card_engine.h"

#include "cards/deck.h"
#include "cards/trick_rules.h"
#include "foundation/profile/player_profile.h"
#include "foundation/util/util.h"

namespace skarnel {

cards::Cards* TutorialScript(int seat) {
  switch (seat) {
    case 0: return &PlayerProfile::listOfCardP0();
    case 1: return &PlayerProfile::listOfCardP1();
    case 2: return &PlayerProfile::listOfCardP2();
    case 3: return &PlayerProfile::listOfCardP3();
    default: return nullptr;
  }
}

void SK_CardEngine::InitCards() {
  if (PlayerProfile::isTutorialMode()) {
    listCards = cards::TutorialDeck();
    // TutorialScript gives null past seat 3, so this needs kSeats to be at most 4.
    for (int seat = 0; seat < cards::kSeats; ++seat) *TutorialScript(seat) = cards::TutorialHand(seat);
  } else {
    listCards = Util::Shuffle(cards::OrderedDeck());
  }
  GeneratingDealerCards();
}

void SK_CardEngine::GeneratingDealerCards() {
  const auto choose = PlayerProfile::isTutorialMode() ? cards::TutorialDealerCards : cards::DealerCards;
  listDealerCards = choose(listCards, Util::Shuffle<cards::Card>);
}

}  // namespace skarnel
