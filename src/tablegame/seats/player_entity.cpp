/*
 * Runs the local player's own seat: his chips and caption, the seeing and packing of his cards,
 * and the winning effect. Seeing is a round trip: a tap sends a request, and seeCards is called
 * later with the cards, possibly after he has packed. The flags packed, seen and bCardPackAnimDone
 * keep the two in step, deciding the caption and how the cards turn up. A reset stops running card
 * routines and clears all three for the next hand.
 */
#include "tablegame/seats/player_entity.h"

#include "engine/ui/touch_area.h"
#include "foundation/profile/player_profile.h"
#include "foundation/profile/settings.h"
#include "foundation/util/util.h"
#include "tablegame/controller/network_handling.h"
#include "tablegame/records/chips.h"

namespace skarnel::tablegame {
namespace {

constexpr int kFirstChipDepth = 50;
constexpr Vec2 kYouWinHidden{0, -100};

}  // namespace

void PlayerEntity::Awake() {
  // The layout's positions are recorded before showing or hiding moves the buttons. Read later, a
  // position could be the origin that they slide out of.
  for (const Ref<Object>& button : {m_PackButton, m_SideShowButton, m_ShowButton, m_BetButton}) {
    m_actionButtons.push_back({button, button->Position(), {}});
  }
}

void PlayerEntity::Start() {
  SeatEntity::Start();
  BindTap(CardDeck, this, &PlayerEntity::CardSeeOnTap);
  BindTap(m_TabaleInfoButton, this, &PlayerEntity::TabaleInfoButtonOnTap);
  BindTap(m_PackButton, this, &PlayerEntity::PackButtonOnTap);
  BindTap(m_SideShowButton, this, &PlayerEntity::SideShowButtonOnTap);
  BindTap(m_ShowButton, this, &PlayerEntity::ShowButtonOnTap);
  BindTap(m_BetButton, this, &PlayerEntity::BetButtonOnTap);
  BindTap(m_LessButton, this, &PlayerEntity::ChaalDecreaseButtonOnTap);
  BindTap(m_MoreButton, this, &PlayerEntity::ChaalIncreaseButtonOnTap);
  reset(false);
}

void PlayerEntity::Fill(const StartGame::Players& occupant) {
  // The id goes first: sitDown sets the chips, and setPlayerWalletPot compares the id with the
  // local player's to decide whether to write the profile as well.
  setPlayerId(occupant.pId);
  sitDown(occupant.pot);
  setName(occupant.name);
  setAvatar(occupant.avatarIndex);
}

void PlayerEntity::reset(bool isInit) {
  SeatEntity::reset(isInit);
  // SeeCardAnim waits for this flag after a pack. If it stayed true from the last hand, the wait
  // would end before the new throw had finished.
  bCardPackAnimDone = false;
  // The cards may have been stopped in a pile, half-way through being turned up.
  for (int i = 0; i < kHandSize; ++i) Tween::Position(CardsArray[i], FanPlace(i, kCardSpacing), 0);
  Settings::SetChipBaseDeapth(kFirstChipDepth);
  seeActionBg->SetActive(false);
  m_WinnerParticalEffect->SetActive(false);
  enableGifts(false);
  lbl_ChaalValue->SetText("0");
  SetPlayMode("BLIND");
  hideControlsMessage();
}

void PlayerEntity::InitPlayerEntity() {
  playerCards.clear();
  reset(false);
}

void PlayerEntity::sitDown(int chips) {
  SeatEntity::sitDown();
  setPlayerWalletPot(chips);
  m_PlayerStatusBg->SetActive(false);
  enableGifts(false);
}

void PlayerEntity::showInvite() {
  SeatEntity::showInvite();
  CardDeck->SetActive(false);
}

void PlayerEntity::setPlayerWalletPot(int chips) {
  // Until the table has turned, someone else may be shown in this seat.
  if (iPlayerID == NetworkHandling::Instance()->localId) PlayerProfile::SetCurrentChips(chips);
  SeatEntity::setPlayerWalletPot(chips);
}

// The opposite direction to setPlayerWalletPot: the profile's chips are shown in the seat. Calling
// the base version avoids writing them back.
void PlayerEntity::UpdateChipsAndGolds() { SeatEntity::setPlayerWalletPot(PlayerProfile::CurrentChips()); }

void PlayerEntity::showControlsMessage(const std::string& message) {
  controllsMessage->SetText(message);
  controllsMessage->SetActive(true);
}

void PlayerEntity::SetPlayMode(const std::string& caption) {
  strCardStatus = caption;
  lbl_ChaalButtonStatus->SetText(caption);
  UpdatePlayerStatus();
}

void PlayerEntity::deactivateSeeButton() {
  // pack marks the seat before it calls deactivateSeeButton, so a hand that is over does not get
  // the caption of one still being played.
  if (!packed) SetPlayMode("CHAAL");
  seeActionBg->SetActive(false);
}

void PlayerEntity::DisableObjects() {
  SeatEntity::DisableObjects();
  // On a reset packed is already false, and the deck is just hidden. From MarkPacked it is already
  // true, and a hand not yet seen is requested from the server; the answer comes in through
  // seeCards.
  if (!packed) {
    CardDeck->SetActive(false);
  } else if (!seen) {
    // Whoever packs blind gets to see what he threw away.
    CardSeeOnTap();
  }
}

void PlayerEntity::startTimer() {
  SeatEntity::startTimer();
  m_TimerTweenRotation->ResetToBeginning();
  m_TimerTweenRotation->PlayForward();
}

void PlayerEntity::stopTimer() {
  SeatEntity::stopTimer();
  Util::SetIVibrateIndex(0);
}

void PlayerEntity::seeCards(const cards::Cards& cards, Core::Current* snapshot) {
  deactivateSeeButton();
  seen = true;
  CardDeck->SetActive(true);
  playerCards = cards;
  // This sorts playerCards in place, so it has to run before the routine below takes its copy.
  SetHandRank(playerCards);
  StartCardRoutine(SeeCardAnim(playerCards));
  // Applies only while the turn ring is running and the snapshot's blind is above 0. The amount
  // comes from the stake and not from the old bet: a stake of 100 gives 200, whatever the bet was.
  if (snapshot != nullptr && turnRing->timerActive && snapshot->blind > 0) snapshot->bet = Doubled(snapshot->stake);
}

// The cards are passed by value because the routine lives on after the call, while playerCards may
// be replaced.
Routine PlayerEntity::SeeCardAnim(cards::Cards cards) {
  if (!packed) {
    co_await TurnCardsUp(CardsArray, cards, kCardSpacing);
    co_return;
  }
  // The faces must wait until CardPackAnimation has finished its throw. If the server's answer
  // comes after that, the flag is already set and nothing holds the routine up here.
  co_await Until([this] { return bCardPackAnimDone; });
  co_await Seconds(0.2f);
  ShowFaces(CardsArray, cards);
  for (int i = 0; i < kHandSize; ++i) {
    CardsArray[i]->SetActive(true);
    // The tween of 0 seconds sets the starting point, 300 away from the final place, and the next
    // one slides the card in from there.
    Tween::Position(CardsArray[i], FanPlace(i, kCardSpacing) - Vec2(0, 300), 0);
    Tween::Position(CardsArray[i], FanPlace(i, kCardSpacing), 0.3f);
  }
}

void PlayerEntity::pack() {
  MarkPacked();
  deactivateSeeButton();
  hideControls();
  lbl_PlayerCardStatus->SetText("PACK");
  StartCardRoutine(CardPackAnimation());
  // Cards he had already seen come back after the throw. For unseen ones MarkPacked has just sent
  // the request, and seeCards will start this routine.
  if (seen) StartCardRoutine(SeeCardAnim(playerCards));
}

Routine PlayerEntity::CardPackAnimation() {
  co_await ThrowCardsAway(1.2f);
  bCardPackAnimDone = true;
}

void PlayerEntity::showWinner() {
  m_PlayerStatusBg->SetActive(false);
  Crown(3);
}

void PlayerEntity::PlayInYouWinParticaleAnim() {
  m_WinnerParticalEffect->SetActive(true);
  Tween::Position(lbl_YouWin, kYouWinHidden, 0);
  Tween::Alpha(lbl_YouWin, 0, 0);
  Tween::Position(lbl_YouWin, Vec2(0), 0.5f);
  Tween::Alpha(lbl_YouWin, 1, 0.4f);
}

void PlayerEntity::PlayOutYouWinParticaleAnim() {
  Tween::Position(lbl_YouWin, kYouWinHidden, 0.3f);
  Tween::Alpha(lbl_YouWin, 0, 0.3f);
}

}  // namespace skarnel::tablegame
