#pragma once

#include <cstddef>
#include <functional>
#include <vector>

#include "engine/scene/object.h"

namespace skarnel {

// Covers the game and takes all input until one of its buttons is pressed. The back key presses the last one, which is
// the way out. It is shown once, and destroyed when it closes.
class SystemPopup final : public Component {
 public:
  std::vector<Ref<Object>> buttons;

  void Show(std::function<void(std::size_t button)> onChoice);
  void Close();

 private:
  void Choose(std::size_t button);

  std::function<void(std::size_t)> m_onChoice;
};

}  // namespace skarnel
