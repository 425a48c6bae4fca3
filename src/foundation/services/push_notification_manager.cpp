/*
 * Connects the push plug-in with the game through one shared State. The token getters,
 * registration, subscriptions and launch lookups pass through Ready, which runs Init on first use
 * to install the event handlers and read the launch notification. Register stores a pair of
 * handlers and calls the plug-in, whose answer comes back through a registration event to one of
 * them. Incoming messages go to the numbered subscribers. SendTags works in two steps, since the
 * tags go out once the push service reports its ids.
 */
#include "foundation/services/push_notification_manager.h"

#include <fmt/format.h>

#include <map>
#include <utility>

#include "engine/shared_state.h"
#include "foundation/config/game_config.h"
#include "foundation/profile/player_profile.h"
#include "foundation/services/etcetera.h"
#include "foundation/storage/local_storage.h"
#include "foundation/storage/local_storage_keys.h"
#include "foundation/util/util.h"
#include "platform/services/push.h"

namespace skarnel {
namespace {

using platform::PushRegistration;

// Turns a parse result of another kind, such as an array, into nullopt, so that callers have one
// test for unusable text.
std::optional<Json> ParseObject(const std::string& text) {
  Json value = ParseJsonObject(text);
  if (!value.is_object()) return std::nullopt;
  return std::make_optional(std::move(value));
}

}  // namespace

struct PushNotificationManager::State {
  bool isSetUp = false;
  std::optional<Json> launchNotification;
  TextHandler registrationSuccessHandler;
  TextHandler registrationFailureHandler;
  // Ordered by subscription number, so handlers run in the order in which they were added.
  std::map<int, NotificationHandler> onNotificationReceived;
  int lastSubscription = 0;
};

PushNotificationManager::State& PushNotificationManager::Ready() {
  if (!Shared<State>().isSetUp) Init();
  return Shared<State>();
}

void PushNotificationManager::Init() {
  // Set before the work, because CheckIfLaunchedViaNotification can reach SetLaunchNotification
  // and so Ready. With the flag still false, Ready would call Init again without end.
  Shared<State>().isSetUp = true;
  PushRegistration& plugin = Shared<PushRegistration>();
  // Installed ahead of Initialize, so that an event raised during that call already finds its
  // handler.
  plugin.SetHandlers({
      .onRegistered = HandleRegistrationSucceededEvent,
      .onError = HandleRegistrationFailedEvent,
      .onMessage = HandleGoogleCloudMessagingNotificationReceivedEvent,
      .onUnregistered = HandleGoogleCloudMessagingUnRegistrationSucceededEvent,
  });
  plugin.Initialize();
  CheckIfLaunchedViaNotification();
}

void PushNotificationManager::CheckIfLaunchedViaNotification() {
  std::optional<Json> data = ParseObject(Etcetera::GetLaunchNotificationData().value_or(""));
  // Only a parsed object is stored. Without one, a launch notification set earlier stays in place.
  if (data) SetLaunchNotification(std::move(data));
}

std::string PushNotificationManager::GCMToken() {
  Ready();
  return LocalStorage::Instance().GetStringOrDefault(LocalStorageKeys::GCM_TOKEN);
}

std::string PushNotificationManager::APNSToken() {
  Ready();
  return LocalStorage::Instance().GetStringOrDefault(LocalStorageKeys::APNS_TOKEN);
}

std::string PushNotificationManager::ADPToken() {
  Ready();
  return LocalStorage::Instance().GetStringOrDefault(LocalStorageKeys::ADP_TOKEN);
}

std::string PushNotificationManager::GCMSenderId() {
  Ready();
  return GameConfig::GCMSenderId();
}

std::optional<Json> PushNotificationManager::LaunchNotification() { return Ready().launchNotification; }

void PushNotificationManager::SetLaunchNotification(std::optional<Json> value) {
  Ready().launchNotification = std::move(value);
}

// No notification, a missing key and a null value all give nullopt, so callers cannot tell them
// apart. Other values come back as text, whatever their JSON type.
std::optional<std::string> PushNotificationManager::LaunchText(const char* key) {
  const std::optional<Json>& data = Ready().launchNotification;
  if (!data || !data->contains(key) || data->at(key).is_null()) return std::nullopt;
  return TextForm(data->at(key));
}

void PushNotificationManager::ClearRoomOptions() {
  for (const char* key : {LAUNCH_ROOM_NAME_KEY, LAUNCH_USER_NAME_KEY}) {
    // A result from LaunchText proves that a notification is held, which the dereference needs. A
    // key with a null value is left in, but it reads as absent anyway. The scene keys are
    // untouched, so the scene lookups still answer afterwards.
    if (LaunchText(key)) Ready().launchNotification->erase(key);
  }
}

// Log lines leave the token out: whoever has it can send this device notifications.
void PushNotificationManager::Register() {
  Util::Log("[PushNotificationManager] - Calling Register");
  Register(
      [](const std::string& token) {
        Util::Log("[PushNotificationManager] - Register Success - ");
        // This is the key GCMToken reads. Callers of the other overload bring their own handlers
        // and must store the token themselves if they want it kept.
        LocalStorage::Instance().SetString(LocalStorageKeys::GCM_TOKEN, token);
      },
      [](const std::string&) { Util::Log("[PushNotificationManager] - Register Error"); });
}

void PushNotificationManager::Register(TextHandler onSuccess, TextHandler onFailure) {
  // Both handlers are stored before the plug-in is called, in case it answers during the call.
  // There is one pair for the whole game: a second registration replaces it, and an answer still
  // due to the first goes to the new pair. The pair is not cleared after use, so a later event
  // calls it again.
  Ready().registrationSuccessHandler = std::move(onSuccess);
  Ready().registrationFailureHandler = std::move(onFailure);
  try {
    Shared<PushRegistration>().Register(GCMSenderId());
  } catch (const std::exception& error) {
    // The plug-in reports its failures through the error handler.
    Util::LogError(error.what());
  }
}

void PushNotificationManager::UnRegister() {
  Ready();
  Shared<PushRegistration>().Unregister();
}

void PushNotificationManager::HandleRegistrationSucceededEvent(const std::string& token) {
  Util::Log("[PushNotification] Registration Succeeded - ");
  // Reset on success and failure alike, and ahead of the handler, which may run any code.
  Etcetera::SetIsShowingNativePopup(false);
  // Works on a copy, because the handler may call Register and so replace the stored function
  // while it is running. An empty handler is skipped.
  if (const TextHandler handler = Ready().registrationSuccessHandler) handler(token);
}

void PushNotificationManager::HandleRegistrationFailedEvent(const std::string& error) {
  Util::Log("[PushNotification] Registration Failed - " + error);
  Etcetera::SetIsShowingNativePopup(false);
  if (const TextHandler handler = Ready().registrationFailureHandler) handler(error);
}

void PushNotificationManager::HandleGoogleCloudMessagingUnRegistrationSucceededEvent(const std::string& id) {
  Util::Log("[PushNotification] GCM UnRegistration Succeeded for id - " + id);
}

void PushNotificationManager::HandleGoogleCloudMessagingUnRegistrationFailedEvent(const std::string& error) {
  Util::Log("[PushNotification] GCM UnRegistration Failed - " + error);
}

int PushNotificationManager::AddOnNotificationReceived(NotificationHandler handler) {
  State& state = Ready();
  // The counter rises before use, so the first number is 1, and removing a handler does not free
  // its number. A stale number therefore cannot remove someone else's handler.
  state.onNotificationReceived[++state.lastSubscription] = std::move(handler);
  return state.lastSubscription;
}

void PushNotificationManager::RemoveOnNotificationReceived(int subscription) {
  // Erasing an unknown number does nothing, so removing twice is harmless.
  Ready().onNotificationReceived.erase(subscription);
}

void PushNotificationManager::HandleGoogleCloudMessagingNotificationReceivedEvent(const Json& data) {
  if (data.is_null()) return;
  // A copy, because a subscriber may add or remove one.
  const std::map<int, NotificationHandler> subscribers = Ready().onNotificationReceived;
  // Since the copy is what is walked, a handler removed during delivery still gets this message,
  // and one added waits for the next.
  for (const auto& [subscription, handler] : subscribers) handler(data);
}

void PushNotificationManager::HandleRemoteNotificationReceivedEvent(const Json& data) {
  Util::Log("[PushNotification] Apple Push Notification Received - " + TextForm(data));
  HandleGoogleCloudMessagingNotificationReceivedEvent(data);
}

void PushNotificationManager::HandleReceivedAtLaunchEvent(const Json& data) {
  Util::Log(fmt::format("[PushNotification] Received at launch, entries: {}", data.size()));
  for (const auto& entry : data.items()) Util::Log("[PushNotification] Key: " + entry.key());
  const std::string aps = data.contains("aps") ? TextForm(data["aps"]) : "";
  Util::Log("[PushNotification] aps: " + aps);
  // Unlike CheckIfLaunchedViaNotification, this stores the result even when it is nullopt, so an
  // aps that is not an object clears the launch notification held before.
  SetLaunchNotification(ParseObject(aps));
  Util::Log("[PushNotification] Launch notification: " + ToJsonText(LaunchNotification().value_or(Json())));
}

void PushNotificationManager::SendTags() {
  Ready();
  Shared<platform::PushService>().RequestIds(IdsAvailable);
}

// Both ids go unused: their arrival is only the signal to send. Tag values are text, so the group
// number is converted, 7 becoming "7".
void PushNotificationManager::IdsAvailable(const std::string&, const std::string&) {
  Util::Log(">>>>>>>>>>>>>>>>>>> pid : " + PlayerProfile::PlayerId());
  auto& service = Shared<platform::PushService>();
  service.SendTag("group_id", std::to_string(PlayerProfile::GroupId()));
  service.SendTag("pid", PlayerProfile::PlayerId());
}

}  // namespace skarnel
