/*
 * Connects the game to Facebook through its settings popup, with a local HTTP server answering in
 * place of the graph service. The settings name that server's address, a tap on the popup sends
 * the request, and the tests then read the buttons, alerts, avatar and published topics. The
 * answers come over real sockets, so the tests step the game frame by frame until the result
 * shows. Holding and releasing the server decides whether an answer lands before or after a
 * restart, a timeout or a cancel.
 */
#include <fstream>

#include "engine/ui/texture.h"
#include "platform/deployment_settings.h"
#include "platform/system/files.h"
#include "screens/scripted_home.h"
#include "screens/settings/facebook_connect_popup_script.h"
#include "support/http_server.h"

namespace skarnel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class SocialLoginTest : public ScriptedHome {
 protected:
  // This only prepares the answer. The game does not know the server's address until UseGraph
  // runs, so a test that leaves that call out connects without settings.
  SocialLoginTest() { graph.Answer("/me", {R"({"id":"42","first_name":"Asha"})"}); }

  void TapConnect() {
    player.Tap("SettingButton");
    player.Tap("FB-Login");
    player.Wait(0.2);
    player.Shot("connect");
    player.Tap("ConnectButton");
  }
  void UseGraph() { Shared<platform::DeploymentSettings>().social = {.graphUrl = graph.Url(), .accessToken = "t"}; }

  HttpServer graph;
};

// Real sockets need real time, however fast the game's runs.
bool Comes(Player& player, const std::function<bool()>& condition) {
  return StepUntil([&] { player.Wait(Engine::kFrameSeconds); }, condition);
}

// The picture's object can be on screen before its image has loaded, so both are asked for, and
// the object is looked up again at every step.
bool ShowsPicture(Player& player, const std::string& where) {
  return Comes(player, [&] {
    const std::optional<View::Item> item = player.Find(where + "/FacebookPicture");
    return item && item->object->Get<Texture>()->GetPicture();
  });
}

TEST(SocialLogin, ThePictureBecomesTheAvatarEverywhereAndAfterARestart) {
  const TempDir folder;
  RadialGradient(Color::Hex(0xFFD9A0), Color::Hex(0x8A2BE2))->SavePng(folder.Path() / "face.png");
  HttpServer graph;
  graph.Answer("/me", {R"({"id":"42"})"});
  // The path carries the id from the "/me" answer, so the picture is only served if the game took
  // 42 from there.
  graph.Answer("/42/picture", {platform::ReadFile(folder.Path() / "face.png").value()});
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // player starts with it.
  std::ofstream(folder.Path() / "settings.json")
      << Json{{"social", {{"graphUrl", graph.Url()}, {"pictureUrl", graph.Url()}, {"accessToken", "t"}}}};

  Player player({.settingsFile = folder.Path() / "settings.json"});
  player.ReachHome();
  player.Tap("SettingButton");
  player.Tap("FB-Login");
  player.Tap("ConnectButton");
  ASSERT_TRUE(Comes(player, [&] { return player.Sees("AwesomeButton"); }));
  player.Tap("AwesomeButton");
  EXPECT_TRUE(player.Sees("FB-Logout"));
  EXPECT_TRUE(ShowsPicture(player, "HUD_Top"));

  // While the server holds its answers, the restarted game reaches home and runs for half a
  // second. A picture that arrives only after that must still find its way onto the screen.
  graph.Hold();
  player.Restart();
  player.ReachHome();
  player.Wait(0.5);
  graph.Release();
  ASSERT_TRUE(ShowsPicture(player, "HUD_Top"));
  player.Tap("HUD_Top/FacebookPicture");
  ASSERT_TRUE(ShowsPicture(player, "ProfileScreen"));
  player.Wait(0.2);
  player.Shot("social-profile");
  player.Tap("ProfileScreen/FacebookPicture");
  EXPECT_TRUE(ShowsPicture(player, "AvatarPicker"));
  EXPECT_TRUE(player.CanTap("Sam"));
}

TEST_F(SocialLoginTest, WithoutSettingsOrInternetItFailsWithAnAlert) {
  SignIn();
  TopicLog social("//facebook");
  device.isOnline = false;
  TapConnect();
  EXPECT_EQ(player.TextOf("SystemAlert/Title"), "No Internet");
  device.isOnline = true;
  player.Tap("SystemAlert/Ok");
  // Offline, the tap stops at the alert before any topic is published.
  EXPECT_THAT(social.Take(), IsEmpty());

  // Online again, but UseGraph was never called, so this attempt fails for want of settings. Only
  // this one publishes the tap and the failure.
  player.Tap("ConnectButton");
  player.WaitFor("You need to allow Skarnel on Facebook to enable social features.", 1);
  player.Tap("SystemAlert/OK");
  EXPECT_TRUE(player.CanTap("ConnectButton"));
  EXPECT_THAT(Updates(), IsEmpty());
  EXPECT_THAT(social.Take(), ElementsAre(R"(//facebook/facebook_connect_button_tap {"via":"Settings"})",
                                         R"(//facebook/facebook_connect_failed {"via":"Settings"})"));
}

TEST_F(SocialLoginTest, AfterALogoutThePopupInvitesAgain) {
  UseGraph();
  SignIn();
  TapConnect();
  ASSERT_TRUE(Comes(player, [&] { return player.Sees("AwesomeButton"); }));
  player.Tap("AwesomeButton");
  EXPECT_THAT(Updates(), ElementsAre(R"({"avatarIndex":-1})"));
  player.Tap("FB-Logout");
  player.Tap("FB-Login");
  EXPECT_TRUE(player.CanTap("ConnectButton"));
}

TEST_F(SocialLoginTest, AMinuteOfSilenceGivesTheButtonsBackAndALateLoginStillCounts) {
  UseGraph();
  SignIn();
  graph.Hold();
  TapConnect();
  // 59 seconds is still inside the minute, so the button stays hidden; 1.5 more make 60.5 and the
  // popup can be closed again.
  player.Wait(59);
  EXPECT_FALSE(player.Sees("ConnectButton"));
  player.Wait(1.5);
  EXPECT_TRUE(player.CanTap("FacebookConnectPopup/CloseButton"));
  graph.Release();
  ASSERT_TRUE(Comes(player, [&] { return player.CanTap("AwesomeButton"); }));
  EXPECT_EQ(PlayerProfile::AvatarIndex(), -1);
}

TEST_F(SocialLoginTest, APlayerWhoGaveUpWaitingKeepsTheirAvatar) {
  UseGraph();
  SignIn();
  graph.Hold();
  TapConnect();
  EXPECT_EQ(player.TextOf("LoadingMessage"), "Connecting...");
  const auto popup = Object::Find("FacebookConnectPopup")->Get<FacebookConnectPopupScript>();
  // Going back during the connection asks first: Cancel keeps the popup, OK closes it.
  popup->BackButtonPressed();
  player.Tap("SystemAlert/Cancel");
  EXPECT_TRUE(popup->IsActive());
  popup->BackButtonPressed();
  player.Tap("SystemAlert/OK");
  EXPECT_FALSE(popup->IsActive());

  graph.Release();
  ASSERT_TRUE(Comes(player, [&] { return player.Sees("FB-Logout"); }));
  // The login itself goes through, as the logout button shows, but no avatar update is sent once
  // the popup was given up.
  EXPECT_THAT(Updates(), IsEmpty());
}

}  // namespace
}  // namespace skarnel::test
