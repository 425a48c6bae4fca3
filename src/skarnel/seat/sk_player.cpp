/*
 * Keeps one seat's bid and tricks won and shows them as won/bid, beside its name, picture and bid
 * bubble. A turn goes from SetPlayerChanges to the card deck; the card played returns through
 * CallbackFromCardDeck, which Start registers, to the callback set by the game. ReSetAll runs
 * ReSetRound, which runs ReSetTrick, so a wider reset includes the narrower ones. The avatar roll
 * shares one list of free faces with the other seats, and CollectCard raises the trick count only
 * near its end.
 */
#include "skarnel/seat/sk_player.h"

#include <fmt/format.h>

#include "cards/scoring.h"
#include "engine/scene/random.h"
#include "engine/shared_state.h"
#include "foundation/profile/player_profile.h"
#include "foundation/startup/game_manager.h"
#include "foundation/util/util.h"
#include "foundation/util/util_sprites.h"
#include "screens/profile/avatar_display.h"
#include "skarnel/table/sk_in_game_manager.h"

namespace skarnel {
namespace {

constexpr int kOwnAvatarSize = 150;
constexpr int kAvatarSize = 106;
constexpr float kSearchStep = 0.2f;

}  // namespace

void SK_Player::Start() {
  cardDeckManagerScript->SetCardDeckCallBack([this](const cards::Card& card) { CallbackFromCardDeck(card); });
  if (isMe()) {
    lbl_Name->SetText(PlayerProfile::PlayerName());
    ShowAvatar(PlayerProfile::AvatarName(), true);
  } else if (!PlayerProfile::isLiveMode()) {
    // Hidden until setPlayerName scales them back to 1.
    ScaleCaptions(0, 0);
  }
  ReSetAll();
}

void SK_Player::ReSetAll() {
  m_iConStatus->SetActive(false);
  iCurrentPosition = 0;
  listRoundResult.clear();
  HideDealer();
  turnWarningHide();
  ReSetRound();
}

void SK_Player::ReSetRound() {
  HideBidBubble();
  iHandsBid = 0;
  iCurrentHandCount = 0;
  // Last, so the label shows the cleared counts as 0/0.
  ReSetTrick();
}

void SK_Player::ReSetTrick() {
  isFristChaal = false;
  ShowTricks(iCurrentHandCount, iHandsBid);
}

void SK_Player::ShowTricks(int won, int bid) { lbl_Hand->SetText(fmt::format("{}/{}", won, bid)); }

void SK_Player::ShowTurnWarning(bool shown) {
  if (m_YourTurnBg) m_YourTurnBg->SetActive(shown);
}

void SK_Player::ScaleCaptions(float scale, float seconds) {
  Tween::Scale(lbl_Hand->Owner()->Parent(), scale, seconds).Eased(Ease::kInOut);
  Tween::Scale(lbl_Name, scale, seconds).Eased(Ease::kInOut);
}

void SK_Player::ShowAvatar(const std::string& sprite, bool isLocalPlayer) {
  ShowAvatarSprite(m_PlayeriCon, sprite);
  Util::SetObjectBySize(isLocalPlayer ? kOwnAvatarSize : kAvatarSize, m_PlayeriCon);
}

void SK_Player::setPlayerName(const std::string& name) {
  ScaleCaptions(1, 0.3f);
  lbl_Name->SetText(name);
}

void SK_Player::setPlayerAvatar(int avatarIndex, bool isLocalPlayer) {
  // At once: one more step of the roll would replace the real face with a random one.
  m_search.Stop();
  // Server number 1 gives UserIcon_0. The 64-bit subtraction cannot overflow, even for the
  // smallest int.
  ShowAvatar(fmt::format("UserIcon_{}", std::int64_t{avatarIndex} - 1), isLocalPlayer);
}

void SK_Player::SetStatusBg(bool isLive) {
  m_iConStatus->SetActive(true);
  m_iConStatus->SetColor(isLive ? Color{0, 1, 0} : Color{1, 0, 0});
}

void SK_Player::FindOpponentAnim() {
  ScaleCaptions(0, 0);
  m_search.Stop();
  m_search = StartRoutine(UpdateSearchPlayerIcon());
}

Routine SK_Player::UpdateSearchPlayerIcon() {
  std::vector<AvatarItem>& avatars = skarnelInGame->listAllVisibleAvatars;
  Random& random = Shared<Random>();
  float fFindTime = random.Range(2.5f, 4.0f);
  // One before the first face, because the loop steps on before it shows one.
  int iIndex = random.Range(0, static_cast<int>(avatars.size()) - 1) - 1;
  while (fFindTime > 0) {
    co_await Seconds(kSearchStep);
    fFindTime -= kSearchStep;
    // Checked after the wait, since another seat may have taken a face and shortened the list.
    // Index 7 of 8 steps to 8 and wraps to 0.
    if (++iIndex >= std::ssize(avatars)) iIndex = 0;
    ShowAvatar(avatars.at(iIndex).Image(), false);
  }
  if (PlayerProfile::isLiveMode()) co_return;
  setPlayerName(avatars.at(iIndex).Name());
  // No wait lies between showing this face and removing it, so the index still names it. Removal
  // keeps the other seats from taking the same one.
  avatars.erase(avatars.begin() + iIndex);
}

void SK_Player::ShowHands() {
  // The local bid is already in iHandsBid; a computer seat's bid is worked out from the cards it
  // holds.
  ShowHandsForLive(isMe() ? iHandsBid : cards::OpponentBid(cardDeckManagerScript->HeldCards()));
}

void SK_Player::ShowHandsForLive(int betCount) {
  iHandsBid = betCount;
  ShowTricks(iCurrentHandCount, iHandsBid);
  lbl_iBid->SetText(fmt::format("I Bid {}", iHandsBid));
  StartRoutine(IBidAnimation(0));
}

void SK_Player::UpdateBidValuesForLive(const std::optional<Constant::CallBet>& callBet) {
  iHandsBid = callBet ? callBet->bet : 0;
  // A bid of 0 reads as 1 on the label, while iHandsBid keeps the 0; without a bid the label is
  // 0/0.
  ShowTricks(callBet ? callBet->current : 0, callBet ? std::max(callBet->bet, 1) : 0);
}

void SK_Player::HideBidBubble() {
  Tween::Scale(m_iBidBg, 0, 0);
  Tween::Position(m_iBidBg, Vec2(0), 0);
}

Vec2 SK_Player::BubbleOffset() const {
  if (isMe()) return {-65, 50};
  return {sceneSeat == 3 ? -110 : 110, 20};
}

Routine SK_Player::IBidAnimation(float delay) {
  HideBidBubble();
  co_await Seconds(delay);
  Tween::Scale(m_iBidBg, 1, 0.4f);
  Tween::Position(m_iBidBg, BubbleOffset(), 0.4f);
  // The second includes the 0.4 of growing, so the full bubble stands for about 0.6.
  co_await Seconds(1);
  HideBidBubble();
}

void SK_Player::CallbackFromCardDeck(const cards::Card& card) {
  if (_CallBack) _CallBack(card);
  turnWarningHide();
}

void SK_Player::SetPlayerChanges(const cards::Cards& playerChaalInRound) {
  if (!isMe()) {
    cardDeckManagerScript->OpponentPlayCrad(playerChaalInRound, sceneSeat);
    return;
  }
  turnWarningShow();
  cardDeckManagerScript->HighlightCards(playerChaalInRound, 0);
  Util::Vibrate();
}

void SK_Player::SetPlayerHighlight(const cards::Cards& playerChaalInRound) {
  turnWarningShow();
  cardDeckManagerScript->PlayPlayerChaalHighlightForLive(playerChaalInRound);
  Util::Vibrate();
}

// Goes by scene number, so after the live exchange of slots 1 and 3, seat 1 finds what was slot 3.
Ref<Object> SK_Player::CentreSlot() const { return skarnelInGame->Center_player_Card.at(sceneSeat); }

Ref<CardScript> SK_Player::GetCenretCard() const {
  const Ref<Object> played = CentreSlot()->FindChild(SK_CardDeckManager::kPlayedCardName);
  return played ? played->Get<CardScript>() : nullptr;
}

Routine SK_Player::CollectCard() {
  co_await NextFrame();
  PlaySoundFX(GameManager::CardsDealSound);
  for (const Ref<SK_Player>& seat : skarnelInGame->arrayPlayer) {
    const Ref<Object> played = seat->GetCenretCard();
    if (!played) continue;
    played->MoveUnder(m_PlayeriCon);
    played->SetScale(1);
    Tween::Position(played, Vec2(0), 0.4f);
    Tween::Rotation(played, 0, 0.4f);
    Tween::Scale(played, 0.15f, 0.4f);
    // Just longer than the 0.4 flight, so the card arrives before it goes.
    played->DestroyAfter(0.41f);
  }
  co_await Seconds(0.41f);
  Tween::Scale(lbl_Hand, 2, 0.3f);
  co_await Seconds(0.3f);
  // The count rises about 0.7 seconds after the start; whoever needs the new total has to wait for
  // this routine.
  ShowTricks(++iCurrentHandCount, iHandsBid);
  Tween::Scale(lbl_Hand, 1, 0.3f);
}

// Call once a round: a second call would add the same round to the list again.
void SK_Player::CalculateRoundPoint() { listRoundResult.push_back(cards::RoundPoints(iHandsBid, iCurrentHandCount)); }
float SK_Player::GetTotalPoints() const { return cards::TotalPoints(listRoundResult); }
float SK_Player::getCurrentRoundPoints() const { return listRoundResult.empty() ? 0 : listRoundResult.back(); }

float SK_Player::getCumulativeScore() const {
  PlayerProfile::SetCumulativeScore(GetTotalPoints());
  return GetTotalPoints();
}

}  // namespace skarnel
