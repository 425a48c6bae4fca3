/*
 * Holds the parts of the Clash board and the methods through which a match changes them. The
 * layout code fills the public fields, and the methods then work on those objects; apart from
 * chips, the board's own code here makes no new ones. Calls about a seat are passed on to its
 * ClashPlayerScript, while cards, chips and scoring are handled by this class. Methods that return
 * a Routine run over time and are for the caller to start or await. Some of the others also start
 * a tween or routine that goes on after they return.
 */
#pragma once

#include <array>
#include <string>
#include <vector>

#include "cards/clash_rules.h"
#include "warclash/clash/board/clash_player_script.h"
#include "warclash/clash/board/drop_slot.h"
#include "warclash/clash/board/player_card_script.h"
#include "warclash/clash/board/result_bracket.h"
#include "warclash/clash/clash_constant.h"
#include "warclash/clash/screens/clash_vs_screen_script.h"
#include "warclash/clash/screens/clash_win_screen_script.h"

namespace skarnel::clash {

// The view of the Clash board: seats, cards, chips and the scoring, and the two screens that cover it.
class ClashBaseScript final : public Component {
 public:
  // One entry for each round, indexed from 0 as in ColumnX.
  template <class T>
  using PerRound = std::array<Ref<T>, cards::kClashRounds>;

  // Where the scoring's labels rest in the playing area. The layout builds the board round these.
  static constexpr float kColumnPitch = 111.2225f;
  // Also the line about which the layout mirrors the top and bottom points.
  static constexpr float kCentreHeight = 64;
  static constexpr float kTopPointsHeight = 436;
  // Round 1 lies at x = 0, with rounds 0 and 2 at -111.2225 and 111.2225.
  static constexpr float ColumnX(int round) { return static_cast<float>(round - 1) * kColumnPitch; }

  Ref<Object> m_PlayerCardsContainer;
  // The same object as CPS_Player, held to switch the whole seat on or off. The opponent's
  // container matches CPS_Opponent in the same way.
  Ref<Object> m_PlayerContainer;
  Ref<Object> m_OpponentContainer;
  // Turned off by ShowVsScreen and on again by HideVsScreen.
  Ref<Object> m_CenterPlayableArea;
  Ref<ClashVsSCreenScript> clashVsSCreenScript;
  Ref<ClashWinScreenScript> clashWinScreenScript;
  PerRound<CardScript> CenterCards;
  // Entry i receives card i of the hand given to getPlayerCards.
  std::array<Ref<PlayerCardScript>, cards::kClashOffer> PlayerCards;
  // Indexed by slot number, which runs along the rounds row by row, with the row nearest the
  // centre first.
  std::array<Ref<DropSlot>, cards::kClashSlots> BottomCards;
  // Numbered like BottomCards, but here the first row is the one farthest from the centre.
  std::array<Ref<CardScript>, cards::kClashSlots> TopCards;
  Ref<ClashPlayerScript> CPS_Player;
  Ref<ClashPlayerScript> CPS_Opponent;
  Template prf_Chip;
  // Chips hang under this point until ChipsMoveToWinner moves them under a seat.
  Ref<Object> m_OnBootChipPoint;
  Ref<Label> lbl_TotalBet;

  // Plain objects are enough here, while the win brackets need the type that MarkWinner takes.
  PerRound<Object> ResultBracketFull;
  PerRound<ResultBracket> ResultBracketWin;
  PerRound<Label> lbl_BottomPoints;
  PerRound<Label> lbl_TopPoints;
  // The two kinds of bonus tag, which slide from the centre onto the winner's points.
  PerRound<Object> lbl_WinColumns;
  Ref<Object> lbl_PerfectWin;
  // The finale parts stretch across the columns of the rounds and serve the match as a whole.
  Ref<Object> Finale_ResultBracketFull;
  Ref<ResultBracket> Finale_ResultBracketWin;
  Ref<Label> Finale_lbl_BottomPoints;
  Ref<Label> Finale_lbl_TopPoints;

