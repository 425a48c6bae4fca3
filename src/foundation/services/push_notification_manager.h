#pragma once

#include <functional>
#include <optional>
#include <string>

#include "foundation/records/json.h"

namespace skarnel {

// The device's push registration, and the notification that launched the game. It sets itself up at its first use.
class PushNotificationManager {
 public:
  using TextHandler = std::function<void(const std::string&)>;
  using NotificationHandler = std::function<void(const Json& data)>;

  static constexpr const char* LAUNCH_SCENE_NAME_KEY = "scene";
  static constexpr const char* LAUNCH_SCENE_SECTION_KEY = "scene_section";
  static constexpr const char* LAUNCH_ROOM_NAME_KEY = "room";
  static constexpr const char* LAUNCH_USER_NAME_KEY = "un";

  static void Init();

  // Each is empty when unknown.
  static std::string NotificationIdentifier() { return GCMToken(); }
  static std::string GCMToken();
  static std::string APNSToken();
  static std::string ADPToken();
  static std::string GCMSenderId();

  static std::optional<Json> LaunchNotification();
  static void SetLaunchNotification(std::optional<Json> value);
  static std::optional<std::string> LaunchSceneName() { return LaunchText(LAUNCH_SCENE_NAME_KEY); }
  static std::optional<std::string> LaunchSceneSection() { return LaunchText(LAUNCH_SCENE_SECTION_KEY); }
  static std::optional<std::string> LaunchRoomName() { return LaunchText(LAUNCH_ROOM_NAME_KEY); }
  static std::optional<std::string> LaunchUserName() { return LaunchText(LAUNCH_USER_NAME_KEY); }
  static void ClearRoomOptions();
  static void ClearLaunchNotification() { SetLaunchNotification(std::nullopt); }

  // Stores the token on success.
  static void Register();
  static void Register(TextHandler onSuccess, TextHandler onFailure);
  static void UnRegister();
  // Tells the push service the player's group and id, so that a campaign can pick its audience.
  static void SendTags();

  // Gives the number with which to remove the handler.
  static int AddOnNotificationReceived(NotificationHandler handler);
  static void RemoveOnNotificationReceived(int subscription);

  // For services that Android's plug-in does not report: nothing is connected to these.
  static void HandleGoogleCloudMessagingUnRegistrationFailedEvent(const std::string& error);
  static void HandleRemoteNotificationReceivedEvent(const Json& data);
  static void HandleReceivedAtLaunchEvent(const Json& data);

 private:
  struct State;
  static State& Ready();

  static std::optional<std::string> LaunchText(const char* key);
  static void CheckIfLaunchedViaNotification();
  static void HandleRegistrationSucceededEvent(const std::string& token);
  static void HandleRegistrationFailedEvent(const std::string& error);
  static void HandleGoogleCloudMessagingNotificationReceivedEvent(const Json& data);
  static void HandleGoogleCloudMessagingUnRegistrationSucceededEvent(const std::string& id);
  static void IdsAvailable(const std::string& userID, const std::string& pushToken);
};

}  // namespace skarnel
