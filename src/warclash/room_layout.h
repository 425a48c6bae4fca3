#pragma once

#include "warclash/room_screen.h"
#include "widgets/theme.h"

namespace skarnel {

// The back and store buttons in the top corners, the connecting overlay under them, the store and the alert.
void MakeRoomControls(Ref<Object> root, Ref<RoomScreen> screen, const theme::Backdrop& backdrop);

// Three dots that pulse in turn, for as long as something is awaited.
Ref<Object> MakeWaitingDots(Ref<Object> parent, std::string name, Vec2 at);

}  // namespace skarnel
