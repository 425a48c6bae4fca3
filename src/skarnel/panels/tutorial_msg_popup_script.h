#pragma once

#include <functional>

#include "engine/ui/label.h"

namespace skarnel {

// Shows the tutorial's messages, one after another, whenever the game asks for the next.
class TutorialMsgPopupScript final : public Component {
 public:
  static Ref<TutorialMsgPopupScript> Instance();

  Ref<Object> m_TutorialPopup;
  Ref<Label> lbl_TutorialMsg;
  Ref<Object> m_NextButton;

  // Where a message shows, so that it hides nothing that it talks about: `overTable`, or `aboveBidScreen` while the
  // bid screen is up.
  Ref<Object> m_BidScreen;
  Vec2 overTable;
  Vec2 aboveBidScreen;

  bool isOpen = false;

  void ShowTutorialPopup(bool isAutoClose, bool isNextButtonActive, std::function<void(bool)> callback = {});
  void NextButtonOnTap();
  // Closes the message without its callback.
  void Hide();

 private:
  void Awake() override;
  void Start() override;

  std::function<void(bool)> _Skarnel;
  std::size_t iTutorialMsgIndex = 0;
};

}  // namespace skarnel
