/*
 * Follows the sign-in from connecting to the home screen, with the test acting as the server. It
 * covers accepted, refused and lost connections, odd profiles, and the first choice of a name and
 * avatar. Switches on the server and the device decide whether a connection or a login succeeds,
 * and they have to be set before the step that connects. Login requests, connection counts and
 * topics show what the client did, while labels and buttons show what the player was told.
 */
#include "platform/deployment_settings.h"
#include "screens/scripted_home.h"

namespace skarnel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

using SignInTest = ScriptedHome;

TEST_F(SignInTest, TheFirstLoginCarriesANameAndLaterOnesTheToken) {
  // The key is set before the screen opens, because the login that follows carries it.
  Shared<platform::DeploymentSettings>().multiplayer.appKey = "key";
  OpenHome();
  EXPECT_EQ(player.TextOf("lbl_ConnectingInfo"), "Signing in to account");
  EXPECT_FALSE(player.CanTap("PlayNowButton"));
  player.Shot("connecting");
  Push(1801, {{"token", "t0"}});
  // Hanging up forces a second login. The first had no token and sent an empty username; the
  // second sends the token "t0" from the pushed profile and no username.
  server.HangUp();
  player.Tap("AlertPopup/Reconnect");
  player.Wait(0.3);

  const std::vector<protocol::Object> logins = server.Requests("login");
  ASSERT_EQ(logins.size(), 2u);
  EXPECT_EQ(logins[0].GetObject("params").Dump(),
            R"({"appId":"key","appVer":"1.0","platform":"ANDROID","username":"","isGuest":true})");
  EXPECT_EQ(logins[1].GetObject("params").Dump(),
            R"({"utoken":"t0","appId":"key","appVer":"1.0","platform":"ANDROID","isGuest":true})");
  EXPECT_EQ(player.Scene(), scenes::kSkarnelMain);
}

TEST_F(SignInTest, TheChipsLabelFollowsASignInAProfileUpdateOrATableResult) {
  SignIn({{"pot", 500}, {"name", "Kabir"}});
  EXPECT_EQ(player.TextOf("PlayerName"), "Kabir");
  EXPECT_EQ(player.TextOf("lbl_ChipsCount"), "500");
  // This changes the stored chips but not the label, so each push below shows whether it refreshes
  // the label and from which value. 1805 leaves the 500. 1804 brings the stored 700 and ignores
  // its own pot. 1803 takes over its pot of 250000.
  PlayerProfile::SetCurrentChips(700);
  Push(1805, {{"pot", 2}});
  EXPECT_EQ(player.TextOf("lbl_ChipsCount"), "500");
  Push(1804, {{"pot", 1}});
  EXPECT_EQ(player.TextOf("lbl_ChipsCount"), "700");
  Push(1803, {{"pot", 250000}});
  EXPECT_EQ(player.TextOf("lbl_ChipsCount"), "2.5 La");
}

TEST_F(SignInTest, OddProfilesDoNoHarm) {
  OpenHome();
  // This answer has no profile at all. The waiting notice still has to go away and leave the
  // player free to enter a name.
  server.PushAction(1801);
  player.Wait(0.1);
  EXPECT_FALSE(player.Sees("lbl_ConnectingInfo")) << "nobody waits on for a profile that is not coming";
  EXPECT_TRUE(player.Sees("PlayerInput"));

  SignIn({{"avatarIndex", 4000}, {"bestHand", -3}});
  // An avatar index far out of range ends as -1 instead of being used as it came. The negative
  // best hand shows card backs.
  EXPECT_EQ(player.SpriteOf("HUD_Top/Avatar"), "UserIcon_-1");
  player.Tap("HUD_Top/Avatar");
  EXPECT_EQ(player.SpriteOf("Card1"), "_0053_BACK");
}

TEST_F(SignInTest, AFailedConnectionOffersTheButtonOnlyWhenTheInternetIsMissing) {
  // The device still reports a network, so the failure is the server's: an alert follows by itself
  // and no button is offered.
  server.acceptsConnections = false;
  OpenHome();
  EXPECT_EQ(player.TextOf("lbl_ConnectingInfo"), "Connection failed!");
  EXPECT_FALSE(player.Sees("ReConnectButton"));
  player.WaitFor("Connection Lost", 3);

  // Now the network is missing as well, and the retry has to give that reason and show the button
  // in place of the running animation.
  device.isOnline = false;
  player.Tap("AlertPopup/Reconnect");
  player.WaitFor("You are not connected to the internet!", 1);
  EXPECT_FALSE(player.Sees("ConnectingAnimation/Filler_1")) << "nothing is being connected";
  player.Shot("offline");
  // Both have to be restored, since either one alone would make the next attempt fail.
  device.isOnline = server.acceptsConnections = true;
  player.Tap("ReConnectButton");
  player.WaitFor("Signing in to account", 1);
  EXPECT_TRUE(player.Sees("ConnectingAnimation/Filler_1"));
  EXPECT_FALSE(player.Sees("ReConnectButton"));
  EXPECT_THAT(topics.Take(),
              ElementsAre("//ReconnectPopup", R"(//Reconnect_Popup_01_Shown {"Reason":"no internet Connection"})",
                          "//Reconnect_Popup_01_Tap"));
}

