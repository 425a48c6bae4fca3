/*
 * Shows an opponent's seat: what he does, his last bet, and his cards when they are turned up.
 * setState and pack settle the flags packed and seen, and ShowHowHePlays turns them into the first
 * status line, while placeBet supplies the second. The base class reaches the extra marks of this
 * seat through the virtual hideCards and DisableObjects, so a reset clears them too. A tap on the
 * gift icon leads through the gift panel to GiftCallBack, which sends the gift and animates it.
 */
#include "tablegame/seats/player_opponent_entity.h"

#include <fmt/format.h>

#include "engine/ui/touch_area.h"
#include "foundation/util/util.h"
#include "tablegame/common/room.h"
#include "tablegame/controller/network_handling.h"
#include "tablegame/dealer/dealer_entity.h"

namespace skarnel::tablegame {

void PlayerOpponentEntity::Start() {
  SeatEntity::Start();
  BindTap(giftIcon, this, &PlayerOpponentEntity::GiftIconOnTap);
  reset(false);
}

void PlayerOpponentEntity::Fill(const StartGame::Players& occupant) {
  sitDown();
  // Here this only sets the label, so the id may come later, unlike in the local player's seat.
  setPlayerWalletPot(occupant.pot);
  setName(occupant.name);
  setPlayerId(occupant.pId);
  setState(occupant.status);
  setAvatar(occupant.avatarIndex);
}

void PlayerOpponentEntity::reset(bool isInit) {
  SeatEntity::reset(isInit);
  enableGifts(true);
  strChipValues = "0";
  UpdatePlayerStatus();
}

void PlayerOpponentEntity::DisableObjects() {
  SeatEntity::DisableObjects();
  m_SeenBg->SetActive(false);
}

void PlayerOpponentEntity::setState(Status state) {
  // A packed player is left to pack, which writes its own status; the seen mark and the blind or
  // chaal line are for those still playing.
  if (state == Status::kPacked) {
    pack();
    return;
  }
  if (state == Status::kSeen) {
    seen = true;
    m_SeenBg->SetActive(true);
  }
  ShowHowHePlays();
}

void PlayerOpponentEntity::ShowHowHePlays() {
  // After a pack the first line stays as pack wrote it.
  if (!packed) strCardStatus = seen ? "chaal" : "blind";
  UpdatePlayerStatus();
}

void PlayerOpponentEntity::ShowInHand(Status state) {
  ShowPlayer();
  // Nobody here saw his last bet.
  strChipValues.clear();
  setState(state);
  // This comes after setState because that call may just have packed him, and then the cards must
  // not show.
  for (const Ref<CardScript>& card : CardsArray) card->SetActive(!packed);
}

void PlayerOpponentEntity::ShowAllReadyPlayPlayer(Status state, const cards::Cards& pCards, int value) {
  ShowInHand(state);
  // ShowInHand has already applied the state, so seen can be relied on here. A player who has seen
  // his cards, but whose cards did not come along, keeps them face down.
  if (seen && !pCards.empty()) showCards(pCards);
  placeBet(value);
}

// Unlike the local player's version this checks no chips: the bet is merely shown, so a completion
// that was passed is run in every case.
void PlayerOpponentEntity::placeBet(int value, const Completion& completion) {
  EnableObjects();
  ChaalChipAnimation(value);
  strChipValues = Util::GetChipInString(value);
  ShowHowHePlays();
  m_PlayerStatusBg->SetActive(true);
  CardDeck->SetActive(true);
  if (completion) completion();
}

void PlayerOpponentEntity::pack() {
  strCardStatus = "pack";
  // Without a bet the status shrinks to the single line "pack".
  strChipValues.clear();
  UpdatePlayerStatus();
  MarkPacked();
  StartCardRoutine(CardPackAnimation());
}

void PlayerOpponentEntity::showCards(cards::Cards pCards) {
  CardDeck->SetActive(false);
  CardSeeBG->SetActive(true);
  for (const Ref<CardScript>& card : SeeCardsArray) card->SetEmpty();
  // pCards is this call's own copy, so sorting it does not disturb the caller's cards, and the
  // routine below receives it sorted.
  SetHandRank(pCards);
  StartCardRoutine(SeeCardAnim(pCards));
}

Routine PlayerOpponentEntity::SeeCardAnim(cards::Cards cards) {
  if (cards.empty()) co_return;
  co_await NextFrame();
  co_await TurnCardsUp(SeeCardsArray, cards, kCardSpacing);
}

void PlayerOpponentEntity::hideCards() {
  SeatEntity::hideCards();
  m_SeenBg->SetActive(false);
  CardSeeBG->SetActive(false);
}

void PlayerOpponentEntity::startTimer() {
  SeatEntity::startTimer();
  // A glow travels only once, so each turn gets a new one.
  if (m_timerGlow) m_timerGlow->Destroy();
  m_timerGlow = Instantiate(prf_TimerGlow, turnRing);
}

void PlayerOpponentEntity::GiftIconOnTap() {
  if (RefuseSpectator()) return;
  giftScreenScript->SetActive(true);
  giftScreenScript->ShowPlayerGift(iPlayerID, [this, receiver = iPlayerID](int animationIndex) {
    // He may have left while the panel was open, and someone else may have his seat.
    if (Shows(receiver)) GiftCallBack(animationIndex);
  });
}

void PlayerOpponentEntity::GiftCallBack(int animationIndex) {
  const Ref<NetworkHandling> controller = NetworkHandling::Instance();
  // Without a seat of his own the local player has no place to give from, so nothing is sent or
  // animated.
  if (!controller->seatMap.HasOwnSeat()) return;
  const int posTo = controller->table.getMyPosition(iPlayerID);
  Util::Log(fmt::format(" iPlayerID : {}", iPlayerID));
  Util::Log(fmt::format("New posTo : {}", posTo));
  // The receiver is named by his id; the seat number found above goes only to the log. The
  // animation below starts without waiting for an answer.
  Send(Commands::GIFT, {{"index", animationIndex}, {"to", iPlayerID}});
  StartRoutine(dealer->playerEntity->ShowGiftAnimation(this, animationIndex));
}

}  // namespace skarnel::tablegame
