#pragma once

#include "warclash/clash/clash_war_screen.h"

namespace skarnel::clash {

// The seats and the playing area. Fills the screen's `baseView` and its two seat anchors.
void MakeBoard(Ref<Object> root, Ref<ClashWarScreen> screen);

}  // namespace skarnel::clash
