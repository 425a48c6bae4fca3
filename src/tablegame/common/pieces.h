#pragma once

#include "engine/scene/object.h"
#include "widgets/chips_script.h"

// The loose things that fly across the table.
namespace skarnel::tablegame {

// A copy of the template under `parent`, lying where `origin` is on screen.
Ref<Object> SpawnAt(const Template& make, Ref<Object> parent, Ref<Object> origin);
// Somewhere in the pot, seen from its middle.
Vec2 RandomPlaceInPot();
// A chip in the pot, lying where `origin` is on screen. The pot keeps only the newest chips that a hand can hold.
Ref<Object> SpawnInPot(const Template& make, Ref<Object> pot, Ref<Object> origin, int value);

// A card back, drawn above all chips.
Ref<Object> SpawnCard(const Template& make, Ref<Object> parent, Ref<Object> origin);
// Spins it to its parent's origin, where it vanishes.
void TossCard(Ref<Object> card, float seconds);

}  // namespace skarnel::tablegame
