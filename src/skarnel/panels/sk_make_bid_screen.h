#pragma once

#include <array>
#include <functional>

#include "cards/scoring.h"
#include "skarnel/seat/sk_player.h"

namespace skarnel {

// Where the local player chooses a bid. While it is open, his hand lies in its layer.
class SK_MakeBidScreen final : public Component {
 public:
  Ref<SK_Player> sk_Me_Player;
  Ref<Label> lbl_BitMSG;
  // For the bids 1 to 8.
  std::array<Ref<Sprite>, cards::kMaxBid> m_Button;
  Ref<Object> m_HintButton;
  Ref<Object> m_OkButton;
  Ref<Label> lbl_OkButton;

  int iBidValue = 1;

  // Chooses 1 and, in live play, starts the countdown. The caller activates the object first.
  void Show();
  // Show, and where the bid goes.
  void SetCallBack(std::function<void(int)> callBack);
  // Closes it without a bid.
  void Hide();

  void ButtonNumberTap(int number);
  void HintButtonTap();
  void OkButtonTap();

 private:
  void Start() override;

  void Default();
  void Choose(int number);
  void ReturnHand();
  void startTimerInterval(int n);
  Routine UpdateTimeInterval(int n, float delay);

  std::function<void(int)> _CallBack;
  RoutineHandle m_countdown;
};

}  // namespace skarnel
