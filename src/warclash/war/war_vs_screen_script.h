#pragma once

#include <functional>
#include <string>

#include "engine/ui/label.h"
#include "warclash/room_screen.h"
#include "warclash/war/war_constant.h"
#include "warclash/war/war_win_screen_script.h"
#include "widgets/audible_script.h"

namespace skarnel::war {

// Opens each match and lets the player choose a side, or draws one for him. It starts over each time it is shown.
// The server learns of the choice only through the bets.
class WarVsSCreenScript final : public AudibleScript {
 public:
  Ref<RoomScreen> room;
  std::string VsSoundEffect;
  Ref<Object> VsBlueBg;  // The black side's panel.
  Ref<Object> VsTextBg;
  Ref<Object> VsRedBg;
  Ref<Object> ChooseContainer;
  Ref<Object> timer;
  Ref<Label> timerLabel;
  Ref<Object> OkButton;
  Ref<Object> RedPlayerSelectButton;
  Ref<Object> BlackPlayerSelectButton;
  Ref<Object> RedSelected;
  Ref<Object> BlackSelected;
  Ref<Object> CancelButton;
  Ref<Object> m_OverLay;
  Ref<Object> m_Animation;
  Ref<WarWinScreenScript> warWinScreenScript;
  float fTime = 0.5f;
  // Takes the side when the screen closes by itself.
  std::function<void(WarConstant::PLAYER_TYPE)> _Callback;

 private:
  void Start() override;
  void OnEnable() override;

  // The course of the screen, in order.
  void ClearChoice();
  Routine PlayInAnimation();
  void InAnimation();
  void ShowChoose();
  void startTimerInterval(int n);
  void CloseChoice();
  Routine OutAnimation();
  void Reset();

  void RedPlayerSelectButtonOnTap() { Choose(WarConstant::RED); }
  void BlackPlayerSelectButtonOnTap() { Choose(WarConstant::BLACK); }
  void OkButtonOnTap();
  void CancelButtonOnTap() { room->LeaveRoom(); }

  void Choose(WarConstant::PLAYER_TYPE side);
  void SetSide(WarConstant::PLAYER_TYPE side);
  void SetSelectable(bool selectable);
  void MovePanels(Vec2 black, Vec2 red, float seconds);
  void StackPanels();
  Routine UpdateLoadingText(float delay);

  WarConstant::PLAYER_TYPE PlayeType = WarConstant::NONE;
  RoutineHandle m_countdown;
};

}  // namespace skarnel::war