  // Seats.
  void playerName(const std::string& name) { CPS_Player->SetName(name); }
  void oponentName(const std::string& name) { CPS_Opponent->SetName(name); }
  void playerAvatar(int number) { CPS_Player->SetAvatar(number); }
  void oponentAvatar(int number) { CPS_Opponent->SetAvatar(number); }
  // Takes a number and formats it for the seat, unlike the score, which arrives as finished text.
  void playerPot(int chips);
  void oponentPot(int chips);
  void playerScore(const std::string& text) { CPS_Player->SetScore(text); }
  void oponentScore(const std::string& text) { CPS_Opponent->SetScore(text); }
  void playerShow() { m_PlayerContainer->SetActive(true); }
  void playerHide() { m_PlayerContainer->SetActive(false); }
  void oponentShow() { m_OpponentContainer->SetActive(true); }
  void oponentHide() { m_OpponentContainer->SetActive(false); }
  void playerTimerStart(float seconds) { CPS_Player->startTimer(seconds); }
  void oponentTimerStart(float seconds) { CPS_Opponent->startTimer(seconds); }
  void playerTimerStop() { CPS_Player->stopTimer(); }
  void oponentTimerStop() { CPS_Opponent->stopTimer(); }

  // This board has none of these parts, so they have no effect.
  void boot(int /*chips*/) {}
  void blueName(const std::string& /*name*/) {}
  void bluePot(int /*chips*/) {}
  void blueAvatar(int /*number*/) {}
  void redName(const std::string& /*name*/) {}
  void redPot(int /*chips*/) {}
  void redAvatar(int /*number*/) {}
  void cardsBaseShow() {}
  void cardsBaseHide() {}
  void emojiShow() {}
  void emojiHide() {}
  void prizeShow() {}
  void prizeHide() {}
  void bootarShow() {}
  void bootarHide() {}
  void cardsShow() {}
  void cardsHide() {}
  void helpShow() {}
  void helpHide() {}

  // Screens.
  void ShowVsScreen(const std::string& name, int pot, int avatar);
  // Unlike ShowVsScreen, leaves the playing area as it is.
  void UpdateVsScreen(const std::string& name, int pot, int avatar);
  void HideVsScreen();
  void HideWinScreen();

  // Cards. A list holds at least one for each card object.
  Routine getPlayerCards(cards::Cards hand);
  // Counts from the first card and may not exceed the number of card objects.
  void hidePlayerCards(int count);
  // The delay passes before the cards appear, and another 1.1 seconds before the first one is
  // turned.
  Routine cardsCenter(cards::Cards centre, float delay);
  void cardsTopUpdate(int slot, const cards::Card& card);
  // The slot must be from 0 to kClashSlots - 1, as at() throws otherwise.
  void cardsBottomUpdate(int slot, const cards::Card& card);
  void cardsCenterHide();
  void cardsTopHide();
  void cardsBottomHide();

  // Chips.
  Routine PlayPlayerChipsAnimation(Ref<Object> seat, int amount, float delay);
  // Collects the chips of both seats and clears BootChips at the end.
  Routine ChipsMoveToWinner(Ref<Object> seat);

  // Empties the board, at whatever point of a match.
  void ReSetAllVariables();

  // The scoring (clash_base_script_scoring.cpp).
  Routine ShowEndMatchScreen(ClashConstant::Rounds rounds, int boot, ClashConstant::Player you,
                             ClashConstant::Player opponent);

 private:
  void Start() override;

  Routine PlaceCardAnim(Ref<Object> card);
  void ResetPlaceCardAnim();
  // Sets m_totalBet together with its label and takes a negative amount as 0.
  void SetTotalBet(int chips);
  void DestroyBootChips();

  Routine RevealRound(int round, ClashConstant::WinnerData data, cards::ClashPoints withBonus);
  Routine SumUpRounds(cards::ClashScore score);
  Routine AddPerfectBonus(cards::ClashScore score);
  Routine ShowNetScore(int net);
  void PayOut(const cards::ClashScore& score);
  void MarkWinner(Ref<ResultBracket> bracket, cards::ClashOutcome outcome, float acrossSeconds);
  Routine UpdateUIWidgetAnchor(Ref<ResultBracket> bracket, bool isTop, bool isBottom, float fToValue);
  Routine PlayDotAnimation(Ref<ResultBracket> bracket, float delay, float T1, float T2);
  void WriteMatchPoints(cards::ClashPoints points);
  void HideRoundBrackets();
  void HideRoundLabels();
  void HideScoring();

  // The chips of both seats in the order in which they were laid. The list owns their clean-up
  // through DestroyBootChips.
  std::vector<Ref<Object>> BootChips;
  // The amount on the label, counted chip by chip as they are laid and taken, and not below 0.
  int m_totalBet = 0;
  RoutineHandle m_marker;
};

}  // namespace skarnel::clash
