/*
 * Plays the end of a match as one long routine: the rounds are revealed in turn, summed, given the
 * perfect bonus, reduced to a net score and paid out, and then the win screen opens.
 * ShowEndMatchScreen works out the whole score first, so the steps it awaits just display settled
 * numbers. They share the board's labels and brackets, and later steps build on what earlier ones
 * left on show. The shrinking frames and the running marker are started beside the main routine
 * and not waited for.
 */
#include <fmt/format.h>

#include "engine/ui/tween.h"
#include "foundation/broker/messages.h"
#include "foundation/startup/game_manager.h"
#include "warclash/clash/board/clash_base_script.h"
#include "warclash/clash/clash_support.h"

namespace skarnel::clash {
namespace {

using cards::ClashOutcome;

constexpr Color kGold = Color::Hex(0xFFCA3A);
constexpr Color kWhite;
constexpr const char* kPointSound = "ClashPointSound";

// A winner's frame keeps three of the five rows: his own two and the centre.
constexpr float kTopOfOwnRows = 0.6f;
constexpr float kBottomOfOpponentsRows = 0.4f;
constexpr int kAnchorSteps = 10;

ClashOutcome OutcomeOf(const ClashConstant::WinnerData& data) {
  if (data.winner < 0) return ClashOutcome::kTied;
  return data.winner == 1 ? ClashOutcome::kWon : ClashOutcome::kLost;
}

ClashOutcome Leader(cards::ClashPoints points) {
  if (points.mine == points.theirs) return ClashOutcome::kTied;
  return points.mine > points.theirs ? ClashOutcome::kWon : ClashOutcome::kLost;
}

// Side 1's value goes in as mine and side 0's as theirs. A round number outside the array makes
// at() throw.
cards::ClashScore ScoreOf(const ClashConstant::Rounds& rounds, int boot) {
  std::array<cards::ClashRound, cards::kClashRounds> judged;
  for (const auto& [round, data] : rounds) judged.at(round) = {OutcomeOf(data), {data.value1, data.value0}};
  return cards::ScoreClash(judged, boot);
}

void ShowIn(Ref<Label> label, Color color) {
  label->SetActive(true);
  label->SetColor(color);
}

void SlideToHeightOf(Ref<Object> slider, Ref<Object> target) {
  Tween::Position(slider, {slider->Position().x, target->Position().y}, 0.5f);
}

// The height is restored as well, so that the next SlideToHeightOf starts from the resting place
// and not from the label last reached.
void PutAway(Ref<Object> slider, float restHeight) {
  Tween::Position(slider, {slider->Position().x, restHeight}, 0);
  slider->SetActive(false);
}

}  // namespace

// The arguments are taken by value because the routine outlives the call, while the caller's
// records may change. The map must hold all kClashRounds rounds, or rounds.at throws.
Routine ClashBaseScript::ShowEndMatchScreen(ClashConstant::Rounds rounds, int boot, ClashConstant::Player you,
                                            ClashConstant::Player opponent) {
  co_await NextFrame();
  const cards::ClashScore score = ScoreOf(rounds, boot);
  m_PlayerCardsContainer->SetActive(false);
  for (int round = 0; round < cards::kClashRounds; ++round) {
    co_await RevealRound(round, rounds.at(round), score.rounds.at(round));
  }
  co_await Seconds(1.5f);
  HideRoundBrackets();
  co_await Seconds(0.5f);
  co_await SumUpRounds(score);
  co_await AddPerfectBonus(score);
  co_await ShowNetScore(score.net);
  // Must come before the win screen opens, since that is given the running scores from the labels
  // that PayOut updates.
  PayOut(score);
  co_await Seconds(2.5f);
  clashWinScreenScript->SetActive(true);
  clashWinScreenScript->ShowWinScreen(score.net, score.prize, you, opponent, CPS_Player->lbl_Score->Text(),
                                      CPS_Opponent->lbl_Score->Text());
  ReSetAllVariables();
}

Routine ClashBaseScript::RevealRound(int round, ClashConstant::WinnerData data, cards::ClashPoints withBonus) {
  const ClashOutcome outcome = OutcomeOf(data);
  const Ref<Label> mine = lbl_BottomPoints.at(round);
  const Ref<Label> theirs = lbl_TopPoints.at(round);
  const Ref<Object> bonus = lbl_WinColumns.at(round);

  HideRoundBrackets();
  ResultBracketFull.at(round)->SetActive(true);
  co_await Seconds(0.5f);

  MarkWinner(ResultBracketWin.at(round), outcome, 0.08f);
  bonus->SetActive(outcome != ClashOutcome::kTied);
  co_await Seconds(0.7f);

  mine->SetText(fmt::format("{} {}", data.hand1, data.value1));
  theirs->SetText(fmt::format("{} {}", data.hand0, data.value0));
  ShowIn(mine, outcome == ClashOutcome::kWon ? kGold : kWhite);
  ShowIn(theirs, outcome == ClashOutcome::kLost ? kGold : kWhite);
  // The slide lasts as long as the wait after it, so the tag arrives just as the bare points give
  // way to those with the bonus.
  if (outcome != ClashOutcome::kTied) SlideToHeightOf(bonus, outcome == ClashOutcome::kWon ? mine : theirs);
  co_await Seconds(0.5f);

  mine->SetText(fmt::format("{} {}", data.hand1, withBonus.mine));
  theirs->SetText(fmt::format("{} {}", data.hand0, withBonus.theirs));
  PutAway(bonus, kCentreHeight);
  if (outcome != ClashOutcome::kTied) PlaySoundFX(kPointSound);
  co_await Seconds(0.7f);
}

Routine ClashBaseScript::SumUpRounds(cards::ClashScore score) {
  Finale_ResultBracketFull->SetActive(true);
  co_await Seconds(0.5f);

  MarkWinner(Finale_ResultBracketWin, Leader(score.sum), 0.12f);
  lbl_PerfectWin->SetActive(score.perfect != ClashOutcome::kTied);
  co_await Seconds(0.7f);

  // Both rows gather at x = 0, as if the rounds were being added up, and are then replaced by the
  // two sums.
  for (const Ref<Object> label : lbl_BottomPoints) Tween::Position(label, {0, label->Position().y}, 0.25f);
  for (const Ref<Object> label : lbl_TopPoints) Tween::Position(label, {0, label->Position().y}, 0.25f);
  co_await Seconds(0.25f);

  HideRoundLabels();
  WriteMatchPoints(score.sum);
  ShowIn(Finale_lbl_BottomPoints, Leader(score.sum) == ClashOutcome::kWon ? kGold : kWhite);
  ShowIn(Finale_lbl_TopPoints, kWhite);
  co_await Seconds(0.5f);
}

Routine ClashBaseScript::AddPerfectBonus(cards::ClashScore score) {
  if (score.perfect == ClashOutcome::kWon) SlideToHeightOf(lbl_PerfectWin, Finale_lbl_BottomPoints);
  if (score.perfect == ClashOutcome::kLost) SlideToHeightOf(lbl_PerfectWin, Finale_lbl_TopPoints);
  co_await Seconds(0.5f);

  WriteMatchPoints(score.total);
  PutAway(lbl_PerfectWin, kCentreHeight);
  if (score.perfect != ClashOutcome::kTied) PlaySoundFX(kPointSound);
  co_await Seconds(1);
}

Routine ClashBaseScript::ShowNetScore(int net) {
  Finale_ResultBracketFull->SetActive(false);
  Finale_ResultBracketWin->SetActive(false);
  // The opponent's points slide onto the player's, and the net takes over the bottom label. A loss
  // keeps its minus sign, as in "-4"; a gain gets no plus.
  SlideToHeightOf(Finale_lbl_TopPoints, Finale_lbl_BottomPoints);
  co_await Seconds(0.5f);

  Finale_lbl_BottomPoints->SetText(std::to_string(net));
  ShowIn(Finale_lbl_BottomPoints, kGold);
  PutAway(Finale_lbl_TopPoints, kTopPointsHeight);
  PlaySoundFX(kPointSound);
  co_await Seconds(0.7f);
  Finale_lbl_BottomPoints->SetActive(false);
}

// The net is booked with opposite signs: a net of 3 gives the player 3 more and the opponent 3
// less. A negative prize sends the chips to the opponent, and zero moves none.
void ClashBaseScript::PayOut(const cards::ClashScore& score) {
  CPS_Player->SetPrise(score.prize, true);
  if (score.prize != 0) StartRoutine(ChipsMoveToWinner(score.prize < 0 ? m_OpponentContainer : m_PlayerContainer));
  CPS_Player->UpdateScore(score.net);
  CPS_Opponent->UpdateScore(-score.net);
}

void ClashBaseScript::MarkWinner(Ref<ResultBracket> bracket, ClashOutcome outcome, float acrossSeconds) {
  bracket->SetActive(outcome != ClashOutcome::kTied);
  // The frame is opened fully before it shrinks, since the last use of the same bracket may have
  // left it at part height.
  bracket->SetAnchors(0, 1);
  if (outcome == ClashOutcome::kWon) StartRoutine(UpdateUIWidgetAnchor(bracket, true, false, kTopOfOwnRows));
  if (outcome == ClashOutcome::kLost) StartRoutine(UpdateUIWidgetAnchor(bracket, false, true, kBottomOfOpponentsRows));
  // PlayDotAnimation loops without end, so the previous one has to be stopped, or two markers
  // would run at once. The delay of 0.5 seconds matches the time the frame takes to shrink.
  m_marker.Stop();
  m_marker = StartRoutine(PlayDotAnimation(bracket, 0.5f, acrossSeconds, 0.2f));
}

Routine ClashBaseScript::UpdateUIWidgetAnchor(Ref<ResultBracket> bracket, bool isTop, bool isBottom, float fToValue) {
  // Counting in whole steps avoids the drift of adding 0.1f again and again: 6 / 10 gives the same
  // float as 0.6f, so the loop does reach its goal.
  const auto share = [](int step) { return static_cast<float>(step) / kAnchorSteps; };
  if (isTop) {
    // For a goal of 0.6 this passes 1, 0.9, 0.8, 0.7 and 0.6: five waits, or half a second.
    for (int step = kAnchorSteps; share(step) >= fToValue; --step) {
      bracket->SetTopAnchor(share(step));
      co_await Seconds(0.1f);
    }
    bracket->SetTopAnchor(fToValue);
  }
  if (isBottom) {
    for (int step = 0; share(step) <= fToValue; ++step) {
      bracket->SetBottomAnchor(share(step));
      co_await Seconds(0.1f);
    }
    bracket->SetBottomAnchor(fToValue);
  }
}

// T1 is the time along a level side, T2 along an upright one.
Routine ClashBaseScript::PlayDotAnimation(Ref<ResultBracket> bracket, float delay, float T1, float T2) {
  const Ref<Object> marker = bracket->fx_ClashWinAnim;
  marker->SetActive(false);
  co_await Seconds(delay);
  marker->SetActive(true);
  for (;;) {
    // Read afresh for each lap, so that the path fits the frame's current size. The lap runs
    // clockwise from the top left.
    const Vec2 corner = bracket->Corner();
    Tween::Position(marker, {-corner.x, corner.y}, 0);
    Tween::Position(marker, corner, T1);
    co_await Seconds(T1);
    Tween::Position(marker, {corner.x, -corner.y}, T2);
    co_await Seconds(T2);
    Tween::Position(marker, -corner, T1);
    co_await Seconds(T1);
    Tween::Position(marker, {-corner.x, corner.y}, T2);
    co_await Seconds(T2);
    PublishMatchEvent(Messages::Clash_05_a_End_Game);
    co_await NextFrame();
  }
}

void ClashBaseScript::WriteMatchPoints(cards::ClashPoints points) {
  Finale_lbl_BottomPoints->SetText(fmt::format("SCORE +{}", points.mine));
  Finale_lbl_TopPoints->SetText(fmt::format("SCORE +{}", points.theirs));
}

void ClashBaseScript::HideRoundBrackets() {
  for (const Ref<Object> bracket : ResultBracketFull) bracket->SetActive(false);
  for (const Ref<Object> bracket : ResultBracketWin) bracket->SetActive(false);
}

void ClashBaseScript::HideRoundLabels() {
  for (int round = 0; round < cards::kClashRounds; ++round) {
    for (const Ref<Object> label : {lbl_BottomPoints[round], lbl_TopPoints[round]}) {
      // SumUpRounds moves the labels to x = 0, and without this they would appear there in the
      // next match.
      Tween::Position(label, {ColumnX(round), label->Position().y}, 0);
      label->SetActive(false);
    }
  }
}

// Puts the scoring pieces back to rest without asking how far the show had got, so it also suits
// one that was cut short.
void ClashBaseScript::HideScoring() {
  HideRoundBrackets();
  HideRoundLabels();
  for (const Ref<Object>& bonus : lbl_WinColumns) PutAway(bonus, kCentreHeight);
  PutAway(lbl_PerfectWin, kCentreHeight);
  PutAway(Finale_lbl_TopPoints, kTopPointsHeight);
  Finale_lbl_BottomPoints->SetActive(false);
  Finale_ResultBracketFull->SetActive(false);
  Finale_ResultBracketWin->SetActive(false);
  CPS_Player->HidePrise();
}

}  // namespace skarnel::clash
