#pragma once

#include <functional>
#include <vector>

#include "engine/ui/arrangement.h"
#include "screens/profile/avatar_item_script.h"

namespace skarnel {

// The avatar picker. A tap takes effect at once, and closing tells the server.
class AvatarScreenScript final : public Component {
 public:
  static constexpr float kCellSide = 173;

  Ref<Grid> m_Grid;
  Ref<Object> m_CloseButton;
  Template prfb_AvatarItem;
  std::function<void(bool)> _CallBAck;

  void DisplayAvatars();
  void OnTapCallBack(Ref<Object> go);
  void CloseButtonOnTap();

 private:
  void Start() override;

  std::vector<Ref<AvatarItemScript>> listAvatars;
};

}  // namespace skarnel
