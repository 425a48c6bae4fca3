#pragma once

#include <functional>

#include "engine/ui/arrangement.h"
#include "engine/ui/sprite.h"

namespace skarnel {

// Slides up with the catalogue's emoji, and tells its opener the number of the one that is tapped.
class EmojiScreenScript final : public Component {
 public:
  Ref<Sprite> spr_StoreBG;
  Ref<Object> m_CloseButton;
  Template prfb_EmojiItem;
  Ref<Grid> m_Grid;

  std::function<void(int number)> _CallBack;

  // Activate the panel first. It stays active when it has slid out again.
  void InAnimation();
  void OutAnimation();
  void CloseButtonOnTap();
  bool IsInView() const { return IsActiveInHierarchy() && m_CloseButton->IsActive(); }

 private:
  void Start() override;
  void DisplayGoldItems();
  void EmojiOnTap(Ref<Object> cell);
};

// Inactive at first. The parent must sit on the origin.
Ref<EmojiScreenScript> MakeEmojiPanel(Ref<Object> parent);

}  // namespace skarnel
