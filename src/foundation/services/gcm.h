/*
 * Static calls that hand notification work from game code to the device, with no data kept in the
 * class. LocalNotificationManager schedules through the three-argument form and cancels through
 * ClearAllNotifications.
 */
#pragma once

#include <cstdint>
#include <string>

namespace skarnel {

// Our notification plug-in in Android's native layer. Elsewhere nothing happens, and scheduling gives false.
class GCM {
 public:
  static bool ScheduleLocalNotification(int delayInSeconds, const std::string& title, const std::string& text);
  // The number of arguments tells the two overloads apart, so an int delay converts here without
  // ambiguity.
  static bool ScheduleLocalNotification(std::int64_t delayInSeconds, const std::string& title, const std::string& text,
                                        const std::string& tickerText, const std::string& groupHeader,
                                        const std::string& groupDescription, const std::string& expandedHeader,
                                        const std::string& expandedSummary, const std::string& data,
                                        const std::string& largeIcon, const std::string& smallIcon);
  static void ClearAllNotifications();
  static void SetApplicationPaused();
  static void SetApplicationStarted();
};

}  // namespace skarnel
