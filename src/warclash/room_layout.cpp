/*
 * Builds what the game rooms have in common around their boards: the overlay shown while
 * connecting, the corner buttons, the store and the alert. MakeRoomControls stores each part in
 * the RoomScreen, whose Start and key handling use them without checking for null, so it has to
 * run before those.
 */
#include "warclash/room_layout.h"

#include "engine/ui/tween.h"
#include "screens/helpers/connecting_animation.h"
#include "screens/store/store_layout.h"
#include "widgets/layout.h"
#include "widgets/popup_layout.h"

namespace skarnel {
namespace {

constexpr Vec2 kCorner{300, -64};

Ref<Object> MakeConnectingScreen(Ref<Object> root, const theme::Backdrop& backdrop) {
  // One below the corner buttons, so the player can still go back while the room is connecting.
  const Ref<Object> screen = MakePanel(root, "ConnectingScreen", theme::kHudOrder - 1);
  MakeBackground(screen, backdrop)->Owner()->Add<TouchArea>();
  MakeLabel(screen, "lbl_Connecting", "Connecting...", theme::Title(48), {0, 30}, {600, 70});
  MakeConnectingAnimation(screen, {0, -60});
  return screen;
}

}  // namespace

void MakeRoomControls(Ref<Object> root, Ref<RoomScreen> screen, const theme::Backdrop& backdrop) {
  screen->m_ConnectingScreen = MakeConnectingScreen(root, backdrop);

  const Ref<Object> hud = MakePanel(root, "Hud", theme::kHudOrder);
  // The anchor holds the horizontal place and the button the vertical one. On a notched screen
  // RoomScreen sets the anchor's height to -70, which adds to the button's -64.
  screen->_TopLeft = MakeTopAnchor(hud, "TopLeft", {-kCorner.x, 0});
  screen->_TopRight = MakeTopAnchor(hud, "TopRight", {kCorner.x, 0});
  screen->m_BackButton = MakeRoundButton(screen->_TopLeft, "BackButton", "icon_back", {0, kCorner.y});
  screen->m_StoreButton = MakeRoundButton(screen->_TopRight, "StoreButton", "icon_chip", {0, kCorner.y});

  screen->storeScript = MakeStoreScreen(root);
  screen->alertPopupScript = MakeAlertPopup(root);
}

Ref<Object> MakeWaitingDots(Ref<Object> parent, std::string name, Vec2 at) {
  const Ref<Object> dots = MakeGroup(parent, std::move(name), at);
  for (const float i : {0.0f, 1.0f, 2.0f}) {
    const Ref<Object> dot = MakeSprite(dots, "Dot", "circle", {(i - 1) * 34, 0}, Vec2(18), theme::kIvory);
    dot->SetAlpha(0.25f);
    // The dots start 0, 0.15 and 0.3 seconds late, which turns one shared pulse into a wave.
    Tween::Alpha(dot, 1, 0.45f).Delayed(i * 0.15f).Repeated(Tweener::Style::kPingPong);
  }
  return dots;
}

}  // namespace skarnel
