/*
 * Feeds hand-made server events to the player's client and checks that it ignores broken ones and
 * copes with extreme or unusual ones. Most tests take the table as last heard, replace some values
 * and inject the result, which reaches neither the server nor the friends. The friends' view
 * therefore stays a reference for what the screen ought to show.
 */
#include <gtest/gtest.h>

#include <limits>

#include "foundation/profile/player_profile.h"
#include "tablegame/friends_table.h"

// What the built-in server never sends, or only rarely.
namespace skarnel::test {
namespace {

using protocol::Json;
using protocol::Object;

const auto At = FriendsTable::At;

// The table as it stands, with some values replaced: {{"/players/0/pot", 5}}.
Object Altered(FriendsTable& table, const std::vector<std::pair<std::string, Json>>& changes) {
  Json json = table.HeardObject().AsJson();
  for (const auto& [path, value] : changes) json[Json::json_pointer(path)] = value;
  return Object::FromJson(json);
}

// Takes names and texts in order but no positions, so movement between two looks makes no
// difference.
std::vector<std::string> Screenful(Player& player) {
  std::vector<std::string> items;
  for (const View::Item& item : player.Drive().Look().items) items.push_back(item.name + item.text.value_or(""));
  return items;
}

TEST(TableEvents, MalformedOnesChangeNothing) {
  FriendsTable table({.serverSeat = 0});
  table.ReachDeal();
  table.ReachOwnTurn();
  const auto before = Screenful(table.player);
  // A table in which the player owns 1 chip. If an event carrying it got through, his balance
  // would fall from 99,850 to 1 and give it away.
  const Object poorer = Altered(table, {{"/players/0/pot", 1}});

  // Each entry spoils one value of the table, so a change on the screen can be traced to that
  // value. The last is a hand of two cards where three are dealt.
  const std::vector<std::pair<std::string, Json>> badValues = {
      {"/playerTurn", 5},
      {"/dealer", 99},
      {"/pot", -1},
      {"/bet", "much"},
      {"/players", Json::array({nullptr, nullptr})},
      {"/players/1", 7},
      {"/players/1/name", nullptr},
      {"/players/1/cards", "[1,2"},
      {"/players/1/cards", cards::ToText(cards::FromNames("AS KS"))},
  };
  for (const auto& bad : badValues) table.Inject({{"action", Wire::ON_END_GAME}, {"table", Altered(table, {bad})}});
  table.Inject({{"action", Wire::ON_END_GAME}});
  table.Inject({{"action", 12345}, {"table", poorer}});
  table.Inject({{"action", Wire::ON_END_TURN}, {"table", poorer}});
  table.Inject({{"action", Wire::ON_PLAYER_LEFT}, {"table", poorer}, {"pos", 7}, {"left", true}});
  table.Inject({{"action", Wire::ON_END_GAME}, {"table", poorer}}, "CardWar");

  EXPECT_EQ(Screenful(table.player), before);
  EXPECT_EQ(PlayerProfile::CurrentChips(), 100000 - 150);
}

TEST(TableEvents, NoTurnAndNoWinnerMarkNoSeat) {
  FriendsTable table({.serverSeat = 2});
  table.ReachDeal();
  // Turned into a display seat like any other number, -1 would give (-1 - 2 + 5) % 5 = 2 and mark
  // a seat whose turn it is not.
  table.Inject({{"action", Wire::ON_PLAY_TURN}, {"table", Altered(table, {{"/playerTurn", -1}})}});
  table.Inject({{"action", Wire::ON_SIDE_SHOW_REQUEST}, {"table", Altered(table, {{"/playerTurn", -1}})}});
  EXPECT_FALSE(table.player.Sees("Timerbg") || table.player.Sees("CircularAnimation"));

  table.Inject({{"action", Wire::ON_END_GAME}, {"table", Altered(table, {{"/isDealing", false}})}});
  table.player.Wait(1);
  EXPECT_FALSE(table.player.Sees("crown") || table.player.Sees("Cup"));
}

TEST(TableEvents, HugeAmountsNeitherOverflowNorFloodTheTable) {
  constexpr int kMost = std::numeric_limits<int>::max();
  FriendsTable table({.serverSeat = 0});
  table.ReachDeal();
  // The player wins a pot of 2147483647 on top of 2147483646 chips. The sum does not fit an int,
  // so the balance has to stop at kMost.
  const Object huge = Altered(table, {{"/isDealing", false},
                                      {"/pot", kMost},
                                      {"/bet", kMost},
                                      {"/stake", kMost},
                                      {"/playerTurn", 0},
                                      {"/players/0/pot", kMost - 1},
                                      {"/players/0/isWinner", true}});
  table.Inject({{"action", Wire::ON_INIT_TABLE},
                {"table", huge},
                {"gameMode", ""},
                {"boot", kMost},
                {"blindLimit", 4},
                {"chaalLimit", kMost},
                {"potLimit", kMost}});
  table.Inject({{"action", Wire::ON_PLAY_TURN}, {"table", huge}});
  table.Inject({{"action", Wire::ON_END_GAME}, {"table", huge}});
  EXPECT_LT(table.player.All("Chip").size(), 200u);
  EXPECT_EQ(PlayerProfile::CurrentChips(), kMost);
}

TEST(TableEvents, WithoutASeatThePlayerOnlyWatchesAndKeepsHisOwnBalance) {
  FriendsTable table({.serverSeat = 3, .chips = 7777});
  const int chips = PlayerProfile::CurrentChips();
  // Empties server seat 3, the player's own. Without a seat the view is no longer turned round:
  // display seat 0 shows server seat 0, and the freed seat appears at 3.
  table.Inject({{"action", Wire::ON_PLAYER_LEFT},
                {"table", Altered(table, {{"/players/3", nullptr}})},
                {"pos", 3},
                {"left", false}});
  EXPECT_EQ(table.player.TextOf(At(0, "playerNameLabel")), table.Heard().slots[0]->name);
  EXPECT_TRUE(table.player.Sees(At(3, "lbl_SitHere")));
  EXPECT_EQ(PlayerProfile::CurrentChips(), chips);
  for (const std::string& button : {std::string("ChatButton"), std::string("EmojiButton"), At(1, "giftIcon")}) {
    table.player.Tap(button);
    table.player.WaitFor("Spectators cannot send messages.", 1);
    table.player.Tap("Ok");
  }
}

TEST(TableEvents, ALateComerSeesTheHandAsItStands) {
  FriendsTable table({.serverSeat = 1});
  Player& player = table.player;
  player.Wait(0.3);
  player.Shot("table-late");
  const tablegame::Table heard = table.Heard();
  // The checks below make sense only in the middle of a hand, so the test stops here otherwise.
  ASSERT_TRUE(heard.isActive && !heard.isDealing);
  EXPECT_FALSE(player.Sees(At(0, "Card")));
  EXPECT_EQ(player.All("Card").size(), 3u * heard.countActivePlayers());
  int chipsOnTable = 0;
  for (const View::Item& value : player.All("Chip/lbl_Value")) chipsOnTable += std::stoi(*value.text);
  // The chips add up to the pot rounded up to a multiple of 20. A pot of 750 gives 769 / 20 = 38,
  // and so 760.
  EXPECT_EQ(chipsOnTable, (heard.pot + 19) / 20 * 20);
}

}  // namespace
}  // namespace skarnel::test
