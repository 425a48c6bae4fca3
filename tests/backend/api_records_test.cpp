/*
 * Checks the records that wrap backend JSON: names, expiry, ranks, and parts that write through to
 * the document they came from.
 */
#include "backend/api/leaderboard.h"
#include "backend/api/player.h"
#include "support/restartable_test.h"

namespace skarnel::api {
namespace {

using ApiRecordsTest = test::RestartableTest;

TEST_F(ApiRecordsTest, AFullNameShowsASuffixOtherThanZero) {
  const std::pair<const char*, const char*> cases[] = {
      {R"({"nm":"Ann","nms":7})", "Ann#7"}, {R"({"nm":"Ann","nms":"0"})", "Ann"}, {R"({"nms":7})", "#7"}};
  // The suffix is hidden for zero even when it comes as the text "0", and a missing name leaves
  // just "#7".
  for (const auto& [document, name] : cases) EXPECT_EQ(Player(Json::parse(document)).FullName(), name);
}

TEST_F(ApiRecordsTest, PartsWriteIntoThePlayerUnlessItLacksThem) {
  const Player player(Json::parse(R"({"eq":{},"io":[],"fbtk":"secret"})"));
  // The player is const, yet these setters change its document, because the parts share it instead
  // of holding copies.
  player.Wallet().SetCoins(5);
  player.Equipped().SetWeapon("w");
  player.ItemsOwned().Add(ItemOwned::GetItemOwnedDoc("i", "t", 0));
  EXPECT_EQ(player.GetRaw()->dump(), R"({"eq":{"wpn":"w"},"io":[{"id":"i","tp":"t","ets":0}],"fbtk":"secret"})");
  EXPECT_EQ(player.ItemsOwned().Count(), 1);
  EXPECT_THAT(player.ToString(), testing::Not(testing::HasSubstr("secret")));
}

TEST_F(ApiRecordsTest, AnItemExpiresAfterItsSecond) {
  EXPECT_FALSE(ItemOwned("i", "t", 0).IsExpired());
  // An expiry of 0 means no expiry; otherwise the item is still valid during the very second it
  // names.
  EXPECT_FALSE(ItemOwned("i", "t", kStartTime).IsExpired());
  EXPECT_TRUE(ItemOwned("i", "t", kStartTime - 1).IsExpired());
}

TEST_F(ApiRecordsTest, RowsAreRankedInThePagesOwnDocument) {
  const Leaderboard page(Json::parse(R"({"lb":[{"rank":9},{"nm":"Bo"}]})"));
  EXPECT_EQ(page.Items()[1].PlayerName(), "Bo");
  // Ranks follow row position: the 9 is overwritten with 1, and the row without a rank gains 2.
  EXPECT_EQ(page.ToString(), R"({"lb":[{"rank":1},{"nm":"Bo","rank":2}]})");
  EXPECT_EQ(Leaderboard().Items().Count(), 0);
}

}  // namespace
}  // namespace skarnel::api
