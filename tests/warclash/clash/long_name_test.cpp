/*
 * Plays a full match with a long name on both sides, at three screen sizes, and checks that it
 * stays readable at the seats and on the result cards.
 */
#include "duel.h"
#include "player/legible.h"

namespace skarnel::test {
namespace {

TEST(ClashLongName, StaysLegibleOnTheNamePlatesAndTheResultCards) {
  const std::string name(16, 'W');
  for (const PixelSize size : {PixelSize{720, 1280}, PixelSize{540, 960}, PixelSize{1125, 2436}}) {
    SCOPED_TRACE(::testing::Message() << size.width << "x" << size.height);
    Duel duel(name, size);
    duel.RivalJoins(name);
    ExpectLegible(duel.player, "PlayerSeat/lbl_PlayerName", name);
    ExpectLegible(duel.player, "OpponentSeat/lbl_PlayerName", name);
    // The result cards appear after all six slots are filled on both sides.
    for (int turn = 0; turn < 6; ++turn) {
      duel.WaitForHand();
      duel.RivalPlaces(0, turn);
      duel.Drop(0, Duel::Slot(turn));
    }
    ExpectLegible(duel.player, "You/lbl_Name", name);
    ExpectLegible(duel.player, "Opponent/lbl_Name", name);
  }
}

}  // namespace
}  // namespace skarnel::test
