#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/clock.h"

namespace skarnel {

// Reminders that the device itself shows while the game is closed.
class LocalNotificationManager {
 public:
  static constexpr int SECOND = 1;
  static constexpr int MINUTE = 60;
  static constexpr int HOUR = 3600;
  static constexpr int DAY = 86400;
  static constexpr int REMINDER_SECONDS = 7200;

  // Each English table translates the Hinglish one row for row.
  static const std::array<std::string_view, 7> HINGLISH_DAILY_REWARD_MESSAGES;
  static const std::array<std::string_view, 7> ENGLISH_DAILY_REWARD_MESSAGES;
  static const std::array<std::string_view, 12> HINGLISH_MESSAGE;
  static const std::array<std::string_view, 12> ENGLISH_MESSAGES;

  static std::string RandomMessage(std::span<const std::string_view> messageList);

  static void ScheduleNotification(const std::string& body, int delayInSeconds);
  static void ScheduleNotification(const std::string& body, Clock::WallTimePoint alertTime);
  // The plug-in cannot cancel just one, so this too clears them all.
  static void CancelNotification(const std::string& body);
  static void CancelAllNotification();

  // Replaces what is scheduled by one reminder in two hours and one on each of the next three days, all different.
  static void SetupBasicNotifications();
};

}  // namespace skarnel
