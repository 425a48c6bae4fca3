#include "screens/helpers/resize_ui_root_manual_height.h"

#include "engine/scene/screen.h"
#include "engine/shared_state.h"
#include "widgets/notch.h"

namespace skarnel {

void ResizeUIRootManualHeight::Resize() {
  if (IsNotchedScreen()) Shared<Screen>().SetManualHeight(1470);
}

// The height belongs to the scene: the window may have another size by the next one.
void ResizeUIRootManualHeight::OnDestroy() { Shared<Screen>().SetManualHeight(Screen::kDesignHeight); }

}  // namespace skarnel
