/*
 * Lets a test play the server and the state of the network behind the home screen. A test signs in
 * or opens the screen, pushes profiles as the server would, and reads back the updates that the
 * client sent.
 */
#pragma once

#include "engine/scene/world.h"
#include "engine/shared_state.h"
#include "foundation/profile/player_profile.h"
#include "platform/system/device.h"
#include "player/player.h"
#include "screens/topic_log.h"
#include "support/scripted_server.h"
#include "widgets/scene_names.h"

namespace skarnel::test {

class PluggedDevice final : public platform::DesktopDevice {
 public:
  PluggedDevice() : DesktopDevice(true) {}
  bool IsNetworkReachable() const override { return isOnline; }

  // Tests clear this to act out a missing internet connection.
  bool isOnline = true;
};

// The home screen in front of a server that the test plays.
class ScriptedHome : public ::testing::Test {
 protected:
  void OpenHome() {
    LoadScene(scenes::kMain);
    player.Wait(0.2);
  }

  void Push(int action, const protocol::Object& profile) {
    server.PushAction(action, {{"profile", profile}});
    // Gives the message time to arrive and the labels time to change before the test reads them.
    player.Wait(0.1);
  }

  // As someone who has been here before.
  void SignIn(const protocol::Object& profile = {}) {
    // These are set before the scene loads, so that neither the name input nor the welcome offer
    // covers the home screen.
    PlayerProfile::SetPlayerName("Meera");
    PlayerProfile::SetIsProfileInit(true);
    PlayerProfile::SetIsShowedWelcomeTutorial(true);
    OpenHome();
    Push(1801, profile);
  }

  std::vector<std::string> Updates() const {
    std::vector<std::string> updates;
    // Updates are compared as dumped text, so the order of their keys matters too.
    for (const protocol::Object& data : server.Commands(1600)) updates.push_back(data.Dump());
    return updates;
  }

  // Members are built in this order, so the player exists before the server and the device are
  // provided.
  Player player;
  ScriptedServer& server = Provide<platform::Network, ScriptedServer>();
  PluggedDevice& device = Provide<platform::Device, PluggedDevice>();
  TopicLog topics;
};

}  // namespace skarnel::test
