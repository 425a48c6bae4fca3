#pragma once

#include <string>
#include <utility>

#include "engine/ui/label.h"

namespace skarnel {

// One phrase in a list of the chat panel.
class ChatItemScript final : public Component {
 public:
  Ref<Label> lbl_Lext;

  void SetChatMsg(std::string chatMsg) { lbl_Lext->SetText(std::move(chatMsg)); }
};

}  // namespace skarnel
