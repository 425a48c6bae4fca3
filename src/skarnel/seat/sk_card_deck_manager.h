#pragma once

#include <functional>
#include <vector>

#include "engine/ui/touch_area.h"
#include "engine/ui/tween.h"
#include "widgets/card_script.h"
#include "widgets/turn_ring.h"

namespace skarnel {

class SK_Player;

// One seat's hand: its card objects, their fan, their way to the middle of the table, and the seat's turn timer.
// What may be played is decided in cards/.
class SK_CardDeckManager final : public Component {
 public:
  using CardViews = std::vector<Ref<CardScript>>;
  // What a played card is called while it lies in its seat's slot.
  static constexpr const char* kPlayedCardName = "MyChaal";

  Ref<SK_Player> skarnelPlayer;
  // The parent of the human's cards.
  Ref<Object> m_CardDeck;
  Ref<TurnRing> turnRing;
  // The bead that goes once round the ring in a turn.
  Ref<TweenRotation> m_TimerTweenRotation;

  CardViews listCards;
  // The card that this seat played last.
  cards::Card card;

  void SetCardDeckCallBack(std::function<void(const cards::Card&)> callBack) { _CallBack = std::move(callBack); }

  // The deal and the fan.
  void ArrengeCardForMe(Ref<CardScript> dealt);
  Routine FlipTheCrads();
  Routine FlipfCard(Ref<CardScript> go);
  Routine ReArrengeCard(float delay, float iPosTimer, float iRotTimer, bool isSetCardWithPos);
  // Destroys whatever an unfinished round has left in the hand and in its slot.
  void DiscardCards();

  // Where a card of the human's hand lies in a table area `width` wide: in a fan of `count` cards, or as card `index`
  // of the thirteen that are being dealt.
  struct FanPlace {
    Vec2 position;
    float angle;
    int depth;
  };
  static FanPlace PlaceInFan(int index, int count, float width);
  static FanPlace PlaceInDeal(int index, float width);

  // The rules, on this hand. In the tutorial each choice of a card takes one step of the seat's script.
  static CardViews GetComparisonDescending(const CardViews& items);
  static CardViews ArrengeByTypeAndValue(const CardViews& list);
  CardViews getHighlightCardListForPlayer(const cards::Cards& playerChaalInRound);
  Ref<CardScript> GetCardBaseOnCurrentChaals(const cards::Cards& playerChaalInRound);
  int GetHands() const;
  cards::Cards HeldCards() const;

  // The human's turn.
  void HighlightCards(const cards::Cards& playerChaalInRound, int playerIndex);
  void PlayPlayerChaalHighlightForLive(const cards::Cards& playerChaalInRound);
  void CardOntap(Ref<CardScript> tapped);
  void TimerOut();

  // Cards that others decide on: the computer, or the server.
  void OpponentPlayCrad(const cards::Cards& playerChaalInRound, int playerIndex);
  void PlayPlayerChaalForLive(const cards::Card& announced);
  void PlayOpponentChaalForLive(int iPos, const cards::Card& announced);

  void startTimer();
  void stopTimer();
  void hideStopTimerBg();

 private:
  void Start() override;

  static std::string NameInHand(const cards::Card& held);
  Ref<CardScript> NextScriptedCard();
  float TableWidth() const;
  void OfferLegalCards();
  void LowerCards();
  void PlayToCentre(Ref<CardScript> played, int slot);
  void PlayOwnCard(Ref<CardScript> played);
  void TakeBackUnless(const cards::Card& announced);
  Routine PlayAfter(float delay, cards::Cards trick);
  Routine DoAllActions();

  std::function<void(const cards::Card&)> _CallBack;
  cards::Cards _playerChaalInRound;
  // Whose tutorial script this hand follows, and how far it has come.
  int iPlayerIndex = -1;
  int iTutorialIndex = 0;
};

}  // namespace skarnel