// There is no other way back to the server once the connection has failed.
TEST_F(SignInTest, ALostConnectionIsReportedOnceWhateverAlertHeldUpTheWatchHasClosed) {
  server.acceptsConnections = false;
  OpenHome();
  player.Back();
  // The quit prompt is open for longer than the report usually takes, so the report has to be held
  // back and not lost.
  player.Wait(4);
  player.Tap("NO");
  player.WaitFor("Connection Lost", 3.5);

  player.Back();
  EXPECT_FALSE(player.Sees("Connection Lost")) << "the back key only dismisses it";
  // Nobody has reconnected, so the alert has to return, here within 2.5 + 1 = 3.5 s of being
  // dismissed.
  player.Wait(2.5);
  EXPECT_EQ(player.Scene(), scenes::kMain);
  player.WaitFor("Connection Lost", 1);

  server.acceptsConnections = true;
  player.Tap("AlertPopup/Reconnect");
  player.WaitFor("Signing in to account", 1);
  EXPECT_EQ(player.Scene(), scenes::kSkarnelMain);
}

TEST_F(SignInTest, ARefusedOrEndedLoginDisconnectsAndOffersTheButton) {
  // The server accepts the connection but leaves the login open, so the test can send its own
  // answer.
  server.answersRequests = false;
  OpenHome();
  for (const auto& [event, reason] : {std::pair("loginError", "login failed"), std::pair("logout", "logout")}) {
    EXPECT_EQ(player.TextOf("lbl_ConnectingInfo"), "Logging In");
    server.Push({{"ev", event}, {"errorMessage", "no"}});
    player.Wait(0.1);
    EXPECT_FALSE(server.IsConnected());
    EXPECT_THAT(topics.Take(), ::testing::Contains(::testing::HasSubstr(reason)));
    // Reconnecting at the end of a pass brings back the "Logging In" that the next pass expects.
    // One connection at the start and one for each of the two passes make three.
    player.Tap("ReConnectButton", 0.5);
    player.Wait(0.2);
  }
  EXPECT_EQ(server.ConnectionCount(), 3);
}

TEST_F(SignInTest, ARefusedLoginShowsItsReasonAndOneWayBack) {
  server.answersRequests = false;
  OpenHome();
  server.Push({{"ev", "loginError"}, {"errorMessage", "Too many new accounts"}});
  // Seven seconds are well beyond the time in which a lost connection would be reported, so the
  // refusal must have kept that alert away.
  player.Wait(7);
  player.Shot("login-refused");
  EXPECT_EQ(player.TextOf("lbl_ConnectingInfo"), "Too many new accounts");
  EXPECT_TRUE(player.CanTap("ReConnectButton"));
  EXPECT_FALSE(player.Sees("Connection Lost"));

  server.answersRequests = true;
  player.Tap("ReConnectButton");
  player.WaitFor("Signing in to account", 1);
}

TEST_F(SignInTest, AHomeScreenThatIsGoneHearsNothing) {
  SignIn();
  Shared<World>().AddScene("Elsewhere", [](Ref<Object>) {});
  LoadScene("Elsewhere");
  player.Wait(0.1);
  // With the screen gone, neither this profile nor the messages after it may have an effect: the
  // chips stay at 100000 instead of 7.
  Push(1803, {{"pot", 7}});
  MessageBroker::Publish(Messages::FacebookConnectSuccess);
  MessageBroker::Publish(Messages::AppFacebookConnected);
  EXPECT_EQ(PlayerProfile::CurrentChips(), 100000);

  OpenHome();
  EXPECT_TRUE(player.CanTap("PlayNowButton"));
  // Coming back uses the connection that is still signed in, so no second login is sent.
  EXPECT_EQ(server.Requests("login").size(), 1u);
}

TEST_F(SignInTest, ANewPlayerIsProposedANameAndAnAvatarThatOneTapConfirms) {
  OpenHome();
  Push(1801, {{"name", "Guest"}, {"avatarIndex", 16}});
  EXPECT_FALSE(player.Sees("SettingButton"));
  const std::string name = player.TextOf("PlayerInput/Text");
  EXPECT_THAT(name, ::testing::MatchesRegex("[A-Z][a-z]+[1-9][0-9]{3}"));
  // The avatar is read from the screen because the proposal is not known beforehand. The checks
  // below use the name and sprite found here.
  const std::string avatar = player.All("AvatarCell/Avatar").front().sprite.value();
  EXPECT_EQ(player.All("AvatarCell/Selected").size(), 1u);

  player.Tap("ConfirmButton");
  EXPECT_EQ(player.SpriteOf("HUD_Top/Avatar"), avatar);
  // "UserIcon_" has 9 characters, so what follows is the index: "UserIcon_5" gives 5.
  EXPECT_THAT(Updates(), ElementsAre(R"({"avatarIndex":)" + avatar.substr(9) + "}", R"({"name":")" + name + "\"}"));
  // Accepting the proposal as it stands must not count as changing the name or the picture.
  EXPECT_THAT(topics.Take(), ElementsAre("//Signup_01_a_Show"));
}

TEST_F(SignInTest, ARefusedNameKeepsTheScreenOpenAndSendsNothing) {
  OpenHome();
  Push(1801, {});
  // Two letters that take six bytes in UTF-8 are refused, so the length is not counted in bytes.
  player.Write("PlayerInput", "अज");
  player.Tap("ConfirmButton");
  EXPECT_EQ(player.TextOf("lbl_AlertMsg"), "Name must be more than 3 characters!");
  player.Wait(2);
  EXPECT_FALSE(player.Sees("lbl_AlertMsg"));
  EXPECT_THAT(Updates(), IsEmpty());

  // One letter and one emoji are accepted. In UTF-16 the emoji takes two units, which makes 1 + 2
  // = 3, while the refused name above has two.
  player.Write("PlayerInput", "A🦊");
  player.Tap("AvatarCell/Avatar");
  player.Tap("ConfirmButton");
  EXPECT_EQ(player.TextOf("PlayerName"), "A🦊");
  EXPECT_THAT(topics.Take(),
              ElementsAre("//Signup_01_a_Show", "//Signup_01_b_ChangeName", "//Signup_01_c_ChangeProfilePic"));
}

}  // namespace
}  // namespace skarnel::test
