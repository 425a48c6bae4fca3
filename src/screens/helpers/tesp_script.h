#pragma once

#include <string>

#include "engine/ui/widget.h"

namespace skarnel {

// Runs a dot clockwise just inside a widget's border, a lap a second.
class TespScript final : public Component {
 public:
  Ref<Widget> _UIWidget;
  // The dot, among the widget's children.
  std::string strAnimName = "fx_ClashWinAnim";

 private:
  void Start() override { StartRoutine(PlayDotAnimation(_UIWidget)); }
  Routine PlayDotAnimation(Ref<Widget> widget);
};

}  // namespace skarnel
