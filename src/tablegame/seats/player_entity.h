#pragma once

#include <vector>

#include "engine/ui/tween.h"
#include "tablegame/records/core.h"
#include "tablegame/seats/seat_entity.h"

namespace skarnel::tablegame {

// The local player's seat, with the buttons of his turn.
class PlayerEntity final : public SeatEntity {
 public:
  static constexpr float kCardSpacing = 60;

  // The prompt over the cards.
  Ref<Object> seeActionBg;
  Ref<Label> controllsMessage;

  // The action bar. Its buttons slide out of its origin to where the layout put them.
  Ref<Object> m_BottmHUD;
  Ref<Object> m_PackButton;
  Ref<Object> m_SideShowButton;
  Ref<Object> m_ShowButton;
  Ref<Object> m_BetButton;
  Ref<Object> m_LessButton;
  Ref<Object> m_MoreButton;
  Ref<Label> lbl_ChaalValue;
  Ref<Label> lbl_ChaalButtonStatus;
  Ref<Label> lbl_ShowValue;
  Ref<Label> lbl_SideShowValue;
  Ref<Object> m_TabaleInfoButton;
  Ref<Object> m_TabaleInfoShowPopup;

  // Carries a spark round the turn ring.
  Ref<Tweener> m_TimerTweenRotation;
  Ref<Object> m_WinnerParticalEffect;
  Ref<Object> lbl_YouWin;

  void Fill(const StartGame::Players& occupant) override;
  void reset(bool isInit) override;
  void InitPlayerEntity();
  void sitDown(int chips);
  void showInvite() override;
  // Also writes the profile's chips.
  void setPlayerWalletPot(int chips) override;
  void UpdateChipsAndGolds();

  void showControlsMessage(const std::string& message);
  void hideControlsMessage() { controllsMessage->SetActive(false); }
  void activateSeeButton() { seeActionBg->SetActive(true); }
  void deactivateSeeButton();

  void startTimer() override;
  void stopTimer() override;
  void disable() { stopTimer(); }

  // The turn.
  void showControls();
  void hideControls();
  void UpdateLableValue();
  void requestSideShow();
  // A bet that the chips do not cover packs instead, and is not completed.
  void placeBet(int value, const Completion& completion = {}) override;

  void CardSeeOnTap();
  void PackButtonOnTap();
  void ShowButtonOnTap();
  void SideShowButtonOnTap();
  void BetButtonOnTap();
  void ChaalIncreaseButtonOnTap();
  void ChaalDecreaseButtonOnTap();
  void TabaleInfoButtonOnTap() { m_TabaleInfoShowPopup->SetActive(true); }

  // The cards.
  void setPlayerCards(const cards::Cards& cards) { playerCards = cards; }
  // Seeing in one's own turn doubles the snapshot's bet.
  void seeCards(const cards::Cards& cards, Core::Current* snapshot = nullptr);
  // The cards turn up only when the server has sent them, through seeCards.
  void seePlayerCards() {}
  void pack() override;

  void showWinner() override;
  void PlayInYouWinParticaleAnim();
  void PlayOutYouWinParticaleAnim();

 private:
  struct ActionButton {
    Ref<Object> object;
    Vec2 rest;
    RoutineHandle hiding;
  };

  void Awake() override;
  void Start() override;
  void DisableObjects() override;
  void SetPlayMode(const std::string& caption);

  static void ActionButtonShow(ActionButton& button);
  static Routine ActionButtonHide(Ref<Object> button);
  static void ButtonEnable(Ref<Object> button);
  static void ButtonDisable(Ref<Object> button);

  Routine SeeCardAnim(cards::Cards cards);
  Routine CardPackAnimation();

  std::vector<ActionButton> m_actionButtons;
  cards::Cards playerCards;
  bool bCardPackAnimDone = false;
};

}  // namespace skarnel::tablegame
