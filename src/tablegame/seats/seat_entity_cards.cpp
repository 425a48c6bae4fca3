/*
 * Shows, turns and discards the cards of one seat. The cards are fixed objects in CardsArray that
 * are switched on and off, and their motions run as routines spread over time. StartCardRoutine
 * keeps the handles of the routines it starts in m_cardRoutines, and TurnCardsUp hands over to
 * ShowFaces before it fans the cards out.
 */
#include <spdlog/spdlog.h>

#include "engine/ui/tween.h"
#include "foundation/util/util.h"
#include "tablegame/common/pieces.h"
#include "tablegame/seats/seat_entity.h"

namespace skarnel::tablegame {

void SeatEntity::ShowPlayer() {
  CardDeck->SetActive(true);
  m_PlayerStatusBg->SetActive(true);
  EnableObjects();
}

void SeatEntity::CardVisiable(int index) {
  CardDeck->SetActive(true);
  CardsArray.at(index)->SetActive(true);
}

void SeatEntity::hideCards() {
  m_PlayerStatusBg->SetActive(false);
  m_HandRankBG->SetActive(false);
  CardDeck->SetActive(false);
  for (const Ref<CardScript>& card : CardsArray) card->SetActive(false);
}

// An empty hand hides the background, though the text is still set.
void SeatEntity::SetHandRank(cards::Cards& cards) {
  m_HandRankBG->SetActive(!cards.empty());
  lbl_HandRank->SetText(Util::GetHandRankWithPercentage(cards));
}

void SeatEntity::StartCardRoutine(Routine routine) { m_cardRoutines.push_back(StartRoutine(std::move(routine))); }

Routine SeatEntity::ThrowCardsAway(float scale) {
  constexpr float kFlight = 0.4f;
  co_await NextFrame();
  for (const Ref<CardScript>& card : CardsArray) {
    // Whoever packed before the player came has no cards on show.
    if (!card->IsActive()) continue;
    // A copy makes the flight, so the seat's own card can be emptied and hidden at once.
    const Ref<Object> thrown = SpawnCard(prf_Card, m_CardPackPoint, card);
    thrown->SetScale(scale);
    card->SetEmpty();
    card->SetActive(false);
    TossCard(thrown, kFlight);
    co_await Seconds(kFlight);
  }
}

// Takes its lists by value because the caller's may be gone when a wait ends. The cards gather by
// 0.3 s, hop until 0.6, show their faces, and fan out from 0.75 to 1.05.
Routine SeatEntity::TurnCardsUp(CardViews views, cards::Cards cards, float spacing) {
  constexpr Vec2 kHop{0, 24};
  const Vec2 pile = FanPlace(0, spacing);
  for (const Ref<CardScript>& view : views) {
    view->SetActive(true);
    Tween::Position(view, pile, 0.3f);
  }
  co_await Seconds(0.3f);
  for (const Ref<CardScript>& view : views) Tween::Position(view, pile + kHop, 0.15f).Eased(Ease::kInOut);
  co_await Seconds(0.15f);
  for (const Ref<CardScript>& view : views) Tween::Position(view, pile, 0.15f).Eased(Ease::kInOut);
  co_await Seconds(0.15f);
  ShowFaces(views, cards);
  co_await Seconds(0.15f);
  for (int i = 0; i < kHandSize; ++i) Tween::Position(views[i], FanPlace(i, spacing), 0.3f);
}

void SeatEntity::ShowFaces(const CardViews& views, const cards::Cards& cards) {
  // The shorter list sets the limit, so surplus views or cards are left alone.
  for (std::size_t i = 0; i < std::min(views.size(), cards.size()); ++i) {
    spdlog::error("pCards [i].path : {} pCards [i].value : {} pCards [i].type : {}", cards[i].path, cards[i].value,
                  cards[i].type);
    views[i]->SetCard(cards[i]);
    Tween::Scale(views[i], 1, 0.15f);
  }
}

}  // namespace skarnel::tablegame
