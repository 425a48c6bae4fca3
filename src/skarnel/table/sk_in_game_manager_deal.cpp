// What offline and live games show alike: banners, the choice of a dealer, the deal, and the end of a trick.

#include "engine/scene/random.h"
#include "foundation/profile/player_profile.h"
#include "foundation/startup/game_manager.h"
#include "skarnel/panels/sk_make_bid_screen.h"
#include "skarnel/panels/sk_show_score_board_screen.h"
#include "skarnel/panels/tutorial_msg_popup_script.h"
#include "skarnel/table/sk_in_game_manager.h"

namespace skarnel {
namespace {

// SlideBanner starts the banner at minus this offset and sends it out at plus this offset, so it
// crosses x from -1200 through 0 to 1200.
constexpr Vec2 kBannerOffscreen{1200, 0};
// Zero-based index of the last card dealt. CardPlayAnimation opens the offline bidding at this
// index, so the deck must hold exactly this many cards plus one.
constexpr int kLastCard = cards::kSeats * cards::kTricksPerRound - 1;

// The tint outlasts the tween. AwardTrick sets the enabled colour again before the cards are
// collected.
void Emphasise(Ref<CardScript> card, bool isWinner, Ease ease) {
  Tween::Scale(card, isWinner ? 1.1f : 0.9f, 0.3f).Eased(ease);
  isWinner ? card->SetEnableColor() : card->SetDisableColor();
}

}  // namespace

// Reverses the direction in which seats are counted in live mode. With four seats 0, 1, 2, 3
// become 0, 3, 2, 1; the outer modulo turns the 4 that index 0 would give back into 0. Applying it
// twice gives the index back.
int SK_InGameManager::Mirrored(int index) {
  return PlayerProfile::isLiveMode() ? (cards::kSeats - index) % cards::kSeats : index;
}

// Outside the tutorial this finishes at once, so the shared steps can await it without asking for
// the mode. In the tutorial the awaiting routine stands still until the message is closed.
Routine SK_InGameManager::Explain(bool hasNextButton) {
  if (!PlayerProfile::isTutorialMode()) co_return;
  const Ref<TutorialMsgPopupScript> popup = TutorialMsgPopupScript::Instance();
  popup->ShowTutorialPopup(false, hasNextButton);
  // A bare condition wakes nothing: the tap that closes the message runs the frame that sees it.
  const std::function<bool()> isClosed = [popup] { return !popup->isOpen; };
  co_await Until(isClosed);
}

// Offline, the search is only a timed show that ends by starting the game. In live mode the
// routine ends early with the banner still up, because messages from the server move the game on.
Routine SK_InGameManager::FindingOpponent() {
  ShowBanner(260, "Finding Players...");
  for (const Ref<SK_Player>& seat : arrayPlayer) {
    if (!seat->isMe()) seat->FindOpponentAnim();
  }
  if (PlayerProfile::isLiveMode()) co_return;

  co_await Seconds(4);
  if (PlayerProfile::isTutorialMode()) {
    TutorialMsgPopupScript::Instance()->ShowTutorialPopup(true, false);
    co_await Seconds(2);
  }
  m_RoundAnim->SetActive(false);
  co_await Seconds(0.5f);
  StartNewGame();
}

void SK_InGameManager::ShowBanner(float width, const std::string& text) {
  m_RoundAnim->SetActive(true);
  m_RoundAnim->SetSize({width, m_RoundAnim->Height()});
  lbl_RoundAnim->SetText(text);
}

// The text is taken by value so that the routine owns it while it is suspended. The one-second
// wait includes the half-second slide in, so the banner rests for about half a second. pauseAfter
// runs from the start of the 0.3 second slide out: 0.5 leaves 0.2 seconds of empty table.
Routine SK_InGameManager::SlideBanner(float width, std::string text, float pauseAfter) {
  ShowBanner(width, text);
  // The previous run left the banner at the far side, so it has to be put back before it can slide
  // in again.
  m_RoundAnim->Owner()->SetPosition(-kBannerOffscreen);
  Tween::Position(m_RoundAnim, Vec2(0), 0.5f).Eased(Ease::kInOut);
  co_await Seconds(1);
  co_await Explain();
  Tween::Position(m_RoundAnim, kBannerOffscreen, 0.3f).Eased(Ease::kInOut);
  co_await Seconds(pauseAfter);
}

// This also takes away the dealer's mark, so a mark that should stay visible has to be shown after
// this call.
void SK_InGameManager::ClearSeatsForRound() {
  playerChaalInRound.clear();
  for (const Ref<SK_Player>& seat : arrayPlayer) {
    seat->HideDealer();
    seat->ReSetRound();
  }
}

// The dealer is settled before the cards are laid; they merely show the choice. laid[j] is the
// card in front of arrayPlayer[j], and the routine ends once CrownDealer has destroyed the cards.
Routine SK_InGameManager::SelectDealerByCards(int dealer) {
  co_await SlideBanner(230, "Dealer Selection", 0.3f);
  std::vector<Ref<CardScript>> laid;
  co_await LayDealerCards(&laid);

  // Each flip is started, not awaited, so the cards turn together.
  for (const Ref<CardScript>& card : laid) StartRoutine(FlipfCard(card));
  // CrownDealer reads this index to find the mark the cards fly to.
  iDealerInedx = dealer;
  co_await Explain();
  co_await Seconds(0.8f);

  for (int j = 0; j < cards::kSeats; ++j) {
    Emphasise(laid[j], cards::IsSpade(laid[j]->Card) && j == Mirrored(dealer), Ease::kLinear);
  }
  PlaySoundFX(GameManager::HandWinSound);
  co_await Seconds(1.7f);
  co_await CrownDealer(laid);
}

// Fills the caller's vector across several waits, so the caller must keep it alive until this
// ends; SelectDealerByCards does so by awaiting. listDealerCards needs a card for each seat, or
// at() throws.
Routine SK_InGameManager::LayDealerCards(std::vector<Ref<CardScript>>* laid) {
  for (int p = 0; p < cards::kSeats; ++p) {
    const Ref<CardScript> card = NewCard(cardEngine->listDealerCards.at(p), arrayPlayer[p]->CentreSlot());
    // Depths run 50, 54, 58, 62, so no two of the cards share one.
    card->UpdateDepth(50 + 4 * p);
    card->Owner()->SetScale(0.2f);
    Tween::Position(card, {1, 1}, 0.2f);
    Tween::Scale(card, 1, 0.2f);
    PlaySoundFX(GameManager::CardsDealSound);
    laid->push_back(card);
    co_await Seconds(0.15f);
  }
  co_await Seconds(0.5f);
}

// The four cards fly into the dealer's mark, which swells with them.
Routine SK_InGameManager::CrownDealer(std::vector<Ref<CardScript>> laid) {
  const Ref<SK_Player> dealerPlayer = arrayPlayer.at(iDealerInedx);
  const Ref<Object> mark = dealerPlayer->m_iConDealer;
  dealerPlayer->ShowDealer();
  PlaySoundFX(GameManager::CardsDealSound);
  for (const Ref<Object> card : laid) {
    // Once the card is a child of the mark, the local position zero is the mark itself.
    card->MoveUnder(mark);
    // Undoes the 1.1 or 0.9 from Emphasise, so that the cards shrink from the same size.
    card->SetScale(1);
    Tween::Position(card, Vec2(0), 0.4f);
    Tween::Scale(card, 0.2f, 0.4f);
  }
  // Longer than the 0.4 second flight, so the cards have arrived before they are destroyed.
  co_await Seconds(0.5f);
  for (const Ref<Object> card : laid) card->Destroy();
  Tween::Scale(mark, 1.65f, 0.3f);
  co_await Seconds(0.3f);
  Tween::Scale(mark, 1, 0.3f);
  co_await Seconds(0.5f);
}

Routine SK_InGameManager::FlipfCard(Ref<CardScript> go) {
  co_await NextFrame();
  PlaySoundFX(GameManager::CardsFlipSound);
  co_await FlipCard(go, 0.2f);
}

// Face down, where the cards are dealt from.
Ref<CardScript> SK_InGameManager::NewCard(const cards::Card& card, Ref<Object> parent) {
  // The card is a child of its target but is placed at the dealing spot in world space. A later
  // tween to a local position therefore carries it from the deck to its owner.
  const Ref<CardScript> view = Instantiate(prf_Empty_Card, parent)->Get<CardScript>();
  view->SetEmpty(card);
  view->Owner()->SetWorldPosition(m_OnTableDealerPos->WorldPosition());
  return view;
}

// Runs once per card. The callers start these routines together, and the growing delay alone
// spaces the deal, so card and seat are held by value while the callers' loop moves on.
Routine SK_InGameManager::CardPlayAnimation(int index, Ref<SK_Player> seat, float delay, cards::Card card) {
  co_await Seconds(delay);
  const Ref<CardScript> view = NewCard(card, seat->m_PlayeriCon);
  seat->cardDeckManagerScript->listCards.push_back(view);
  if (seat->isMe()) {
    // The player's own card joins the visible hand. Another seat's card flies to a random point
    // within 10 units of the icon and shrinks to nothing.
    seat->cardDeckManagerScript->ArrengeCardForMe(view);
  } else {
    Random& random = Shared<Random>();
    const Vec2 scatter{random.Range(-10, 10), random.Range(-10, 10)};
    view->UpdateDepth(990);
    Tween::Position(view, scatter, 0.2f);
    Tween::Scale(view, 0, 0.2f).Eased(Ease::kIn);
  }
  // Every second card is silent: at a gap of 0.035 seconds the sound comes each 0.07 seconds.
  if (index % 2 == 0) PlaySoundFX(GameManager::CardsDealSound);
  CloseInGamePanels();
  co_await Seconds(0.2f);
  // The last card has landed by now. Live rounds open the bid screen from startRound instead.
  if (index == kLastCard && !PlayerProfile::isLiveMode()) co_await OpenBidding();
}

void SK_InGameManager::FlipTheCrads() { StartRoutine(LocalSeat()->cardDeckManagerScript->FlipTheCrads()); }

void SK_InGameManager::OpenBidScreen() {
  sk_MakeBitScreen->SetActive(true);
  sk_MakeBitScreen->SetCallBack([this](int bid) { GetCallBackFromBidScreen(bid); });
}

// Both modes get the player's bid here. Offline it resumes the bidding that OpenBidding paused;
// live it goes to the server, and the waiting animation runs until a message such as a set call
// hides it.
void SK_InGameManager::GetCallBackFromBidScreen(int iPlayerBit) {
  StartRoutine(LocalSeat()->cardDeckManagerScript->ReArrengeCard(0, 0, 0, false));
  if (!PlayerProfile::isLiveMode()) {
    StartRoutine(GetPlayerFristChange(iPlayerBit));
    return;
  }
  sendCallValue(iPlayerBit);
  LocalSeat()->iHandsBid = iPlayerBit;
  m_WaitingAnimation->SetActive(true);
}

// Keeps one play per seat, in the order of playing. A second card from the same seat replaces the
// first in place, so the seat keeps its turn in the trick.
void SK_InGameManager::RecordPlay(Ref<SK_Player> seat, const cards::Card& card) {
  const auto earlier = std::ranges::find(playerChaalInRound, seat, &Play::seat);
  if (earlier == playerChaalInRound.end()) {
    playerChaalInRound.push_back({seat, card});
  } else {
    earlier->card = card;
  }
}

// The order matches playerChaalInRound, so an index into this list also finds the seat that played
// the card.
cards::Cards SK_InGameManager::TrickCards() const {
  cards::Cards trick;
  for (const Play& play : playerChaalInRound) trick.push_back(play.card);
  return trick;
}

void SK_InGameManager::HighlightWinningCard(int winner) {
  for (int j = 0; j < cards::kSeats; ++j) {
    // A seat with no card in the centre is passed over.
    if (const Ref<CardScript> card = arrayPlayer[j]->GetCenretCard()) {
      Emphasise(card, j == Mirrored(winner), Ease::kOut);
    }
  }
}

// The collection is started but not awaited, so this ends while the cards may still be moving.
// CheckTrickWinner watches the winner's count when it needs the end of it.
Routine SK_InGameManager::AwardTrick(int winner) {
  PlaySoundFX(GameManager::HandWinSound);
  co_await Seconds(0.8f);
  for (const Ref<SK_Player>& seat : arrayPlayer) {
    if (const Ref<CardScript> card = seat->GetCenretCard()) card->SetEnableColor();
  }
  StartRoutine(arrayPlayer.at(winner)->CollectCard());
}

// Offline passes no results, because the seats have worked out their own points by then; live
// passes the server's. The button pressed on the board comes back through StartNewRound(int).
void SK_InGameManager::OpenScoreBoard(std::optional<Constant::Results> results, int round, int roundsLimit) {
  CloseInGamePanels();
  const Ref<SK_ShowScoreBoardScreen> board = sk_ShowScoreBoardScreen;
  board->SetActive(true);
  board->StartRoutine(
      board->Show([this](int action) { StartNewRound(action); }, std::move(results), round, roundsLimit));
}

}  // namespace skarnel
