#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/arrangement.h"
#include "engine/ui/text_input.h"
#include "screens/profile/avatar_nick_name_item_script.h"

namespace skarnel {

// The screen on which a new player takes a name and an avatar. Only a valid name closes it.
class AvatarNickNameScript final : public Component {
 public:
  Ref<TextInput> m_PlayerInput;
  Ref<Label> lbl_AlertMsg;
  Ref<Grid> m_Grid;
  Ref<Object> m_CloseButton;
  Template prfb_AvatarItem;
  std::function<void(bool)> _CallBAck;

  static std::string RandomNickname();
  void DisplayAvatars();
  void CloseButtonOnTap();
  void OnTapCallBack(Ref<Object> go);

 private:
  void Start() override;
  Routine ShowMessage(std::string message);

  std::vector<Ref<AvatarNickNameItemScript>> listAvatars;
  // What the screen proposed.
  std::string strRandomNickname;
  int iAvatarIndex = 0;
  Ref<Object> selectedObjectc;
};

}  // namespace skarnel
