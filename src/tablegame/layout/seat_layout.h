#pragma once

#include "engine/scene/object.h"
#include "tablegame/dealer/dealer_entity.h"
#include "tablegame/seats/player_entity.h"
#include "tablegame/seats/player_opponent_entity.h"

namespace skarnel::tablegame {

// What a seat reaches beyond itself.
struct TableCentre {
  Ref<DealerEntity> dealer;
  Ref<Object> chipPoint;
  Ref<Object> packPoint;
};

// Without the action bar and the table-info button, which belong to the edges of the screen.
Ref<PlayerEntity> MakeOwnSeat(Ref<Object> parent, const TableCentre& centre);
// Display seats 1 to 4.
Ref<PlayerOpponentEntity> MakeOpponentSeat(Ref<Object> parent, int displaySeat, const TableCentre& centre);

}  // namespace skarnel::tablegame
