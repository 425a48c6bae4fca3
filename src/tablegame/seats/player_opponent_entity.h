#pragma once

#include "screens/social/gift_screen_script.h"
#include "tablegame/seats/seat_entity.h"

namespace skarnel::tablegame {

// One of the four other seats.
class PlayerOpponentEntity final : public SeatEntity {
 public:
  // How far apart his shown cards lie.
  static constexpr float kCardSpacing = 40;

  // The mark of a player who has seen his cards.
  Ref<Object> m_SeenBg;
  // His cards face up, in place of the small backs.
  Ref<Object> CardSeeBG;
  CardViews SeeCardsArray;
  Ref<GiftScreenScript> giftScreenScript;
  Template prf_TimerGlow;

  void Fill(const StartGame::Players& occupant) override;
  void reset(bool isInit) override;
  void setState(Status state);
  // For someone who was dealt in before the local player could watch. The second also has him throw his boot.
  void ShowInHand(Status state);
  void ShowAllReadyPlayPlayer(Status state, const cards::Cards& pCards, int value);

  void placeBet(int value, const Completion& completion = {}) override;
  void pack() override;
  void showCards(cards::Cards pCards);
  void hideCards() override;
  void showWinner() override { Crown(8); }
  void startTimer() override;

  // The status lines say what he does, so there is no separate label to show or hide.
  using SeatEntity::showActionLabel;
  void showActionLabel() {}
  void hideActionLabel() {}
  // Packing greys the seat already.
  void disablePlayer() {}

  void GiftIconOnTap();
  void GiftCallBack(int animationIndex);

 private:
  void Start() override;
  void DisableObjects() override;
  void ShowHowHePlays();
  Routine SeeCardAnim(cards::Cards cards);
  Routine CardPackAnimation() { return ThrowCardsAway(1); }

  Ref<Object> m_timerGlow;
};

}  // namespace skarnel::tablegame
