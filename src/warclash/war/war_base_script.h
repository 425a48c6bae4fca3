#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/anchor.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "warclash/war/war_constant.h"
#include "warclash/war/war_vs_screen_script.h"
#include "warclash/war/war_win_screen_script.h"
#include "widgets/card_script.h"

namespace skarnel::war {

class CardWarScreen;

// The board. The controller tells it what to show; all that it does by itself is to place the player's bets.
// It is laid out for a player on the black side, and turned over for one on the red.
class WarBaseScript final : public Component {
 public:
  using Hand = std::array<Ref<CardScript>, 3>;

  // Hidden while the versus screen or the result shows.
  Ref<Object> CenterPlayableArea, PlayerPos;
  Ref<Anchor> _Player;

  // The two sides.
  Ref<Object> RedPlayer, BlackPlayer;
  Ref<Sprite> m_RedBg, m_BlackBg;
  Ref<Object> m_RedCardDeck, m_BlackCardDeck;
  Ref<Object> m_RedPlayerIcon, m_BlackPlayerIcon;
  Ref<Object> m_lbl_RedPot, m_lbl_BlackPot;
  Ref<Object> m_RedCoinArea, m_BlackCoinArea;
  Ref<Object> m_lbl_RedRewardRatio, m_lbl_BlackRewardRatio;
  Ref<Sprite> m_RedHandRankBg, m_BlackHandRankBg;
  Ref<Label> lbl_RedHandRank, lbl_BlackHandRank;
  Hand redCrads, blackCrads;

  // Betting. Only the chips take bets; a tap on an area does nothing.
  Ref<Object> betOnReds, betOnBlacks, betOnTrail, betOnPureSequence, betOnSequence, betOnColor, betOnPair;
  Ref<Object> bet20, bet100, bet500;
  Ref<Object> bet20SelectedGlow, bet100SelectedGlow, bet500SelectedGlow;
  Ref<Object> MyBetBg;
  Ref<Label> lbl_myRedPot, lbl_myBlackPot, lbl_myHandPot;
  Ref<Label> lbl_redPot, lbl_blackPot, lbl_handPot;
  Ref<Object> m_BettingStatusBg, m_BettingNow, m_BettingClose;
  Ref<Label> lbl_status, timerLabel;

  Ref<CardWarScreen> cardWarScreen;
  Ref<WarVsSCreenScript> warVsSCreenScript;
  Ref<WarWinScreenScript> winScreenScript;

  void ResizeTopBottomElement();
  void SetBoardShown(bool shown);

  // Labels.
  void myRedPot(bool visible, const std::string& text);
  void myBlackPot(bool visible, const std::string& text);
  void myHandPot(bool visible, const std::string& text);
  void redPot(bool visible, const std::string& text);
  void blackPot(bool visible, const std::string& text);
  void handPot(bool visible, const std::string& text);
  void status(bool visible, const std::string& text);
  // Counts down to 0, and calls back a second later.
  void startTimerInterval(int n, std::function<void(bool)> callBack = {});
  void timerHide() { m_countdown.Stop(); }

  // Betting. Opening it also bets the smallest chip.
  void betNow();
  void betClosed();
  void placeBet(const std::string& prop);

  // The screens before and after a match.
  void vsShow();
  void vsHide(WarConstant::PLAYER_TYPE side);
  void ForcefullyCloseVsScreen();
  void HideGameOverScreen();
  Routine ShowWinScreen(int chips) { return ShowResult(2, true, chips); }
  Routine ShowLostScreen(int chips) { return ShowResult(3, false, chips); }

  // Cards and ribbons (war_base_script_cards.cpp). A list that is too short is logged and shows nothing.
  void redCardInit() { FoldHand(redCrads); }
  void blackCardInit() { FoldHand(blackCrads); }
  void redCardFlip(float duration) { UnfoldHand(redCrads, duration); }
  void blackCardFlip(float duration) { UnfoldHand(blackCrads, duration); }
  void red2CardShow(const cards::Cards& cards) { ShowTwo(redCrads, cards); }
  void black2CardShow(const cards::Cards& cards) { ShowTwo(blackCrads, cards); }
  void red3rdCardShow(const cards::Cards& cards) { ShowThird(redCrads, cards, RedPlayer); }
  void black3rdCardShow(const cards::Cards& cards) { ShowThird(blackCrads, cards, BlackPlayer); }
  void redResultShow(const std::string& text);
  void blackResultShow(const std::string& text);
  void redResultHide();
  void blackResultHide();
  void redWinnerColorChange();
  void blackWinnerColorChange();

  // Moments of a match at which this board shows nothing.
  void redLeaderHide() {}
  void blackLeaderHide() {}
  void queenShow() {}
  void kingShow() {}
  void queenHide() {}
  void kingHide() {}
  void animateCard() {}
  void showdown() {}
  void clearInterval() {}

 private:
  // Two things that change places when the board is turned, and where they were laid out.
  struct Pair {
    Ref<Object> red, black;
    Vec2 redPlace, blackPlace;
  };

  void Awake() override;
  void Start() override;

  void bet20Tap() { TapChip(20); }
  void bet100Tap() { TapChip(100); }
  void bet500Tap() { TapChip(500); }
  void betOnRedsTap() {}
  void betOnBlacksTap() {}
  void betOnTrailTap() {}
  void betOnPureSequenceTap() {}
  void betOnSequenceTap() {}
  void betOnColorTap() {}
  void betOnPairTap() {}
  void TapChip(int value);
  void ShowMyBet(Ref<Label> label, bool visible, const std::string& text);
  void ShowBanner(Ref<Object> face);
  Routine betHide();
  Routine betClosedHide();
  Routine ShowResult(float delay, bool hasWon, int chips);

  void FoldHand(const Hand& hand);
  void UnfoldHand(const Hand& hand, float duration);
  void ShowTwo(const Hand& hand, const cards::Cards& cards);
  void ShowThird(const Hand& hand, const cards::Cards& cards, Ref<Object> area);
  Routine SeeCardAnim(float delay, Ref<CardScript> view, cards::Card card);
  Routine See3rdCardAnim(Ref<CardScript> view, cards::Card card, Ref<Object> area);

  int currentBet = 20;
  WarConstant::PLAYER_TYPE PlayeType = WarConstant::NONE;
  bool isBettingActiveForYou = false;
  RoutineHandle m_countdown;
  std::vector<Pair> m_pairs;
};

}  // namespace skarnel::war
