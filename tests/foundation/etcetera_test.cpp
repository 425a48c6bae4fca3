/*
 * Tests the device services: native dialogs, the support mail, version names, install attribution,
 * accounts and permissions. Dialogs and the launcher are recorded in place of being shown, and on
 * Android the answers come from a bridge whose results are set by method or field name. Until
 * BecomeAndroid() is called, the same functions must give harmless defaults. Each test sets its
 * results first, calls the service, and then compares values or the text of the recorded calls.
 */
#include "foundation/services/etcetera.h"

#include <string>
#include <vector>

#include "foundation/services_fixture.h"
#include "foundation/storage/local_storage.h"
#include "platform/system/device.h"
#include "platform/system/launcher.h"
#include "platform/web/url.h"

namespace skarnel {
namespace {

using testing::Contains;
using testing::ElementsAre;

using EtceteraTest = test::ServicesTest;

TEST_F(EtceteraTest, OnlyTheNewestAlertsCallbackHearsTheButtons) {
  std::vector<std::string> heard;
  // Its callback is superseded by the second alert's, so it must not run even when this alert's
  // own OK is pressed.
  Etcetera::ShowAlert("First", "", "OK", [](const std::string&) { ADD_FAILURE(); });
  Etcetera::ShowAlert("Second", "", "Yes", "No", [&heard](const std::string& button) {
    heard.push_back(button);
    if (button == "OK") Etcetera::ShowAlert("Third", "", "Fine");
  });
  Etcetera::SetIsShowingNativePopup(true);

  // Presses No on the second alert. The next press is the first alert's OK, which goes to the
  // second callback and opens a third alert. That one has no callback, so its Fine is heard by
  // nobody and the list ends with two entries.
  dialogs.Press(1);
  EXPECT_FALSE(Etcetera::IsShowingNativePopup());
  dialogs.Press(0);
  dialogs.Press(0);
  EXPECT_THAT(heard, ElementsAre("No", "OK"));
}

TEST_F(EtceteraTest, AProgressDialogTimesOutUnlessItIsHidden) {
  int timeouts = 0;
  const Ref<Component> host = Spawn();
  // ShowProgressDialog returns a routine, and a component has to run it for the time-out to come.
  // With a limit of 2 seconds, the dialog is still up at 1.9 and gone at 2.1.
  host->StartRoutine(Etcetera::ShowProgressDialog("", "", 2, [&timeouts] { ++timeouts; }));
  RunSeconds(1.9);
  EXPECT_TRUE(dialogs.showsProgress);
  RunSeconds(0.2);
  EXPECT_FALSE(dialogs.showsProgress);

  host->StartRoutine(Etcetera::ShowProgressDialog("", "", 2, [&timeouts] { ++timeouts; }));
  Etcetera::HideProgressDialog();
  RunSeconds(3);
  // Still the one from the first dialog: hiding the second has called off its time-out.
  EXPECT_EQ(timeouts, 1);
}

// Fixed answers, so that the whole body of the mail can be compared as text.
struct KnownDevice : platform::Device {
  std::string Model() const override { return "Slate"; }
  std::string Name() const override { return "mine"; }
  std::string UniqueIdentifier() const override { return "d1"; }
  std::string OperatingSystem() const override { return "Linux"; }
  int SystemMemoryMegabytes() const override { return 4096; }
  int GraphicsMemoryMegabytes() const override { return 512; }
  bool IsNetworkReachable() const override { return true; }
};

TEST_F(EtceteraTest, TheSupportMailCarriesTheDiagnostics) {
  Provide<platform::Device, KnownDevice>();
  const auto& launcher = Provide<platform::Launcher, platform::RecordingLauncher>();
  Deployment().app.supportEmail = "help@example.org";
  LocalStorage::Instance().SetString("player_name", "Asha");

  Etcetera::SendSupportRequest();
  // The version reads "V #0" and the ISFB field is empty, because nothing has supplied them in
  // this test.
  const std::string body =
      "\r\n\r\nThe following is some diagnostic information for us to better assist you.\r\nUser Name: Asha\r\n"
      "UTC TIME : 01/01/2026 00:00:00\r\nGame : Skarnel\r\nVersion : V #0\r\nISFB : \r\nDevice Model : Slate\r\n"
      "Did : d1\r\nGraphics Memory Size : 512\r\nOperating System : Linux\r\nSystem Memory Size : 4096";
  EXPECT_THAT(launcher.opened, ElementsAre("mailto:help@example.org?subject=%5BAndroid%5D%20Skarnel%20Support&body=" +
                                           platform::EscapeUrl(body)));
}

TEST_F(EtceteraTest, TheVersionNameIsAskedOnceAndAFailureKeepsWhatIsKnown) {
  // The empty answer from before Android is there must not be kept, or the name 1.2 would not be
  // found below.
  EXPECT_EQ(Etcetera::GetBundleVersion(), "");
  Deployment().app.packageName = "org.example";
  test::RecordingBridge& android = BecomeAndroid();
  android.results = {{"versionName", "1.2"}, {"versionCode", 7}};
  EXPECT_EQ(Etcetera::GetBundleVersion(), "1.2");
  EXPECT_EQ(Etcetera::GetBundleVersionCode(), 7);
  EXPECT_THAT(android.calls, Contains(R"(<getPackageManager>.getPackageInfo("org.example", 0))"));

  // The name, once found, stays 1.2, while the code is asked for again and follows to 8. When the
  // call then fails, the last known code is given.
  android.results = {{"versionName", "1.3"}, {"versionCode", 8}};
  EXPECT_EQ(Etcetera::GetBundleVersion(), "1.2");
  EXPECT_EQ(Etcetera::GetBundleVersionCode(), 8);
  android.failing = {"getPackageInfo"};
  EXPECT_EQ(Etcetera::GetBundleVersionCode(), 8);
}

TEST_F(EtceteraTest, InstallAttributionAlwaysHasAPid) {
  const std::string unknown = R"({"pid":"NA"})";
  EXPECT_EQ(Etcetera::GetInstallAttributionParams().dump(), unknown);

  test::RecordingBridge& android = BecomeAndroid();
  // An empty, broken or non-object referrer counts as unknown. A readable one keeps its fields,
  // and pid is added just where it is absent, so "ads" is not overwritten.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"", unknown},
      {"{broken", unknown},
      {"[1]", unknown},
      {R"({"c":"spring"})", R"({"c":"spring","pid":"NA"})"},
      {R"({"pid":"ads"})", R"({"pid":"ads"})"},
  };
  for (const auto& [referrer, expected] : cases) {
    android.results["getReferrer"] = referrer;
    EXPECT_EQ(Etcetera::GetInstallAttributionParams().dump(), expected) << referrer;
  }
  EXPECT_EQ(android.calls.at(0), "com.zarvolabs.installtracker.InstallTrackerReceiver.getReferrer(<currentActivity>)");
}

TEST_F(EtceteraTest, AccountsAndPermissionsComeFromAndroid) {
  EXPECT_FALSE(Etcetera::CheckIfAccountPresent());
  EXPECT_FALSE(Etcetera::IsAnyPermissionDenied());

  test::RecordingBridge& android = BecomeAndroid();
  // The bridge looks results up by name alone: "name" answers for the account object, and SDK_INT
  // for the system's version. Level 23 is the first Android version that grants permissions at run
  // time.
  android.results = {{"getAccountsByType", std::vector{android.MakeObject("account")}},
                     {"name", "asha@example.org"},
                     {"SDK_INT", 23},
                     {"checkSelfPermission", Etcetera::PERMISSION_DENIED}};
  EXPECT_TRUE(Etcetera::CheckIfAccountPresent());
  // Finding an account also stores its name as the player's email.
  EXPECT_EQ(LocalStorage::Instance().GetString("email"), "asha@example.org");
  EXPECT_TRUE(Etcetera::IsAnyPermissionDenied());
  Etcetera::RequestAcctPermissions();
  EXPECT_EQ(android.calls.back(), R"(<currentActivity>.requestPermissions(["android.permission.GET_ACCOUNTS"], 0))");
}

}  // namespace
}  // namespace skarnel
