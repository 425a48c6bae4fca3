/*
 * Joins taps and the back key into one answer: the index of a button, passed on once the pop-up
 * has closed.
 */
#include "widgets/services/system_popup.h"

#include <utility>

#include "engine/scene/input.h"
#include "engine/shared_state.h"
#include "engine/ui/touch_area.h"

namespace skarnel {

void SystemPopup::Show(std::function<void(std::size_t)> onChoice) {
  m_onChoice = std::move(onChoice);
  for (std::size_t index = 0; index < buttons.size(); ++index) {
    BindTap(buttons[index], this, [this, index] { Choose(index); });
  }
  Shared<Input>().CaptureBack(this, [this] {
    // Without buttons the back key is still held, but does nothing; the subtraction would wrap
    // below zero.
    if (!buttons.empty()) Choose(buttons.size() - 1);
  });
  SetActive(true);
}

void SystemPopup::Close() {
  SetActive(false);
  Owner()->Destroy();
}

void SystemPopup::Choose(std::size_t button) {
  Close();
  if (m_onChoice) m_onChoice(button);
}

}  // namespace skarnel
