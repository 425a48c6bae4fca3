#pragma once

#include "engine/scene/object.h"
#include "tablegame/layout/seat_layout.h"

namespace skarnel::tablegame {

// The table with its hostess, pot and deck, the side-show prompt and intro, and the connecting screen.
TableCentre MakeTableCentre(Ref<Object> root);

}  // namespace skarnel::tablegame
