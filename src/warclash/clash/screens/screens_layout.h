#pragma once

#include "warclash/clash/screens/clash_vs_screen_script.h"
#include "warclash/clash/screens/clash_win_screen_script.h"

namespace skarnel::clash {

// Both are hidden at first, and cover the board but not the corner buttons.
Ref<ClashVsSCreenScript> MakeVsScreen(Ref<Object> parent, Ref<RoomScreen> room);
Ref<ClashWinScreenScript> MakeWinScreen(Ref<Object> parent, Ref<RoomScreen> room);

}  // namespace skarnel::clash
