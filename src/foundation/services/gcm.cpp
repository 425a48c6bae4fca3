/*
 * Schedules and clears local notifications, and reports pauses and starts of the app, by calling
 * static methods of an Android plug-in. Each public method goes through CallPlugin, which finds
 * the native bridge, checks for an activity and turns exceptions into a logged false. The short
 * scheduling form only fills in the arguments of the long one.
 */
#include "foundation/services/gcm.h"

#include <spdlog/spdlog.h>

#include <string_view>

#include "engine/shared_state.h"
#include "platform/deployment_settings.h"
#include "platform/system/native_bridge.h"

namespace skarnel {
namespace {

constexpr const char* kPluginClass = "com.zarvolabs.localnotification.plugin.library.LocalNotificationManager";

// Says whether the plug-in's method expects the activity as its first argument.
enum class Activity { kPassedFirst, kNotPassed };

// True once the call has been made. The plug-in is called only while an activity is running.
bool CallPlugin(std::string_view operation, const std::string& method, Activity use,
                platform::NativeArguments arguments = {}) {
  auto* const bridge = FindShared<platform::NativeBridge>();
  if (bridge == nullptr) return false;
  try {
    const platform::NativeObject activity = bridge->CurrentActivity();
    // Required even for methods that do not receive the activity.
    if (!activity) return false;
    // The plug-in matches arguments by position, so the activity goes in front of those the caller
    // listed.
    if (use == Activity::kPassedFirst) arguments.insert(arguments.begin(), activity);
    bridge->CallStatic(kPluginClass, method, arguments);
    // Means that the plug-in returned without an exception, not that a notification was shown.
    return true;
  } catch (const std::exception& error) {
    spdlog::error("[GCM] {} Exception: {}", operation, error.what());
    return false;
  }
}

}  // namespace

bool GCM::ScheduleLocalNotification(int delayInSeconds, const std::string& title, const std::string& text) {
  spdlog::debug("[GCM] ScheduleLocalNotification delay:{} title:{} text:{}", delayInSeconds, title, text);
  // The title also serves as group and expanded header, and the text as ticker, group description
  // and expanded summary. Data and large icon stay empty, and the small icon comes from the
  // deployment settings.
  return ScheduleLocalNotification(delayInSeconds, title, text, text, title, text, title, text, "", "",
                                   Shared<platform::DeploymentSettings>().push.smallIcon);
}

bool GCM::ScheduleLocalNotification(std::int64_t delayInSeconds, const std::string& title, const std::string& text,
                                    const std::string& tickerText, const std::string& groupHeader,
                                    const std::string& groupDescription, const std::string& expandedHeader,
                                    const std::string& expandedSummary, const std::string& data,
                                    const std::string& largeIcon, const std::string& smallIcon) {
  return CallPlugin("ScheduleLocalNotification", "createNotification", Activity::kPassedFirst,
                    {largeIcon, smallIcon, title, text, tickerText, groupHeader, groupDescription, expandedHeader,
                     expandedSummary, data, delayInSeconds});
}

void GCM::ClearAllNotifications() {
  // The result is dropped; a failure shows only in the log, and a missing bridge or activity
  // passes silently.
  CallPlugin("ClearAllNotifications", "clearAllNotifications", Activity::kPassedFirst);
}

void GCM::SetApplicationPaused() { CallPlugin("SetApplicationPaused", "setAppPaused", Activity::kNotPassed); }
void GCM::SetApplicationStarted() { CallPlugin("SetApplicationStarted", "setAppStarted", Activity::kNotPassed); }

}  // namespace skarnel
