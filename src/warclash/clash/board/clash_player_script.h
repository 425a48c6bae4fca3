#pragma once

#include <string>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/tween.h"
#include "widgets/turn_ring.h"

namespace skarnel::clash {

// One player's seat: face, name, chips, running score, turn timer and prize tag.
class ClashPlayerScript final : public Component {
 public:
  Ref<Sprite> PlayerIcon;
  Ref<Label> lbl_PlayerName;
  Ref<Label> lbl_PlayerPot;
  Ref<Label> lbl_Prize;
  Ref<Label> lbl_Score;
  Ref<TurnRing> Timerbg;
  Ref<TweenRotation> m_TimerTweenRotation;
  bool isYou = false;
  // Over all matches since the scene was loaded.
  int iScore = 0;

  void SetName(const std::string& name) { lbl_PlayerName->SetText(name); }
  void SetAvatar(int number);
  void SetPot(const std::string& text) { lbl_PlayerPot->SetText(text); }
  void SetScore(const std::string& text) { lbl_Score->SetText(text); }
  void UpdateScore(int delta);

  // Only a gain is shown. The tag floats towards the board, and stays until it is hidden.
  void SetPrise(int prize, bool isOwnSeat);
  void HidePrise();

  void startTimer(float seconds);
  void stopTimer();
  void TimerOut() { stopTimer(); }
  bool timerActive() const { return Timerbg->timerActive; }
  // 0 outside a turn.
  float SecondsLeft() const { return Timerbg->fMaxTimerToChaal - Timerbg->fTimer; }

 private:
  void Awake() override { initTimer(); }
  void initTimer();
};

}  // namespace skarnel::clash
