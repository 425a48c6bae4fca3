#include <chrono>
#include <string>
#include <vector>

#include "foundation/services/gcm.h"
#include "foundation/services/local_notification_manager.h"
#include "foundation/services/push_notification_manager.h"
#include "foundation/services_fixture.h"
#include "foundation/storage/local_storage.h"
#include "platform/services/push.h"

namespace skarnel {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using Push = PushNotificationManager;

using NotificationsTest = test::ServicesTest;

TEST_F(NotificationsTest, RemindersReachThePluginWithItsArgumentsInOrder) {
  const std::string plugin = "com.zarvolabs.localnotification.plugin.library.LocalNotificationManager.";
  // Set before scheduling, because the short form of a reminder takes its small icon from the
  // deployment.
  Deployment().push.smallIcon = "icon";
  const test::RecordingBridge& android = BecomeAndroid();

  GCM::ScheduleLocalNotification(5, "title", "text", "tick", "gh", "gd", "eh", "es", "data", "large", "small");
  // The time lies 2.5 seconds in the past and arrives as -2L: whole seconds, cut toward zero and
  // not clamped to 0. Title and text fill the arguments the caller did not give.
  LocalNotificationManager::ScheduleNotification("Hi", Shared<Clock>().WallTime() - std::chrono::milliseconds(2500));
  // Cancelling one name reaches the plugin as clearAllNotifications, so it clears the other
  // reminders too.
  LocalNotificationManager::CancelNotification("Other");
  GCM::SetApplicationPaused();
  GCM::SetApplicationStarted();
  EXPECT_THAT(android.calls,
              ElementsAre(plugin + R"(createNotification(<currentActivity>, "large", "small", "title", "text", )"
                                   R"("tick", "gh", "gd", "eh", "es", "data", 5L))",
                          plugin + R"(createNotification(<currentActivity>, "", "icon", "Skarnel", "Hi", )"
                                   R"("Hi", "Skarnel", "Hi", "Skarnel", "Hi", "", -2L))",
                          plugin + "clearAllNotifications(<currentActivity>)", plugin + "setAppPaused()",
                          plugin + "setAppStarted()"));
}

TEST_F(NotificationsTest, SchedulingSaysWhetherTheCallWasMade) {
  const auto schedule = [] { return GCM::ScheduleLocalNotification(1, "a", "b"); };
  // False covers three cases: no Android at all, a plugin call that fails, and a current activity
  // that comes back empty.
  EXPECT_FALSE(schedule());
  test::RecordingBridge& android = BecomeAndroid();
  EXPECT_TRUE(schedule());
  android.failing = {"createNotification"};
  EXPECT_FALSE(schedule());
  android.failing = {};
  android.results["currentActivity"] = {};
  EXPECT_FALSE(schedule());
}

TEST_F(NotificationsTest, TheBasicRemindersReplaceTheOldOnes) {
  test::RecordingBridge& android = BecomeAndroid();
  android.results["getLanguage"] = "en";
  LocalNotificationManager::SetupBasicNotifications();
  // Setting up also makes calls that are not the plugin's, so they are dropped before comparing.
  // What remains is one clear, then delays of 2 hours and of 1, 2 and 3 days in seconds; clearing
  // last would wipe the new reminders.
  std::erase_if(android.calls, [](const std::string& call) { return !call.starts_with("com.zarvolabs"); });
  EXPECT_THAT(android.calls, ElementsAre(HasSubstr("clearAll"), EndsWith(" 7200L)"), EndsWith(" 86400L)"),
                                         EndsWith(" 172800L)"), EndsWith(" 259200L)")));
}

TEST_F(NotificationsTest, TheLaunchingNotificationIsReadAtFirstUse) {
  test::RecordingBridge& android = BecomeAndroid();
  // A number is handed out as text, so section 2 becomes "2", and a null name counts as absent.
  android.results["getString"] = R"({"scene":"SK_MainScene","room":"Skarnel","scene_section":2,"un":null})";
  EXPECT_EQ(Push::LaunchRoomName(), "Skarnel");
  EXPECT_EQ(Push::LaunchSceneSection(), "2");
  EXPECT_EQ(Push::LaunchUserName(), std::nullopt);
  EXPECT_EQ(android.calls.back(), R"(<getExtras>.getString("Notification_Data"))");

  // Forgets the room but keeps the scene of the same notification.
  Push::ClearRoomOptions();
  EXPECT_EQ(Push::LaunchRoomName(), std::nullopt);
  EXPECT_EQ(Push::LaunchSceneName(), "SK_MainScene");

  Push::ClearLaunchNotification();
  // Valid JSON that is not an object counts as no notification. The old one is cleared first so
  // that it cannot answer in place of this text.
  android.results["getString"] = "[1]";
  Push::Init();
  EXPECT_FALSE(Push::LaunchNotification());
}

TEST_F(NotificationsTest, ADesktopCannotRegister) {
  std::string error;
  // The success handler fails the test if it runs. The error is looked at after one frame, and the
  // identifier stays an empty text.
  Push::Register([](const std::string&) { ADD_FAILURE(); }, [&error](const std::string& text) { error = text; });
  RunFrames(1);
  EXPECT_EQ(error, "No push service is available.");
  EXPECT_EQ(Push::NotificationIdentifier(), "");
}

// Answers a registration inside the Register call itself, so the handlers must be set before it.
// The token carries the sender id, which shows that the configured id got through.
struct PhoneRegistration : platform::PushRegistration {
  void SetHandlers(Handlers value) override { handlers = std::move(value); }
  void Initialize() override {}
  void Register(const std::string& senderId) override { handlers.onRegistered("token for " + senderId); }
  void Unregister() override {}

  Handlers handlers;
};

// Hands over the ids at once and keeps the tags in the order they were sent.
struct PhonePushService : platform::PushService {
  void Start(Options) override {}
  void RequestIds(IdsHandler onAvailable) override { onAvailable("user", "token"); }
  void SendTag(const std::string& key, const std::string& value) override { tags.push_back(key + "=" + value); }

  std::vector<std::string> tags;
};

TEST_F(NotificationsTest, APhoneRegistersIsTaggedAndReceivesMessages) {
  const auto& plugin = Provide<platform::PushRegistration, PhoneRegistration>();
  const auto& service = Provide<platform::PushService, PhonePushService>();
  Deployment().push.senderId = "99";
  LocalStorage::Instance().SetString("player_id", "p1");

  Push::Register();
  // No frame is run in between, because the fake has already answered during Register.
  EXPECT_EQ(Push::NotificationIdentifier(), "token for 99");
  Push::SendTags();
  EXPECT_THAT(service.tags, ElementsAre(testing::MatchesRegex("group_id=[0-9]"), "pid=p1"));

  std::vector<std::string> received;
  // Declared ahead of the handler, which reads it by reference to remove itself. It does so while
  // being called, must still finish that message, and then misses "second".
  int subscription = 0;
  subscription = Push::AddOnNotificationReceived([&](const Json& data) {
    Push::RemoveOnNotificationReceived(subscription);
    received.push_back(data.at("text"));
  });
  for (const char* text : {"first", "second"}) plugin.handlers.onMessage({{"text", text}});
  EXPECT_THAT(received, ElementsAre("first"));
}

}  // namespace
}  // namespace skarnel
