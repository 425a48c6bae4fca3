// How War and Clash let a player in, or tell him why not.

#include "app/embedded_server.h"
#include "engine/scene/world.h"
#include "foundation/connection/connector.h"
#include "foundation/profile/player_profile.h"
#include "player/player.h"
#include "server/accounts/accounts.h"
#include "support/scripted_server.h"
#include "widgets/scene_names.h"

namespace skarnel::test {
namespace {

using protocol::Object;

struct Entry {
  const char* game;
  const char* scene;
  int chips;
  // What shows once the player is seated, or the alert that sends him home.
  const char* seen;
  bool isSeated;
};

// Only who can pay for the worst match of Clash, or place War's smallest bet, is seated, so the prize shown is always
// the prize paid.
TEST(RoomEntry, WhoCannotCoverTheStakesIsToldSoAndGoesHome) {
  const Entry entries[] = {
      {"clash", scenes::kClash, 17999, "You need 18,000 chips to play Clash.", false},
      {"clash", scenes::kClash, 18000, "Searching", true},
      {"war", scenes::kWar, 19, "You need 20 chips to play War.", false},
      {"war", scenes::kWar, 20, "Choose your side", true},
  };
  for (const auto& [game, scene, chips, seen, isSeated] : entries) {
    SCOPED_TRACE(seen);
    Player player({.openScene = scene});
    const std::string token = server::NewToken();
    server::Server& core = player.Drive().App().BuiltInServer()->Core();
    core.StoredAccounts().Create({.name = "Ada", .named = true, .chips = chips}, token);
    PlayerProfile::SetToken(token);
    PlayerProfile::SetPlayerName("Ada");
    PlayerProfile::SetIsProfileInit(true);
    player.WaitForScene(scene);
    player.WaitFor(seen);
    if (isSeated) continue;
    player.Shot(std::string(game) + "-too-few-chips");
    player.Tap("OkButton");
    player.WaitForScene(scenes::kMain);
    EXPECT_EQ(core.StoredAccounts().Find(token)->chips, chips);
  }
}

// Our own server refuses only a room that it lacks, which the game never asks for; another version's may lack ours.
TEST(RoomEntry, ARefusedJoinShowsTheServersReasonAndLeadsHome) {
  struct Refusal {
    const char* game;
    const char* scene;
    const char* reason;
  };
  const Refusal refusals[] = {
      {"clash", scenes::kClash, "No such room"},
      {"war", scenes::kWar, "No such room"},
      {"clash-silent", scenes::kClash, ""},
  };
  for (const auto& [game, scene, reason] : refusals) {
    SCOPED_TRACE(game);
    Player player;
    player.ReachHome();
    Connector::Instance()->disconnect();
    auto& server = Provide<platform::Network, ScriptedServer>();
    Connector::Instance()->connect();
    player.Wait(0.2);
    server.answersRequests = false;
    LoadScene(scene);
    player.Wait(0.2);
    server.Push({{"ev", protocol::ev::kRoomJoinError}, {"errorCode", 404}, {"errorMessage", reason}});
    player.WaitFor(*reason != '\0' ? reason : "Joining failed!", 1);
    EXPECT_FALSE(player.Sees("Connecting..."));
    player.Shot(std::string(game) + "-join-refused");
    player.Tap("OkButton");
    player.WaitForScene(scenes::kMain, 1);
  }
}

}  // namespace
}  // namespace skarnel::test
