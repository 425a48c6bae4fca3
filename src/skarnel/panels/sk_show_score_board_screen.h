#pragma once

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "cards/scoring.h"
#include "cards/trick_rules.h"
#include "screens/menu/menu_score_board.h"
#include "skarnel/seat/sk_player.h"

namespace skarnel {

// The points of every round, the totals, the ranks, and the way on.
class SK_ShowScoreBoardScreen final : public MenuScoreBoard {
 public:
  enum ButtonAction { kNextRound, kLobby, kNewGame };
  // As the current round: the menu has opened the board, so nothing is animated and nothing follows.
  static constexpr int kFromMenu = -1;

  struct Column {
    Ref<Label> lbl_PlayerName;
    Ref<Sprite> PlayeriCon;
    Ref<Sprite> Rank;
    std::array<Ref<Label>, cards::kRoundsPerGame> lbl_Round_Point;
    Ref<Label> lbl_Total_Point;
  };

  Ref<SK_InGameManager> sk_InGameManager;
  // Column k is for entry k of the table's seat list.
  std::array<Column, cards::kSeats> listClnPlayer;
  // The caption of each round, with its stripe.
  std::array<Ref<Object>, cards::kRoundsPerGame> Cln_Round;
  Ref<Object> m_NextRoundButton;
  Ref<Object> m_LobbyButton;
  Ref<Object> m_NewGameButton;
  Ref<Label> lbl_OkButton;

  // The caller activates the object first. Live results replace the seats' own points.
  Routine Show(std::function<void(int)> callBack, std::optional<Constant::Results> roundResults, int iCurrentRound,
               int roundsLimit);
  void ShowScoreFromMenu(int roundsLimit) override;
  // Gives every seat its rank, and gives the seats from first to last.
  std::vector<Ref<SK_Player>> CheckGameWinner();

  void NextRoundButtonTap() { Answer(kNextRound); }
  void LobbyButtonTap() { Answer(kLobby); }
  void NewGameButtonTap();

 private:
  void Start() override;

  void CleanScore();
  void TakeResults(const Constant::Results& results);
  void CountFinishedGame(int roundsLimit) const;
  void ShowPlayers();
  Routine ShowRoundPoints(int roundsLimit, bool oneByOne);
  Routine ShowTotals(bool isGameOver, bool oneByOne);
  void ShowButtons(int iCurrentRound, int roundsLimit);
  void PublishRoundEnd(int iCurrentRound) const;
  void Answer(ButtonAction action);
  void startTimerInterval(int n, int iCurrentRound, int roundsLimit);
  Routine UpdateTimeInterval(int n, float delay, int iCurrentRound, int roundsLimit);
  void ShowAd();

  std::function<void(int)> _CallBack;
};

}  // namespace skarnel
