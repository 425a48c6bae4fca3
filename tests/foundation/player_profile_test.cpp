/*
 * Checks what the player profile and settings keep in local storage, what a sign-in copies there
 * and what is sent to the server. Expectations compare the whole stored document, so a value saved
 * by accident fails as surely as a missing one. A restart within a test separates values that are
 * stored from those that live only in memory.
 */
#include "foundation/profile/player_profile.h"

#include "engine/scene/object.h"
#include "foundation/connection/connector.h"
#include "foundation/profile/settings.h"
#include "foundation/storage/local_storage.h"
#include "support/restartable_test.h"
#include "support/scripted_server.h"

namespace skarnel {
namespace {

using PlayerProfileTest = test::RestartableTest;

// Returned by value, so a test can edit its copy to build an expectation without touching the
// storage.
Json Stored() { return LocalStorage::Instance().GetSerializedData(); }

TEST_F(PlayerProfileTest, OnlySomeDefaultsAreStoredAtFirstRead) {
  EXPECT_EQ(PlayerProfile::PlayerName(), "");
  EXPECT_EQ(PlayerProfile::totalGames(), 0);
  EXPECT_EQ(PlayerProfile::CurrentChips(), 100000);
  EXPECT_EQ(PlayerProfile::CurrentGolds(), 10);
  EXPECT_EQ(PlayerProfile::AvatarName(), "UserIcon_1");
  EXPECT_TRUE(Settings::IsMusicOn());
  // Reading a default can write it: chips, golds, the avatar index and the music flag are now
  // stored, while the name and the game count are not. The keys stand in the order of the reads
  // above.
  EXPECT_EQ(Stored().dump(), R"({"total_chips":100000,"total_golds":10,"player_index":1,"IS_MUSIC_ON":1})");
}

TEST_F(PlayerProfileTest, StoredValuesOutlastARestartAndTheOthersDoNot) {
  // The first read picks a group from 0 to 9 and stores it, or the restart could bring another
  // one.
  const int group = PlayerProfile::GroupId();
  EXPECT_TRUE(group >= 0 && group <= 9);
  // Zero tells a stored value from a missing one, which would read as 100000.
  PlayerProfile::SetCurrentChips(0);
  PlayerProfile::SetIsLiveMode(true);
  Settings::SetIsMusicOn(false);
  Settings::SetIsShowStartUpAppAd(false);
  Restart();
  EXPECT_EQ(Stored()["group_id"], group);
  EXPECT_EQ(PlayerProfile::GroupId(), group);
  EXPECT_EQ(PlayerProfile::CurrentChips(), 0);
  EXPECT_FALSE(Settings::IsMusicOn());
  EXPECT_FALSE(PlayerProfile::isLiveMode());
  EXPECT_TRUE(Settings::IsShowStartUpAppAd());
}

TEST_F(PlayerProfileTest, ASignInIsCopiedButErasesNothing) {
  PlayerProfile::parseServerObject(protocol::Object::FromJson(Json::parse(R"({
      "playerId":"p1", "token":"t", "name":"Ann", "lastLogin":1, "avatarIndex":2, "pot":3, "isGuest":true, "gold":4,
      "level":5, "totalHands":6, "bestHand":7, "highestCard":8, "weeklyProfit":9, "highestChips":10, "bestWin":11})")));
  Json copied = Stored();
  // Left out of the comparison, which lists only what the sign-in message supplies.
  copied.erase("hash_key");
  EXPECT_EQ(copied, Json::parse(R"({
      "player_id":"p1", "player_token":"t", "player_name":"Ann", "player_last_login":1, "player_index":2,
      "total_chips":3, "is_guest":1, "total_golds":4, "player_level":5, "total_hands_win":6, "best_hands":7,
      "hightest_cards":8, "total_games_win":9, "hightest_chips":10, "best_win":11})"));

  Json expected = Stored();
  expected["total_golds"] = 0;
  // Gold is overwritten even with 0, but the lower 1 for hands and profit leaves the stored 6 and
  // 9. Fields missing from the message stay as they were.
  PlayerProfile::parseServerObject({{"gold", 0}, {"totalHands", 1}, {"weeklyProfit", 1}});
  EXPECT_EQ(Stored(), expected);

  // The name is valid and comes before the bad pot, yet it is not stored either: a message is
  // taken whole or not at all.
  EXPECT_THROW(PlayerProfile::parseServerObject({{"name", "Bob"}, {"pot", "lots"}}), protocol::MalformedMessage);
  EXPECT_EQ(Stored(), expected);
}

TEST_F(PlayerProfileTest, UpdatesReachTheServer) {
  auto& server = Provide<platform::Network, test::ScriptedServer>();
  Object::Create("Connector")->Add<Connector>()->connect();
  // Gives the connector a few frames to connect before anything is sent.
  RunFrames(3);
  PlayerProfile::SetPlayerName("Ann");
  PlayerProfile::SetAvatarIndex(-1);

  PlayerProfile::updateRemoteAvatar();
  PlayerProfile::updateRemoteName();
  PlayerProfile::updateRemoteChips();
  PlayerProfile::updateRemotePot(500);
  PlayerProfile::updateRemoteGold(-10);
  PlayerProfile::reloadMetaData();
  RunFrames(1);

  std::string sent;
  // The messages are joined in the order sent, one for each of the six calls. The negative index
  // and the negative gold go out unchanged, and the reload is an empty object.
  for (const protocol::Object& data : server.Commands(1600)) sent += data.Dump();
  EXPECT_EQ(sent, R"({"avatarIndex":-1}{"name":"Ann"}{"avatarIndex":-1,"name":"Ann"}{"pot":500}{"gold":-10}{})");
}

}  // namespace
}  // namespace skarnel
