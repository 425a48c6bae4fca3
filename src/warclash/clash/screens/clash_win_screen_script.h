#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "warclash/clash/clash_constant.h"
#include "warclash/room_screen.h"

namespace skarnel::clash {

// The end of a match: both players side by side, with what each has won or lost. It closes by itself.
class ClashWinScreenScript final : public Component {
 public:
  static constexpr int kAvatarSize = 106;

  struct Side {
    Ref<Object> panel;
    Ref<Object> Rabbin;  // The winner's badge.
    Ref<Sprite> PlayerIcon;
    Ref<Label> lbl_Name;
    Ref<Label> lbl_Chip;
    Ref<Sprite> RewardBg;
    Ref<Label> lbl_RewardPoint;
    Ref<Label> lbl_ScorePoint;
  };

  Ref<RoomScreen> room;
  Side m_You;
  Side m_Opponent;
  Ref<Object> ContinueButton;
  Ref<Object> ExitToLobbyButton;
  Ref<Label> lbl_Timer;
  Ref<Object> m_Animation;

  // The score and the chips are the local player's: negative for a loss.
  void ShowWinScreen(int iScore, int iPoints, const ClashConstant::Player& you, const ClashConstant::Player& opponent,
                     const std::string& pSroce, const std::string& oScore);
  void startTimerInterval(int seconds);
  // From the button it waits for the next match; otherwise it closes at once.
  void ContinueButtonTap(bool isFromButton);
  void ExitToLobbyButtonTap();

 private:
  void Start() override;
  Routine UpdateTimeInterval(int count, float delay);
  Routine UpdateWaitingText(float delay);
  void ShowButtons(bool shown);

  RoutineHandle m_countdown;
};

}  // namespace skarnel::clash
