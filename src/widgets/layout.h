#pragma once

#include <string>

#include "engine/ui/anchor.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/switch.h"
#include "engine/ui/text_input.h"
#include "engine/ui/touch_area.h"
#include "widgets/theme.h"

// What the layout functions build with. Each maker takes the parent, a name and a local position, and gives the part
// that a script is most likely to need. What is made later is drawn on top, unless depths say otherwise.
namespace skarnel {

Ref<Object> MakeGroup(Ref<Object> parent, std::string name, Vec2 at = Vec2(0));
// A group that is drawn as a whole, above its surroundings by `order`.
Ref<Object> MakePanel(Ref<Object> parent, std::string name, int order, Vec2 at = Vec2(0));
// Groups whose origin follows the middle of the top or the bottom edge.
Ref<Anchor> MakeTopAnchor(Ref<Object> parent, std::string name, Vec2 offset = Vec2(0));
Ref<Anchor> MakeBottomAnchor(Ref<Object> parent, std::string name, Vec2 offset = Vec2(0));

// Fills the window, behind everything else in its panel.
Ref<Widget> MakeBackground(Ref<Object> parent, const theme::Backdrop& backdrop);
// Fills the window and takes every touch that is meant for what lies under it.
Ref<Sprite> MakeOverlay(Ref<Object> parent, Color color = theme::kDimmer);

// A size of 0 is the picture's own.
Ref<Sprite> MakeSprite(Ref<Object> parent, std::string name, std::string sprite, Vec2 at = Vec2(0), Vec2 size = Vec2(0),
                       Color color = {});
// The position is the middle of the box, whatever the alignment.
Ref<Label> MakeLabel(Ref<Object> parent, std::string name, std::string text, const TextStyle& style, Vec2 at, Vec2 box);
// A label on a dark capsule. The capsule is its parent, and is named like it with "Bg" added.
Ref<Label> MakePill(Ref<Object> parent, const std::string& name, std::string text, const TextStyle& style, Vec2 at,
                    Vec2 size);

// One gold button per screen: the way on.
enum class ButtonLook { kGold, kGreen, kRed, kDark };

// The caption is the child "Label".
Ref<Object> MakeButton(Ref<Object> parent, std::string name, std::string caption, ButtonLook look, Vec2 at, Vec2 size);
// There is no round red one.
Ref<Object> MakeRoundButton(Ref<Object> parent, std::string name, std::string icon, Vec2 at,
                            ButtonLook look = ButtonLook::kDark, float diameter = 76);
// Lets any sprite be tapped like a button, with a target of at least the least size.
Ref<Object> MakeTappable(Ref<Widget> widget);
void SetCaption(Ref<Object> button, std::string caption);

// Only the look; the row or the object that takes the tap is the caller's.
Ref<Switch> MakeSwitch(Ref<Object> parent, std::string name, Vec2 at);
Ref<TextInput> MakeInput(Ref<Object> parent, std::string name, Vec2 at, Vec2 size, std::size_t limit);
// The origin of its `content` is the middle of the view's top edge. Its bar is a sibling, just right of the view.
Ref<ScrollView> MakeScrollView(Ref<Object> parent, const std::string& name, Vec2 at, Vec2 size);

}  // namespace skarnel
