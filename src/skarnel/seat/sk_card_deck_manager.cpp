/*
 * Plays cards from one seat's hand to the middle of the table, for the human, the computer or the
 * live server. The rules in cards/ work on plain cards and answer with indices, which are then
 * applied to listCards. Each way of playing ends in PlayToCentre, which takes the card out of the
 * hand and notes it in `card`. Offline, DoAllActions then reports that card to the callback; moves
 * announced by the server skip this step. Stored for the turn are the trick so far and the seat's
 * place in the tutorial script.
 */
#include "skarnel/seat/sk_card_deck_manager.h"

#include "cards/scoring.h"
#include "cards/trick_rules.h"
#include "engine/scene/random.h"
#include "engine/shared_state.h"
#include "foundation/profile/player_profile.h"
#include "foundation/startup/game_manager.h"
#include "skarnel/panels/tutorial_msg_popup_script.h"
#include "skarnel/seat/sk_player.h"
#include "skarnel/table/sk_in_game_manager.h"

namespace skarnel {
namespace {

constexpr float kLiveTurnSeconds = 6;
constexpr float kHumanTurnSeconds = 10;
constexpr float kComputerTurnSeconds = 3;
// The shortest random wait of a computer player, and the fixed wait before its last card.
constexpr float kQuickestPlay = 0.5f;
constexpr float kTutorialPlay = 0.32f;

int RandomIndex(int count) { return Shared<Random>().Range(0, count); }

// Keeps the order of the views, so an index that the rules return for these cards is also valid in
// the list of views.
cards::Cards CardsOf(const SK_CardDeckManager::CardViews& views) {
  cards::Cards shown;
  for (const Ref<CardScript>& view : views) shown.push_back(view->Card);
  return shown;
}

}  // namespace

void SK_CardDeckManager::Start() {
  // The ring only reports that time is up; what follows is decided in TimerOut.
  turnRing->onTimeOut = [this] { TimerOut(); };
}

cards::Cards SK_CardDeckManager::HeldCards() const { return CardsOf(listCards); }
int SK_CardDeckManager::GetHands() const { return cards::BidEstimate(HeldCards()); }

SK_CardDeckManager::CardViews SK_CardDeckManager::GetComparisonDescending(const CardViews& items) {
  return cards::Pick(items, cards::Descending(CardsOf(items)));
}

SK_CardDeckManager::CardViews SK_CardDeckManager::ArrengeByTypeAndValue(const CardViews& list) {
  return cards::Pick(list, cards::DisplayOrder(CardsOf(list)));
}

// Takes one step of the script at each call in the tutorial, even if the scripted card is not in
// the hand. An empty result sends the callers to the ordinary rules. iPlayerIndex must be set
// before, as it selects the script.
Ref<CardScript> SK_CardDeckManager::NextScriptedCard() {
  const cards::Cards* const script = PlayerProfile::isTutorialMode() ? TutorialScript(iPlayerIndex) : nullptr;
  if (script == nullptr) return {};
  const std::optional<std::size_t> held = cards::ScriptedCard(HeldCards(), *script, iTutorialIndex++);
  return held ? listCards[*held] : nullptr;
}

SK_CardDeckManager::CardViews SK_CardDeckManager::getHighlightCardListForPlayer(
    const cards::Cards& playerChaalInRound) {
  // A scripted card is returned alone, so the tutorial player is offered no other choice.
  if (const Ref<CardScript> scripted = NextScriptedCard()) return {scripted};
  return cards::Pick(listCards, cards::LegalCards(HeldCards(), playerChaalInRound));
}

Ref<CardScript> SK_CardDeckManager::GetCardBaseOnCurrentChaals(const cards::Cards& playerChaalInRound) {
  if (const Ref<CardScript> scripted = NextScriptedCard()) return scripted;
  // The result is used as an index without a check, so the hand must not be empty; PlayAfter sees
  // to that.
  return listCards[cards::OpponentChoice(HeldCards(), playerChaalInRound, RandomIndex)];
}

void SK_CardDeckManager::HighlightCards(const cards::Cards& playerChaalInRound, int playerIndex) {
  _playerChaalInRound = playerChaalInRound;
  iPlayerIndex = playerIndex;
  if (!skarnelPlayer->isMe()) return;
  OfferLegalCards();
  // A last card leaves no choice and is played without waiting for a tap.
  if (listCards.size() == 1) CardOntap(listCards.front());
  // This comes after CardOntap, which hides the popup and would otherwise close the new message at
  // once.
  if (PlayerProfile::isTutorialMode()) TutorialMsgPopupScript::Instance()->ShowTutorialPopup(false, false);
}

// Unlike HighlightCards, this neither plays a last card by itself nor changes iPlayerIndex.
void SK_CardDeckManager::PlayPlayerChaalHighlightForLive(const cards::Cards& playerChaalInRound) {
  _playerChaalInRound = playerChaalInRound;
  OfferLegalCards();
}

void SK_CardDeckManager::TimerOut() {
  if (PlayerProfile::isTutorialMode()) return;
  // Offline a random legal card is played for the human. In live play only the timer stops,
  // because the server makes the move.
  if (!PlayerProfile::isLiveMode() && skarnelPlayer->isMe() && turnRing->timerActive) {
    if (const auto legal = cards::RandomLegalCard(HeldCards(), _playerChaalInRound, RandomIndex)) {
      CardOntap(listCards[*legal]);
    }
  }
  stopTimer();
}

void SK_CardDeckManager::CardOntap(Ref<CardScript> tapped) {
  if (skarnelPlayer->isMe() && PlayerProfile::isTutorialMode()) TutorialMsgPopupScript::Instance()->Hide();
  stopTimer();
  // PlayToCentre has already removed a played card from the list, so a second tap on it plays
  // nothing.
  if (std::ranges::find(listCards, tapped) == listCards.end()) return;
  PlayOwnCard(tapped);
  StartRoutine(DoAllActions());
}

void SK_CardDeckManager::PlayPlayerChaalForLive(const cards::Card& announced) {
  stopTimer();
  const std::optional<std::size_t> held = cards::FindCard(HeldCards(), announced);
  // If the player tapped this very card, it has left the hand already and nothing remains to be
  // done.
  if (!held) return;
  // The card is fetched before TakeBackUnless, which may add a card and sort the hand again, so
  // that the index would no longer fit.
  const Ref<CardScript> played = listCards[*held];
  TakeBackUnless(announced);
  PlayOwnCard(played);
}

// A card tapped just as the server's time ran out was refused, and another was played for the player.
void SK_CardDeckManager::TakeBackUnless(const cards::Card& announced) {
  const Ref<CardScript> lying = skarnelPlayer->GetCenretCard();
  // isMoving marks a card that PlayOwnCard has laid down; only such a card, and only if it differs
  // from the announced one, goes back to the hand.
  if (!lying || !lying->isMoving || cards::SameCard(lying->Card, announced)) return;
  lying->isMoving = false;
  lying->Owner()->SetName(NameInHand(lying->Card));
  lying->Owner()->MoveUnder(m_CardDeck);
  listCards.push_back(lying);
  listCards = ArrengeByTypeAndValue(listCards);
}

void SK_CardDeckManager::PlayOwnCard(Ref<CardScript> played) {
  played->Owner()->Get<TouchArea>()->SetEnabled(false);
  played->isMoving = true;
  // The server may play a card that the hand had dimmed.
  played->SetEnableColor();
  // Slot 0 is the human's own. The card leaves listCards here, before the rest of the hand is
  // lowered and laid out again.
  PlayToCentre(played, 0);
  LowerCards();
  StartRoutine(ReArrengeCard(0.6f, 0.4f, 0, true));
}

void SK_CardDeckManager::OpponentPlayCrad(const cards::Cards& playerChaalInRound, int playerIndex) {
  iPlayerIndex = playerIndex;
  float delay = kTutorialPlay;
  if (!PlayerProfile::isTutorialMode()) {
    startTimer();
    // Read after startTimer, so the wait lies between 0.5 s and the limit of the ring just
    // started.
    delay = Shared<Random>().Range(kQuickestPlay, turnRing->fMaxTimerToChaal);
  }
  StartRoutine(PlayAfter(listCards.size() == 1 ? kQuickestPlay : delay, playerChaalInRound));
}

// The trick is taken by value because the routine goes on after its caller has returned, when a
// reference could be dangling.
Routine SK_CardDeckManager::PlayAfter(float delay, cards::Cards trick) {
  co_await Seconds(delay);
  stopTimer();
  // The hand may have been cleared during the wait.
  if (listCards.empty()) co_return;
  PlayToCentre(GetCardBaseOnCurrentChaals(trick), skarnelPlayer->sceneSeat);
  co_await DoAllActions();
}

void SK_CardDeckManager::PlayOpponentChaalForLive(int iPos, const cards::Card& announced) {
  stopTimer();
  if (listCards.empty()) return;
  // Any card object will do for an opponent's hidden card. It must take on the announced card
  // before PlayToCentre, which copies the value into `card`.
  listCards.front()->Card = announced;
  PlayToCentre(listCards.front(), iPos);
}

// `played` is passed by value on purpose: callers hand in listCards.front(), and a reference to it
// would not survive the erase.
void SK_CardDeckManager::PlayToCentre(Ref<CardScript> played, int slot) {
  std::erase(listCards, played);
  card = played->Card;
  played->SetCard();
  PlaySoundFX(GameManager::CardsDealSound);

  const Ref<Object> object = played;
  object->SetName(kPlayedCardName);
  object->MoveUnder(skarnelPlayer->skarnelInGame->Center_player_Card.at(slot));
  Tween::Scale(object, 1, 0);
  Tween::Rotation(object, 0, 0);
  // Scale and rotation change at once, while the card glides to the middle of its slot in half a
  // second.
  Tween::Position(object, Vec2(0), 0.5f);
}

Routine SK_CardDeckManager::DoAllActions() {
  // Offline the 0.8 s outlast the 0.5 s glide, so the card has landed before the game goes on.
  co_await Seconds(PlayerProfile::isLiveMode() ? 0 : 0.8f);
  if (_CallBack) _CallBack(card);
}

void SK_CardDeckManager::startTimer() {
  if (PlayerProfile::isTutorialMode()) return;
  const float offlineSeconds = skarnelPlayer->isMe() ? kHumanTurnSeconds : kComputerTurnSeconds;
  turnRing->startTimer(PlayerProfile::isLiveMode() ? kLiveTurnSeconds : offlineSeconds);
  m_TimerTweenRotation->SetActive(true);
  // The bead takes its duration from the ring, so that one trip round lasts exactly one turn.
  m_TimerTweenRotation->duration = turnRing->fMaxTimerToChaal;
  m_TimerTweenRotation->ResetToBeginning();
  m_TimerTweenRotation->PlayForward();
}

void SK_CardDeckManager::stopTimer() {
  if (PlayerProfile::isTutorialMode()) return;
  m_TimerTweenRotation->ResetToBeginning();
  m_TimerTweenRotation->SetEnabled(false);
  m_TimerTweenRotation->SetActive(false);
  // Live, a ring that ran out stays until the server has made its move.
  const bool stays = PlayerProfile::isLiveMode() && turnRing->IsActive();
  turnRing->stopTimer();
  // `stays` was read before the ring was stopped. Offline it is false, so the ring is hidden.
  turnRing->SetActive(stays);
}

// Takes down the ring that stopTimer leaves standing in live play.
void SK_CardDeckManager::hideStopTimerBg() { turnRing->SetActive(false); }

}  // namespace skarnel
