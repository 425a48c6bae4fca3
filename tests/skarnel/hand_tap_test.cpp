#include <nlohmann/json.hpp>

#include "app/driver/commands.h"
#include "engine/scene/screen.h"
#include "engine/ui/pointer_router.h"
#include "table_view.h"

namespace skarnel::test {
namespace {

using nlohmann::json;

struct Offer {
  std::string name;
  int x = 0;
  int y = 0;
};

// What a bug report would copy: the whole pixels that `look` prints.
std::vector<Offer> OfferedInLook(Driver& driver) {
  std::vector<Offer> offered;
  const json view = json::parse(Execute(driver, "look"));
  for (const json& item : view["items"]) {
    const std::string name = item["name"];
    if (name.find(" : ") == 1 && item.contains("tap")) offered.push_back({name, item["tap"][0], item["tap"][1]});
  }
  return offered;
}

std::string HitAt(Player& player, const Offer& offer) {
  player.Drive().App().GetEngine().MakeCurrent();
  const Vec2 point = Shared<Screen>().ToPixels().Invert(Vec2(offer.x, offer.y));
  const Ref<TouchArea> area = TouchAreaAt(point);
  return area ? area->Owner()->Name() : "nothing";
}

// Every offered card's printed point must reach that card, however the fan lies in the window; one of them is
// tapped for real each turn, as soon as it is offered.
TEST(HandTap, EveryPointThatLookGivesPlaysItsOwnCard) {
  for (const PixelSize size : {PixelSize{720, 1280}, PixelSize{540, 960}, PixelSize{1125, 2436}}) {
    Player player({.size = size});
    player.ReachHome();
    player.Tap("Play Now");
    int turns = 0;
    for (int round = 0; round < 2; ++round) {
      player.Tap("Button_2");
      player.Tap("BidScreen/OkButton");
      // The last card plays itself.
      for (int trick = 0; trick < 12; ++trick) {
        std::vector<Offer> offered;
        player.WaitUntil("my turn", [&] { return !(offered = OfferedInLook(player.Drive())).empty(); });
        for (const Offer& offer : offered) {
          EXPECT_EQ(HitAt(player, offer), offer.name)
              << size.width << "x" << size.height << " at " << offer.x << "," << offer.y;
        }
        const Offer& chosen = offered.at(static_cast<std::size_t>(turns++) % offered.size());
        Execute(player.Drive(), fmt::format("tap {} {}", chosen.x, chosen.y));
        std::optional<cards::Card> played;
        player.WaitUntil("my card on the table", [&] { return (played = TableView(player).Played(0)).has_value(); });
        EXPECT_EQ(fmt::format("{} : {}", played->type, played->value), chosen.name) << size.width << "x" << size.height;
        player.WaitUntil("the trick to go", [&] { return !TableView(player).Played(0); });
      }
      if (round == 0) player.Tap("NextRoundButton");
    }
  }
}

}  // namespace
}  // namespace skarnel::test
