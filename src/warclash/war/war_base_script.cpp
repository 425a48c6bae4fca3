/*
 * Runs the board: labels, timer, chips, banners and the change between board, versus screen and
 * result. A tap on a chip sets currentBet and goes through placeBet, which sends it only while
 * betting is open. The side picked on the versus screen comes back through the callback set in
 * Start; vsHide stores it in PlayeType, which later decides the prop of the bets, and turns the
 * board to suit. Awake has to record the layout before the first turn, because vsHide places
 * things from that record.
 */
#include "warclash/war/war_base_script.h"

#include "engine/ui/touch_area.h"
#include "engine/ui/tween.h"
#include "foundation/broker/message_broker.h"
#include "foundation/connection/connector.h"
#include "foundation/profile/player_profile.h"
#include "warclash/war/card_war_screen.h"
#include "widgets/countdown.h"

namespace skarnel::war {
namespace {

constexpr float kSideHeight = 225;
constexpr float kPlayerHeightOverNotch = 150;

// The text is set even when the label is hidden, so an old text never comes back with it.
void Show(Ref<Label> label, bool visible, const std::string& text) {
  label->SetActive(visible);
  label->SetText(text);
}

}  // namespace

void WarBaseScript::Awake() {
  // Takes the positions as laid out, which is the arrangement for a player on black.
  const auto pair = [](Ref<Object> red, Ref<Object> black) {
    return Pair{red, black, red->Position(), black->Position()};
  };
  m_pairs = {pair(m_RedCardDeck, m_BlackCardDeck),
             pair(m_RedPlayerIcon, m_BlackPlayerIcon),
             pair(m_lbl_RedPot, m_lbl_BlackPot),
             pair(m_RedCoinArea, m_BlackCoinArea),
             pair(m_lbl_RedRewardRatio, m_lbl_BlackRewardRatio),
             pair(m_RedHandRankBg, m_BlackHandRankBg)};
}

void WarBaseScript::Start() {
  BindTap(bet20, this, &WarBaseScript::bet20Tap);
  BindTap(bet100, this, &WarBaseScript::bet100Tap);
  BindTap(bet500, this, &WarBaseScript::bet500Tap);
  BindTap(betOnReds, this, &WarBaseScript::betOnRedsTap);
  BindTap(betOnBlacks, this, &WarBaseScript::betOnBlacksTap);
  BindTap(betOnTrail, this, &WarBaseScript::betOnTrailTap);
  BindTap(betOnPureSequence, this, &WarBaseScript::betOnPureSequenceTap);
  BindTap(betOnSequence, this, &WarBaseScript::betOnSequenceTap);
  BindTap(betOnColor, this, &WarBaseScript::betOnColorTap);
  BindTap(betOnPair, this, &WarBaseScript::betOnPairTap);
  warVsSCreenScript->_Callback = [this](WarConstant::PLAYER_TYPE side) { vsHide(side); };
}

// Lifts the player's bar from the height it was laid out at to 150 over the bottom edge.
void WarBaseScript::ResizeTopBottomElement() { _Player->SetOffset({0, kPlayerHeightOverNotch}); }

void WarBaseScript::SetBoardShown(bool shown) {
  CenterPlayableArea->SetActive(shown);
  PlayerPos->SetActive(shown);
}

void WarBaseScript::myRedPot(bool visible, const std::string& text) { ShowMyBet(lbl_myRedPot, visible, text); }
void WarBaseScript::myBlackPot(bool visible, const std::string& text) { ShowMyBet(lbl_myBlackPot, visible, text); }
void WarBaseScript::myHandPot(bool visible, const std::string& text) { Show(lbl_myHandPot, visible, text); }
void WarBaseScript::redPot(bool visible, const std::string& text) { Show(lbl_redPot, visible, "bet : " + text); }
void WarBaseScript::blackPot(bool visible, const std::string& text) { Show(lbl_blackPot, visible, "bet : " + text); }
void WarBaseScript::handPot(bool visible, const std::string& text) { Show(lbl_handPot, visible, text); }
void WarBaseScript::status(bool visible, const std::string& text) { Show(lbl_status, visible, text); }

void WarBaseScript::ShowMyBet(Ref<Label> label, bool visible, const std::string& text) {
  Show(label, visible, text);
  // Goes by both texts and not by the flag, so the background stays while either side has a bet.
  // To make it go, both labels must be given an empty text.
  MyBetBg->SetActive(!lbl_myRedPot->Text().empty() || !lbl_myBlackPot->Text().empty());
}

void WarBaseScript::startTimerInterval(int n, std::function<void(bool)> callBack) {
  const auto show = [this](int left) { timerLabel->SetText(std::to_string(left)); };
  // The label is cleared before the callback runs, so a callback that starts the next countdown
  // does not have its first number wiped.
  const auto end = [this, callBack = std::move(callBack)] {
    timerLabel->SetText("");
    if (callBack) callBack(true);
  };
  // The handle is kept for timerHide, which stops the countdown through it.
  m_countdown = StartRoutine(Countdown(n, 1, show, end));
}

void WarBaseScript::TapChip(int value) {
  // This must come before placeBet, which sends currentBet. The choice and its glow change even
  // when betting is closed, and then no bet goes out.
  currentBet = value;
  bet20SelectedGlow->SetActive(value == 20);
  bet100SelectedGlow->SetActive(value == 100);
  bet500SelectedGlow->SetActive(value == 500);
  placeBet(PlayeType == WarConstant::BLACK ? protocol::WarProp::kBlack : protocol::WarProp::kRed);
  MessageBroker::Publish(Messages::Bet_04_a_Bet,
                         {{"playerId", PlayerProfile::PlayerId()}, {"roomId", Constant::ROOM_BET}});
}

void WarBaseScript::placeBet(const std::string& prop) {
  // Both must agree: the controller's flag for the table, and this board's own, which betNow and
  // betClosed switch.
  if (!cardWarScreen->isBettingActive || !isBettingActiveForYou) return;
  Connector::Instance()->SendCommand(WarConstant::IN_GAME_COMMANDS::PLACE_BET, {{"betValue", currentBet}},
                                     {{"betProp", prop}});
}

void WarBaseScript::betNow() {
  // Has to be set before the tap below, or placeBet would drop the opening bet of 20.
  isBettingActiveForYou = true;
  bet20Tap();
  ShowBanner(m_BettingNow);
  StartRoutine(betHide());
}

void WarBaseScript::betClosed() {
  isBettingActiveForYou = false;
  ShowBanner(m_BettingClose);
  StartRoutine(betClosedHide());
}

Routine WarBaseScript::betHide() {
  co_await Seconds(1.5f);
  status(true, "Betting...");
  ShowBanner(nullptr);
}

Routine WarBaseScript::betClosedHide() {
  co_await Seconds(1);
  ShowBanner(nullptr);
}

// Shows one of the two faces on the shared background. Null matches neither face, so it hides
// everything.
void WarBaseScript::ShowBanner(Ref<Object> face) {
  m_BettingStatusBg->SetActive(static_cast<bool>(face));
  m_BettingNow->SetActive(face == m_BettingNow);
  m_BettingClose->SetActive(face == m_BettingClose);
}

void WarBaseScript::vsShow() {
  SetBoardShown(false);
  HideGameOverScreen();
  warVsSCreenScript->SetActive(true);
  winScreenScript->SetActive(false);
}

void WarBaseScript::vsHide(WarConstant::PLAYER_TYPE side) {
  HideGameOverScreen();
  PlayeType = side;
  warVsSCreenScript->SetActive(false);
  SetBoardShown(true);

  // The player's own side goes to the lower half. For red, RedPlayer moves to -225 and BlackPlayer
  // to 225, and the backgrounds are mirrored top to bottom.
  const bool isTurned = side == WarConstant::RED;
  BlackPlayer->SetPosition({0, side == WarConstant::BLACK ? -kSideHeight : kSideHeight});
  RedPlayer->SetPosition({0, isTurned ? -kSideHeight : kSideHeight});
  for (const Ref<Sprite>& background : {m_RedBg, m_BlackBg}) background->Owner()->SetScale({1, isTurned ? -1 : 1});
  // The places come from the record made in Awake and not from where things are now, so calling
  // this twice for the same side does not swap them back.
  for (const Pair& pair : m_pairs) {
    pair.red->SetPosition(isTurned ? pair.blackPlace : pair.redPlace);
    pair.black->SetPosition(isTurned ? pair.redPlace : pair.blackPlace);
  }
}

void WarBaseScript::ForcefullyCloseVsScreen() {
  // Does nothing once the screen is closed, so a side already picked is not replaced by a drawn
  // one.
  if (warVsSCreenScript->IsActive()) vsHide(DrawSide());
}

void WarBaseScript::HideGameOverScreen() { StartRoutine(winScreenScript->Hide(0)); }

Routine WarBaseScript::ShowResult(float delay, bool hasWon, int chips) {
  // The board stays in view during the delay: 2 seconds after a win, 3 after a loss.
  co_await Seconds(delay);
  SetBoardShown(false);
  winScreenScript->SetActive(true);
  winScreenScript->Show(hasWon ? "You Won" : "You Lost", chips);
  winScreenScript->SetMood(hasWon);
}

}  // namespace skarnel::war
