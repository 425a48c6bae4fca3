/*
 * Builds the Clash scene under the given root. The screen is made first because the board and the
 * overlays are handed it, and its baseView has to be set before the versus and win screens can be
 * attached to it.
 */
#include "warclash/clash/clash_scene_layout.h"

#include "warclash/clash/board/board_layout.h"
#include "warclash/clash/clash_war_screen.h"
#include "warclash/clash/screens/screens_layout.h"
#include "warclash/room_layout.h"
#include "widgets/layout.h"

namespace skarnel::clash {

void MakeClashScene(Ref<Object> root) {
  MakeBackground(root, theme::kRoyal);
  const Ref<ClashWarScreen> screen = MakeGroup(root, "ClashWarScreen")->Add<ClashWarScreen>();
  MakeBoard(root, screen);
  screen->baseView->clashVsSCreenScript = MakeVsScreen(root, screen);
  screen->baseView->clashWinScreenScript = MakeWinScreen(root, screen);
  MakeRoomControls(root, screen, theme::kRoyal);
}

}  // namespace skarnel::clash
