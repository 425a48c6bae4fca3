#pragma once

#include <string>

#include "engine/ui/label.h"

// What gives the screens outside the games their common face. All of it comes from the "ui" atlas.
namespace skarnel {

// The night background with its four faint suits.
void MakeBackdrop(Ref<Object> parent);
// A panel with that backdrop, which hides and blocks all that lies under it. Hidden at first.
Ref<Object> MakeFullScreen(Ref<Object> parent, std::string name, int order);
// The emblem, name and motto that the splash and the connecting screen share.
void MakeTitleCard(Ref<Object> parent);
// An amount on a capsule, with its currency on the left end as the capsule's child "Icon".
Ref<Label> MakeBalance(Ref<Object> parent, const std::string& name, std::string icon, Vec2 at, float width);
void MakeMotto(Ref<Object> parent, float y);

}  // namespace skarnel
