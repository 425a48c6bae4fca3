/*
 * Shows the cards and the ribbons with the hand ranks, with the same code for both sides. A hand
 * is folded to no width, unfolded, and then turned up: the first two cards in place, the third in
 * a close-up over its side. The close-up moves the card to another parent for a while, and that
 * parent is also the sign that it is still running. A ribbon starts with the loser's look, so the
 * winner's colour has to be set after the result is shown.
 */
#include <spdlog/spdlog.h>

#include "engine/ui/tween.h"
#include "foundation/startup/game_manager.h"
#include "warclash/war/war_base_script.h"

namespace skarnel::war {
namespace {

constexpr float kHalfFlipSeconds = 0.2f;
// The share of a side's background that the close-up is wide.
constexpr float kCloseUpShare = 0.8f;
constexpr int kCloseUpDepth = 1000;

constexpr const char* kWinnerRibbon = "winner ranking ribbon";
constexpr const char* kLoserRibbon = "looser ranking ribbon";

// Callers must check this before they index into the list.
bool HasAtLeast(std::size_t count, const cards::Cards& cards) {
  if (cards.size() < count) spdlog::warn("War: {} cards to show, but the table has {}", count, cards.size());
  return cards.size() >= count;
}

void Glide(Ref<Object> card, Vec2 position, Vec2 scale) {
  Tween::Position(card, position, 0.5f).Eased(Ease::kOut);
  Tween::Scale(card, scale, 0.4f).Eased(Ease::kOut);
}

void ShowRibbon(Ref<Sprite> ribbon, Ref<Label> label, const std::string& text) {
  ribbon->SetActive(true);
  ribbon->SetSprite(kLoserRibbon);
  label->SetText(text);
}

void HideRibbon(Ref<Sprite> ribbon, Ref<Label> label) {
  ribbon->SetActive(false);
  label->SetText("");
}

}  // namespace

void WarBaseScript::FoldHand(const Hand& hand) {
  for (const Ref<CardScript>& view : hand) {
    view->SetEmpty();
    // Only the width goes to 0, so that UnfoldHand opens the cards sideways.
    Tween::Scale(view, {0, 1}, 0);
  }
}

void WarBaseScript::UnfoldHand(const Hand& hand, float duration) {
  for (const Ref<CardScript>& view : hand) Tween::Scale(view, 1, duration);
}

void WarBaseScript::ShowTwo(const Hand& hand, const cards::Cards& cards) {
  if (!HasAtLeast(2, cards)) return;
  StartRoutine(SeeCardAnim(0, hand[0], cards[0]));
  // The second card follows a tenth of a second later, so the two turn one after the other.
  StartRoutine(SeeCardAnim(0.1f, hand[1], cards[1]));
}

void WarBaseScript::ShowThird(const Hand& hand, const cards::Cards& cards, Ref<Object> area) {
  // A second close-up of the same card would take the first one's place for the card's home.
  const bool isInCloseUp = hand[2]->Owner()->Parent() == area;
  if (!HasAtLeast(3, cards) || isInCloseUp) return;
  // The first two cards are set at once and at full size, so the third can be shown even if
  // ShowTwo never ran for this hand.
  UnfoldHand(hand, 0);
  hand[0]->SetCard(cards[0]);
  hand[1]->SetCard(cards[1]);
  StartRoutine(See3rdCardAnim(hand[2], cards[2], area));
}

Routine WarBaseScript::SeeCardAnim(float delay, Ref<CardScript> view, cards::Card card) {
  co_await Seconds(delay);
  view->Card = card;
  PlaySoundFX(GameManager::CardsFlipSound);
  co_await FlipCard(view, kHalfFlipSeconds);
}

Routine WarBaseScript::See3rdCardAnim(Ref<CardScript> view, cards::Card card, Ref<Object> area) {
  const Ref<Object> object = view;
  // Deck, place, scale and depth are the way home, so they have to be read before the card is
  // moved.
  const Ref<Object> deck = object->Parent();
  const Vec2 place = object->Position();
  const Vec2 scale = object->Scale();
  const int depth = view->spr_Base->Depth();
  co_await NextFrame();

  // The scale that makes the card 0.8 times as wide as the background. With a background of 700
  // and a card of 140 it would be 700 / 140 * 0.8 = 4.
  const Vec2 closeUp(m_RedBg->Width() / view->spr_Base->Width() * kCloseUpShare);
  // From here until the card is back under its deck, ShowThird turns down further calls for this
  // hand.
  object->MoveUnder(area);
  Glide(object, Vec2(0), closeUp);
  view->UpdateDepth(kCloseUpDepth);
  // Longer than the glide, which takes 0.5 seconds to move and 0.4 to grow, so the card lies still
  // before it turns.
  co_await Seconds(0.8f);

  view->Card = card;
  PlaySoundFX(GameManager::CardsFlipSound);
  co_await FlipCard(view, kHalfFlipSeconds, closeUp);
  co_await Seconds(0.5f);

  // The parent is restored first, because the saved place and scale are relative to the deck.
  object->MoveUnder(deck);
  Glide(object, place, scale);
  view->UpdateDepth(depth);
}

void WarBaseScript::redResultShow(const std::string& text) { ShowRibbon(m_RedHandRankBg, lbl_RedHandRank, text); }
void WarBaseScript::blackResultShow(const std::string& text) { ShowRibbon(m_BlackHandRankBg, lbl_BlackHandRank, text); }
void WarBaseScript::redResultHide() { HideRibbon(m_RedHandRankBg, lbl_RedHandRank); }
void WarBaseScript::blackResultHide() { HideRibbon(m_BlackHandRankBg, lbl_BlackHandRank); }
void WarBaseScript::redWinnerColorChange() { m_RedHandRankBg->SetSprite(kWinnerRibbon); }
void WarBaseScript::blackWinnerColorChange() { m_BlackHandRankBg->SetSprite(kWinnerRibbon); }

}  // namespace skarnel::war
