/*
 * Takes a player with a very wide name, then one with a Devanagari and emoji name, through the
 * home bar, profile, seat and score board at three screen sizes, and checks the name's label at
 * each stop.
 */
#include "player/legible.h"
#include "table_view.h"

namespace skarnel::test {
namespace {

TEST(LongName, StaysLegibleOnTheHomeBarProfileSeatAndScoreBoard) {
  for (const std::string& name : {std::string(16, 'W'), std::string("अर्जुन कुमार 🦊")}) {
    for (const PixelSize size : {PixelSize{720, 1280}, PixelSize{540, 960}, PixelSize{1125, 2436}}) {
      SCOPED_TRACE(::testing::Message() << name << " at " << size.width << "x" << size.height);
      Player player({.size = size});
      player.ReachHome(name);
      ExpectLegible(player, "HUD_Top/PlayerName", name);
      player.Tap("HUD_Top/Avatar");
      ExpectLegible(player, "ProfileScreen/lbl_PlayerName", name);
      player.Back();
      player.Tap("Play Now");
      ExpectLegible(player, "Seat0/lbl_Name", name);
      player.Tap("Button_2");
      player.Tap("BidScreen/OkButton");
      // The board's name column is checked only after all 13 tricks of the round.
      TrickWatcher(player).PlayUntil(13);
      ExpectLegible(player, "Column0/lbl_PlayerName", name);
    }
  }
}

}  // namespace
}  // namespace skarnel::test
