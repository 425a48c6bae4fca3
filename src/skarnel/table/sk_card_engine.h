#pragma once

#include "cards/card.h"
#include "engine/scene/component.h"

namespace skarnel {

// The round's deck and the four cards that choose a dealer.
class SK_CardEngine final : public Component {
 public:
  // In dealing order.
  cards::Cards listCards;
  // One per seat, in seat order.
  cards::Cards listDealerCards;

  // Shuffles a new deck, or lays out the tutorial's fixed one together with its scripts.
  void InitCards();
  void GeneratingDealerCards();
  void SetDealerCards(cards::Cards dealerCards) { listDealerCards = std::move(dealerCards); }

 private:
  void Start() override { InitCards(); }
};

// What a seat plays in the tutorial, in order. Null for anything but the seats 0 to 3.
cards::Cards* TutorialScript(int seat);

}  // namespace skarnel
