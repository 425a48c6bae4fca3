#pragma once

#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "warclash/room_screen.h"
#include "widgets/audible_script.h"

namespace skarnel::clash {

// The screen that searches for an opponent and presents him. The local player is blue, the opponent red.
class ClashVsSCreenScript final : public AudibleScript {
 public:
  static constexpr int kAvatarSize = 190;

  Ref<RoomScreen> room;
  Ref<Sprite> BluePlayerIcon;
  Ref<Label> lbl_BlueName;
  Ref<Label> lbl_BluePot;
  Ref<Sprite> RedPlayerIcon;
  Ref<Label> lbl_RedName;
  Ref<Label> lbl_RedPot;
  Ref<Object> m_SearchContainer;
  Ref<Object> m_RedPlayerContainer;
  Ref<Sprite> spr_SearchPlayerIcon;
  Ref<Object> VsBlueBg;
  Ref<Object> VsRedBg;
  Ref<Object> VsTextBg;
  Ref<Object> CancelButton;
  Ref<Object> m_OverLay;
  std::vector<Ref<Object>> arrDots;

  // Slides in, unless it is already showing.
  void Show();
  void ShowScreenWithBluePlayer(const std::string& name, int chips, int avatarIndex);
  void UpdateSearchInfo(const std::string& name, int chips, int avatarIndex);
  // Slides out. From the button, it then leaves the room.
  void CancelButtonOnTap(bool isFromButton);
  void startSearch();

 private:
  void Start() override;
  void OnEnable() override;

  Routine PlayInAnimation();
  void Reset();
  void InAnimation();
  Routine OutAnimation(bool leavesRoom);
  Routine UpdateTimeInterval(int lit);
  Routine UpdateSearchPlayerIcon();

  int m_avatarCount = 0;
  RoutineHandle m_dots;
  RoutineHandle m_faces;
  RoutineHandle m_closingForMatch;
};

}  // namespace skarnel::clash
