/*
 * Fills the score board and leads on to the next round or a new game. Show is a routine that first
 * brings the seats' results and ranks up to date, then reveals players, round points and totals
 * with pauses, and only at the end offers a button. The button taps, or in live play the
 * countdown, end in Answer, which calls the stored callback and closes the board. Results and
 * ranks live in the seats of sk_InGameManager, so the board itself keeps nothing but the callback.
 */
#include "skarnel/panels/sk_show_score_board_screen.h"

#include "engine/ui/touch_area.h"
#include "foundation/broker/message_broker.h"
#include "foundation/broker/messages.h"
#include "foundation/profile/player_profile.h"
#include "foundation/services/admob_ad_manager.h"
#include "foundation/startup/game_manager.h"
#include "foundation/util/util_sprites.h"
#include "skarnel/points_text.h"
#include "skarnel/round_topics.h"
#include "skarnel/table/sk_in_game_manager.h"
#include "widgets/countdown.h"

namespace skarnel {
namespace {

constexpr const char* kShowAd = "ShowAd";
constexpr int kAvatarSize = 93;
constexpr int kLiveSeconds = 10;
// A total from which the ranks are shown before the game is over.
constexpr float kEarlyRanksOffline = 20;
constexpr float kEarlyRanksLive = 10;

void ShowPoints(Ref<Label> label, float points) {
  label->SetText(PointsText(points));
  // The colour is set for positive points too, because the labels are reused and may still be red
  // from an earlier showing.
  label->SetColor(points < 0 ? Color{1, 0, 0} : Color());
}

// Badges land one after another: rank 1 starts after 0.3 s and takes 0.3 s, so it is down when
// rank 2 starts at 0.6 s. Alpha 0 keeps a badge unseen while it waits.
void DropBadge(Ref<Sprite> badge, int rank) {
  const float delay = static_cast<float>(rank) * 0.3f;
  badge->SetSprite(fmt::format("Rank_{}", rank));
  badge->SetActive(true);
  badge->Owner()->SetAlpha(0);
  badge->Owner()->SetScale(5);
  Tween::Alpha(badge, 1, 0.3f).Delayed(delay);
  Tween::Scale(badge, 1, 0.3f).Delayed(delay);
}

// iCurrentRound is the round just finished, and the caption names the one to come: after round 2
// of 5 it reads "Round 3 of 5".
std::string NextRoundText(int iCurrentRound, int roundsLimit) {
  return fmt::format("Round {} of {}", iCurrentRound + 1, roundsLimit);
}

}  // namespace

void SK_ShowScoreBoardScreen::Start() {
  // The live table exchanges the same two seats.
  if (PlayerProfile::isLiveMode()) std::swap(listClnPlayer[1], listClnPlayer[3]);
  BindTap(m_NextRoundButton, this, &SK_ShowScoreBoardScreen::NextRoundButtonTap);
  BindTap(m_LobbyButton, this, &SK_ShowScoreBoardScreen::LobbyButtonTap);
  BindTap(m_NewGameButton, this, &SK_ShowScoreBoardScreen::NewGameButtonTap);
}

void SK_ShowScoreBoardScreen::ShowScoreFromMenu(int roundsLimit) {
  // Without a callback the button merely closes the board, and without results the seats' own
  // points are shown.
  StartRoutine(Show(nullptr, std::nullopt, kFromMenu, roundsLimit));
}

Routine SK_ShowScoreBoardScreen::Show(std::function<void(int)> callBack, std::optional<Constant::Results> roundResults,
                                      int iCurrentRound, int roundsLimit) {
  const bool isAnimated = iCurrentRound != kFromMenu;
  // Rounds count from 1, so with a limit of 5 the game is over at round 5. The menu's -1 never
  // counts as the end, even when a finished game is looked at again.
  const bool isGameOver = isAnimated && iCurrentRound >= roundsLimit;
  const bool isLive = PlayerProfile::isLiveMode();

  CleanScore();
  // A game of 3 rounds shows the first three captions and hides the rest.
  for (int round = 0; round < cards::kRoundsPerGame; ++round) Cln_Round.at(round)->SetActive(round < roundsLimit);
  // The order matters from here: the results must be in the seats before CheckGameWinner adds them
  // up, and CountFinishedGame reads the rank that CheckGameWinner sets.
  if (isLive && roundResults) TakeResults(*roundResults);
  CheckGameWinner();
  if (isGameOver) CountFinishedGame(roundsLimit);
  _CallBack = std::move(callBack);
  // The buttons stay hidden until ShowButtons, so nobody can leave the board while the points are
  // still appearing.
  for (const Ref<Object>& button : {m_NextRoundButton, m_LobbyButton, m_NewGameButton}) button->SetActive(false);

  co_await NextFrame();
  ShowPlayers();
  if (isAnimated) {
    co_await Seconds(0.5f);
    PlaySoundFX(GameManager::RoundFinishedSound);
  }
  co_await ShowRoundPoints(roundsLimit, isAnimated && !isLive);
  if (isAnimated) co_await Seconds(0.5f);
  co_await ShowTotals(isGameOver, isAnimated && !isLive);
  if (isAnimated) co_await Seconds(0.5f);

  ShowButtons(iCurrentRound, roundsLimit);
  // Only live play moves on by itself; offline the board waits for a tap.
  if (isLive && isAnimated) startTimerInterval(kLiveSeconds, iCurrentRound, roundsLimit);
  PublishRoundEnd(iCurrentRound);
}

void SK_ShowScoreBoardScreen::CleanScore() {
  for (const Column& column : listClnPlayer) {
    for (const Ref<Label>& points : column.lbl_Round_Point) points->SetText("");
    column.lbl_Total_Point->SetText("");
  }
}

// Turns the table around: a row of the results is a round with one entry per seat, while a seat
// keeps its own points round by round. Rows {3.1, -4, 2, 1} and {2, 5, 1, 3} give seat 0 the list
// {3.1, 2}. A row too short for a seat adds nothing to that seat's list.
void SK_ShowScoreBoardScreen::TakeResults(const Constant::Results& results) {
  for (std::size_t seat = 0; seat < cards::kSeats; ++seat) {
    std::vector<float>& points = sk_InGameManager->arrayPlayer.at(seat)->listRoundResult;
    points.clear();
    for (const std::vector<double>& row : results) {
      if (seat < row.size()) points.push_back(static_cast<float>(row[seat]));
    }
  }
}

std::vector<Ref<SK_Player>> SK_ShowScoreBoardScreen::CheckGameWinner() {
  const std::vector<Ref<SK_Player>>& seats = sk_InGameManager->arrayPlayer;
  std::vector<float> totals;
  for (const Ref<SK_Player>& seat : seats) totals.push_back(seat->GetTotalPoints());

  const std::vector<Ref<SK_Player>> ranked = cards::Pick(seats, cards::Ranking(totals));
  // Places are handed out by position in the ranking, so seats with equal totals still get
  // different ranks.
  for (int rank = 1; const Ref<SK_Player>& seat : ranked) seat->iCurrentPosition = rank++;
  PlayerProfile::SetCurrentPosition(seats.front()->iCurrentPosition);
  return ranked;
}

void SK_ShowScoreBoardScreen::CountFinishedGame(int roundsLimit) const {
  // A spectator's seat is someone else's, and a player who returns during the last round sees this board early.
  const Ref<SK_Player> me = sk_InGameManager->LocalSeat();
  // With a limit of 5, a player who comes back during round 5 has only 4 results, so the game is
  // not counted yet.
  if (sk_InGameManager->IsSpectator() || std::ssize(me->listRoundResult) < roundsLimit) return;
  PlayerProfile::SetTotalGames(PlayerProfile::totalGames() + 1);
  if (me->iCurrentPosition == 1) PlayerProfile::SetTotalGamesWin(PlayerProfile::totalGamesWin() + 1);
}

void SK_ShowScoreBoardScreen::ShowPlayers() {
  for (int k = 0; k < cards::kSeats; ++k) {
    const Ref<SK_Player> seat = sk_InGameManager->arrayPlayer.at(k);
    const Column& column = listClnPlayer.at(k);
    column.lbl_PlayerName->SetText(seat->lbl_Name->Text());
    column.PlayeriCon->SetSprite(seat->m_PlayeriCon->SpriteName());
    Util::SetObjectBySize(kAvatarSize, column.PlayeriCon);
    // A badge from an earlier showing must go, since ShowTotals drops badges only at the end of
    // the game or once a total is high enough.
    column.Rank->SetActive(false);
  }
}

// Walks round by round across the seats. With oneByOne only a seat's latest result waits 0.1 s:
// with 3 results each, rounds 1 and 2 appear at once and round 3 fills in seat by seat.
Routine SK_ShowScoreBoardScreen::ShowRoundPoints(int roundsLimit, bool oneByOne) {
  for (int round = 0; round < std::min(roundsLimit, cards::kRoundsPerGame); ++round) {
    for (int k = 0; k < cards::kSeats; ++k) {
      // This is a copy, so the bounds check below still holds for points[round] after the wait,
      // even if the seat's list changes meanwhile.
      const std::vector<float> points = sk_InGameManager->arrayPlayer.at(k)->listRoundResult;
      if (round >= std::ssize(points)) continue;
      if (oneByOne && round + 1 == std::ssize(points)) co_await Seconds(0.1f);
      ShowPoints(listClnPlayer.at(k).lbl_Round_Point.at(round), points[round]);
    }
  }
}

Routine SK_ShowScoreBoardScreen::ShowTotals(bool isGameOver, bool oneByOne) {
  const float threshold = PlayerProfile::isLiveMode() ? kEarlyRanksLive : kEarlyRanksOffline;
  // One seat at the threshold is enough to give all seats their badges. The name mentions 20, but
  // in live play the threshold is 10.
  const bool isReach20Point =
      std::ranges::any_of(sk_InGameManager->arrayPlayer,
                          [threshold](const Ref<SK_Player>& seat) { return seat->GetTotalPoints() >= threshold; });

  for (int k = 0; k < cards::kSeats; ++k) {
    if (oneByOne) co_await Seconds(0.1f);
    const Ref<SK_Player> seat = sk_InGameManager->arrayPlayer.at(k);
    const Column& column = listClnPlayer.at(k);
    // A seat without results keeps the blank total that CleanScore left, rather than showing 0.
    if (!seat->listRoundResult.empty()) {
      ShowPoints(column.lbl_Total_Point, seat->GetTotalPoints());
      const Ref<Object> total = column.lbl_Total_Point;
      // The offset is written in both cases, so a board reused after a finished game moves its
      // totals back from 20 to 0.
      total->SetPosition({isGameOver ? 20 : 0, total->Position().y});
    }
    if (isGameOver || isReach20Point) DropBadge(column.Rank, seat->iCurrentPosition);
  }
}

void SK_ShowScoreBoardScreen::ShowButtons(int iCurrentRound, int roundsLimit) {
  // The first test is needed only for the menu's -1, which is to get the "Ok" button whatever the
  // limit.
  if (iCurrentRound != kFromMenu && iCurrentRound >= roundsLimit) {
    m_NewGameButton->SetActive(true);
    CallLater(kShowAd, 4, [this] { ShowAd(); });
    return;
  }
  m_NextRoundButton->SetActive(true);
  lbl_OkButton->SetText(iCurrentRound == kFromMenu ? "Ok" : NextRoundText(iCurrentRound, roundsLimit));
}

// Needs the rank from CheckGameWinner, which Show has called by then.
void SK_ShowScoreBoardScreen::PublishRoundEnd(int iCurrentRound) const {
  const Ref<SK_Player> me = sk_InGameManager->LocalSeat();
  MessageBroker::Publish(TopicsOfRound(iCurrentRound).end, {{"rpoint", PointsText(me->getCurrentRoundPoints())},
                                                            {"pos", std::to_string(me->iCurrentPosition)}});
}

void SK_ShowScoreBoardScreen::NewGameButtonTap() {
  // The count goes up before it is published, so the message includes the new game: after 4 games
  // it says "5".
  PlayerProfile::SetGameCounts(PlayerProfile::gameCounts() + 1);
  MessageBroker::Publish(Messages::NewGameStart, "gcount", std::to_string(PlayerProfile::gameCounts()));
  Answer(kNewGame);
}

void SK_ShowScoreBoardScreen::Answer(ButtonAction action) {
  PlayTapSound();
  // The callback runs while the board is still active; the board closes only after it returns.
  if (_CallBack) _CallBack(action);
  SetActive(false);
}

void SK_ShowScoreBoardScreen::startTimerInterval(int n, int iCurrentRound, int roundsLimit) {
  StartRoutine(UpdateTimeInterval(n, 1, iCurrentRound, roundsLimit));
}

// Counts down on the button that ShowButtons has revealed, for example "Round 3 of 5(7)", and at
// the end acts as a tap on it. The caption is kept apart from the number because every step
// rewrites the whole text.
Routine SK_ShowScoreBoardScreen::UpdateTimeInterval(int n, float delay, int iCurrentRound, int roundsLimit) {
  const bool goesOn = iCurrentRound < roundsLimit;
  const Ref<Label> label = goesOn ? lbl_OkButton : m_NewGameButton->GetInChildren<Label>();
  const std::string caption = goesOn ? NextRoundText(iCurrentRound, roundsLimit) : "New Game";
  return Countdown(
      n, delay, [label, caption](int left) { label->SetText(fmt::format("{}({})", caption, left)); },
      [this, goesOn] { goesOn ? NextRoundButtonTap() : NewGameButtonTap(); });
}

void SK_ShowScoreBoardScreen::ShowAd() {
  CancelCall(kShowAd);
  AdmobAdManager::Instance()->ShowInterstitial();
}

}  // namespace skarnel
