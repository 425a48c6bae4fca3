/*
 * Builds the common pieces of a screen out of objects and components. The makers rest on one
 * another: a group gives a named place, sprites and labels are groups with a component, and
 * buttons, switches, inputs and scroll views are put together from those. Most of them return the
 * component that callers go on to use, and its owner is the object to move or hide. Sizes of inner
 * parts are worked out from the outer size, so a caller gives only that.
 */
#include "widgets/layout.h"

#include <limits>

#include "engine/ui/texture.h"

namespace skarnel {
namespace {

// The name becomes the end of a sprite's name, as in "button_gold" or "button_round_gold", so a
// new look needs sprites of both kinds.
const char* NameOf(ButtonLook look) {
  switch (look) {
    case ButtonLook::kGold: return "gold";
    case ButtonLook::kGreen: return "green";
    case ButtonLook::kRed: return "red";
    case ButtonLook::kDark: break;
  }
  return "dark";
}

Color InkOn(ButtonLook look) { return look == ButtonLook::kGold ? theme::kOnGold : theme::kIvory; }

}  // namespace

Ref<Object> MakeGroup(Ref<Object> parent, std::string name, Vec2 at) {
  return Object::Create(std::move(name), parent, at);
}

Ref<Object> MakePanel(Ref<Object> parent, std::string name, int order, Vec2 at) {
  return MakeGroup(parent, std::move(name), at)->Add<Panel>(order);
}

Ref<Anchor> MakeTopAnchor(Ref<Object> parent, std::string name, Vec2 offset) {
  return MakeGroup(parent, std::move(name))->Add<Anchor>(Anchor::Edge::kTop, offset);
}

Ref<Anchor> MakeBottomAnchor(Ref<Object> parent, std::string name, Vec2 offset) {
  return MakeGroup(parent, std::move(name))->Add<Anchor>(Anchor::Edge::kBottom, offset);
}

Ref<Widget> MakeBackground(Ref<Object> parent, const theme::Backdrop& backdrop) {
  const Ref<Texture> background = MakeGroup(parent, "Background")->Add<Texture>(Vec2(0));
  background->SetPicture(RadialGradient(backdrop.inner, backdrop.outer, {0.5f, 0.44f}));
  // The lowest depth there is, so that no other widget can be placed behind the background by its
  // depth.
  background->SetDepth(std::numeric_limits<int>::min());
  background->Owner()->Add<Stretch>();
  return background;
}

Ref<Sprite> MakeOverlay(Ref<Object> parent, Color color) {
  const Ref<Sprite> overlay = MakeSprite(parent, "Overlay", "white", Vec2(0), Vec2(0), color);
  overlay->Owner()->Add<Stretch>();
  // The touch area makes the overlay a target for the pointer and not just a tint.
  overlay->Owner()->Add<TouchArea>();
  return overlay;
}

Ref<Sprite> MakeSprite(Ref<Object> parent, std::string name, std::string sprite, Vec2 at, Vec2 size, Color color) {
  const Ref<Sprite> made = MakeGroup(parent, std::move(name), at)->Add<Sprite>(std::move(sprite), size);
  made->SetColor(color);
  return made;
}

Ref<Label> MakeLabel(Ref<Object> parent, std::string name, std::string text, const TextStyle& style, Vec2 at,
                     Vec2 box) {
  return MakeGroup(parent, std::move(name), at)->Add<Label>(std::move(text), style, box);
}

Ref<Label> MakePill(Ref<Object> parent, const std::string& name, std::string text, const TextStyle& style, Vec2 at,
                    Vec2 size) {
  const Ref<Sprite> capsule = MakeSprite(parent, name + "Bg", "pill", at, size, theme::kPill);
  // The label is returned, not the capsule, so moving the whole pill means moving the label's
  // parent. The text box is narrower by half the height: a pill of 200 by 40 leaves 180, which
  // keeps 10 free at each rounded end.
  return MakeLabel(capsule, name, std::move(text), style, Vec2(0), size - Vec2(size.y / 2, 0));
}

Ref<Object> MakeButton(Ref<Object> parent, std::string name, std::string caption, ButtonLook look, Vec2 at, Vec2 size) {
  const Ref<Object> button =
      MakeTappable(MakeSprite(parent, std::move(name), std::string("button_") + NameOf(look), at, size));
  // The caption sits above the lip that the sprite has along its bottom.
  const TextStyle style = theme::Heavy(std::clamp(size.y * 0.38f, 24.0f, 42.0f), InkOn(look));
  // The letter size follows the height within limits: 80 gives 30.4, 50 gives 24 instead of 19,
  // and 120 gives 42 instead of 45.6.
  MakeLabel(button, "Label", std::move(caption), style, {0, 2}, size - Vec2(28, 8));
  return button;
}

Ref<Object> MakeRoundButton(Ref<Object> parent, std::string name, std::string icon, Vec2 at, ButtonLook look,
                            float diameter) {
  const Ref<Object> button = MakeTappable(
      MakeSprite(parent, std::move(name), std::string("button_round_") + NameOf(look), at, Vec2(diameter)));
  // Rounded to a whole size: a diameter of 72 gives 40 and not 40.32.
  MakeSprite(button, "Icon", std::move(icon), {0, 1}, Vec2(std::round(diameter * 0.56f)), InkOn(look));
  return button;
}

Ref<Object> MakeTappable(Ref<Widget> widget) {
  const Ref<Button> button = widget->Owner()->Add<Button>();
  const Rect own = widget->LocalRect();
  // The union only ever enlarges: a wide, low widget gains height but keeps its width, and the
  // picture itself stays the same size.
  const Rect target = own.Union(Rect::Centred(own.Centre(), Vec2(theme::kLeastTouch)));
  if (target != own) button->SetRect(target);
  return button;
}

void SetCaption(Ref<Object> button, std::string caption) {
  // The button must have a label beneath it, as those from MakeButton do; a round button carries
  // only an icon.
  button->GetInChildren<Label>()->SetText(std::move(caption));
}

Ref<Switch> MakeSwitch(Ref<Object> parent, std::string name, Vec2 at) {
  const Ref<Sprite> track = MakeSprite(parent, std::move(name), "switch_off", at);
  const Ref<Switch> made = track->Owner()->Add<Switch>();
  made->track = track;
  made->knob = MakeSprite(track, "Knob", "switch_knob");
  made->onSprite = "switch_on";
  made->offSprite = "switch_off";
  made->travel = 27;
  // This comes last because the switch gets its track, knob and sprites only in the lines above.
  made->SetOn(false);
  return made;
}

Ref<TextInput> MakeInput(Ref<Object> parent, std::string name, Vec2 at, Vec2 size, std::size_t limit) {
  const Ref<Object> field = MakeSprite(parent, std::move(name), "input_field", at, size);
  field->Add<TouchArea>();
  const Ref<Label> text =
      MakeLabel(field, "Text", "", theme::Aligned(Align::kLeft, theme::Body(32)), Vec2(0), size - Vec2(48, 8));
  // The caret is a child of the text, so its position is counted in the label's own space.
  const Ref<Object> caret = MakeSprite(text, "Caret", "white", Vec2(0), {3, 38}, theme::kGold);
  const Ref<TextInput> input = field->Add<TextInput>();
  input->label = text;
  input->caret = caret;
  input->placeholderColor = theme::kMuted.WithAlpha(0.7f);
  input->limit = limit;
  return input;
}

Ref<ScrollView> MakeScrollView(Ref<Object> parent, const std::string& name, Vec2 at, Vec2 size) {
  const Ref<Object> view = MakeGroup(parent, name, at);
  view->Add<Panel>()->SetClip(Rect::Centred(Vec2(0), size));
  view->Add<TouchArea>(size);
  const Ref<ScrollView> scroll = view->Add<ScrollView>();
  // The content's origin lies on the top edge of the view, at 200 for a height of 400, so rows are
  // laid out downwards from 0 with negative heights.
  scroll->content = MakeGroup(view, "Content", {0, size.y / 2});
  // The bar belongs to the parent and not to the view, whose clip would cut it off: at 8 wide and
  // centred 10 past the right edge, it lies wholly outside.
  scroll->barTrack = MakeSprite(parent, name + "Bar", "pill", at + Vec2(size.x / 2 + 10, 0), {8, size.y}, theme::kRow);
  // The bar starts out invisible, with a thumb as long as the track.
  scroll->barTrack->Owner()->SetAlpha(0);
  scroll->barThumb = MakeSprite(scroll->barTrack, "Thumb", "pill", Vec2(0), {8, size.y}, theme::kMuted.WithAlpha(0.6f));
  return scroll;
}

}  // namespace skarnel
