#pragma once

#include "foundation/alert/alert_popup_script.h"
#include "widgets/layout.h"

namespace skarnel {

struct Popup {
  // Hidden at first. The pop-up's script goes here.
  Ref<Object> root;
  Ref<Sprite> overlay;
  // The content goes here.
  Ref<Sprite> frame;
};

// A dimmed window with a frame in its middle.
Popup MakePopup(Ref<Object> parent, std::string name, int order, Vec2 size, const std::string& title = "");
// A frame alone, which pops in each time it is shown: one page of a pop-up that has several.
Ref<Sprite> MakeFrame(Ref<Object> parent, std::string name, Vec2 size, const std::string& title = "",
                      Vec2 at = Vec2(0));
// On the frame's top right corner.
Ref<Object> MakeCloseButton(Ref<Sprite> frame, std::string name = "CloseButton");

// Each scene has one, above its other pop-ups.
Ref<AlertPopupScript> MakeAlertPopup(Ref<Object> parent);

}  // namespace skarnel
