#include "engine/ui/label.h"
#include "table_view.h"

namespace skarnel::test {
namespace {

std::string WithoutBreaks(std::string text) {
  std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
  return text;
}

// Never smaller than 20 units on screen, and whole, on one line or two, unless it ends in an ellipsis.
void ExpectLegible(Player& player, const std::string& where, const std::string& name) {
  player.WaitFor(where);
  player.Wait(1);
  player.Shot(fmt::format("long-name-{}-{}", where.substr(0, where.find('/')), name.size()));
  const View::Item item = player.Find(where).value();
  player.Drive().App().GetEngine().MakeCurrent();
  const Ref<Label> label = item.object->Get<Label>();
  ASSERT_TRUE(label) << where;
  const std::string printed = label->PrintedText();
  SCOPED_TRACE(where + " printed as " + printed);
  EXPECT_GE(label->LetterSize() * label->Owner()->WorldTransform().LargestScale(), 20 - 0.01f);
  if (!printed.ends_with("…")) {
    EXPECT_EQ(WithoutBreaks(printed), WithoutBreaks(name));
  }
}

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
      TrickWatcher(player).PlayUntil(13);
      ExpectLegible(player, "Column0/lbl_PlayerName", name);
    }
  }
}

}  // namespace
}  // namespace skarnel::test
