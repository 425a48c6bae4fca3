#pragma once

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"

// The small things that the table's layout functions share.
namespace skarnel::tablegame {

// Panel orders above the table, whose own panel holds the seats, the chips and the flying cards.
inline constexpr int kShownCardsOrder = 1;
inline constexpr int kEffectsOrder = 2;
inline constexpr int kBubbleOrder = 3;

Ref<Object> ChipTemplate(Ref<Object> parent);
Ref<Object> CardTemplate(Ref<Object> parent);
// An emoji, a gift or a heart, drawn above the chips.
Template TokenTemplate(std::string name, std::string sprite = "");

// A label whose parent is a sprite that grows and shrinks with the text, between the two sizes.
Ref<Label> MakeHuggedLabel(Ref<Sprite> backing, std::string name, const TextStyle& style, Vec2 least, Vec2 most,
                           Vec2 padding);

struct Bubble {
  // Hidden at first.
  Ref<Object> root;
  Ref<Label> text;
};
// It grows upwards from `at`. Its tail lies `tailX` to the right of that.
Bubble MakeBubble(Ref<Object> parent, std::string name, std::string labelName, Vec2 at, float tailX);

// Turns for ever while it is shown.
void Spin(Ref<Object> object, float secondsPerTurn);

}  // namespace skarnel::tablegame
