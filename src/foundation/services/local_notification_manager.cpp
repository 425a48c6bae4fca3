/*
 * Turns message texts and times into notifications that the device shows later. Both
 * ScheduleNotification forms end in the one that takes a point in time, which converts it to whole
 * seconds from now and passes them to GCM. SetupBasicNotifications clears what is pending, picks a
 * message table by language and books reminders from shuffled rows. No state is kept here, so
 * nothing scheduled can be looked up again.
 */
#include "foundation/services/local_notification_manager.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <limits>
#include <numeric>
#include <vector>

#include "engine/scene/random.h"
#include "engine/shared_state.h"
#include "foundation/services/etcetera.h"
#include "foundation/services/gcm.h"
#include "foundation/util/util.h"
#include "platform/services/push.h"

namespace skarnel {
namespace {

// SetupBasicNotifications uses row 0 of the shuffle for the first reminder and rows 1 to 3 for the
// days, so this must stay below the table's 12 rows.
constexpr int kDailyReminders = 3;

}  // namespace

const std::array<std::string_view, 7> LocalNotificationManager::HINGLISH_DAILY_REWARD_MESSAGES = {
    "Free mei inaam chahiye?",
    "Taufa ruka hain tumhara. Aakey le jao",
    "Dealer tumhe kuch dena chahta hai. Jaldi aao!",
    "Roz kheloge to aagey badhoge",
    "Aa vaapis varna gift nahi milega",
    "Samay kisi ke liye nahi rukta",
    "Roz khelo tabhi best racer banoge",
};

const std::array<std::string_view, 7> LocalNotificationManager::ENGLISH_DAILY_REWARD_MESSAGES = {
    "Want your free gift?",
    "A free gift is waiting. Come get it.",
    "The dealer has a surprise for you. Come fast!",
    "Practicing daily makes you perfect",
    "Come back and get your reward.",
    "Time waits for no one",
    "More practice, more rewards!",
};

const std::array<std::string_view, 12> LocalNotificationManager::HINGLISH_MESSAGE = {
    "Tumhare bina Skarnel ki table sooni hai",
    "Kya tum hukum ke ikke se bach paoge?",
    "Sab tumhe miss karte hei. Chalo race karey",
    "Hukum ka badshah sabko sata raha hai. Madad karo!",
    "Chalo milkar hukum ke badshah ko harayein",
    "Dealer aaj nayi gaddi dikha raha hai",
    "Aj toh bhaagne me maza aayega",
    "Aaj Skarnel ki table par party hai",
    "Aaj sab race ke mood mein hain!",
    "Mission pure karo aur paao inaam",
    "Kya aapne apne missions poore kiye?",
    "Naye missions, zaada inaam",
};

const std::array<std::string_view, 12> LocalNotificationManager::ENGLISH_MESSAGES = {
    "The Skarnel table feels empty without you",
    "Can you escape the ace of spades?",
    "Everyone in here misses you.",
    "The king of spades is creating chaos. Help!",
    "Let's beat the king of spades together",
    "The dealer is showing off a new deck",
    "Today will be fun to race!",
    "There's a party at the Skarnel table today",
    "Everyone is ready to race!",
    "Complete your mission and earn rewards",
    "Completed all your missions?",
    "New missions, more rewards",
};

std::string LocalNotificationManager::RandomMessage(std::span<const std::string_view> messageList) {
  // Leaves before the draw, because an empty list has no row to index.
  if (messageList.empty()) return {};
  return std::string(messageList[Shared<Random>().Range(0, static_cast<int>(messageList.size()))]);
}

void LocalNotificationManager::ScheduleNotification(const std::string& body, int delayInSeconds) {
  ScheduleNotification(body, Shared<Clock>().WallTime() + std::chrono::seconds(delayInSeconds));
}

void LocalNotificationManager::ScheduleNotification(const std::string& body, Clock::WallTimePoint alertTime) {
  using Limits = std::numeric_limits<int>;
  // The cast cuts towards zero, so 59.9 seconds become 59. A time already past gives a negative
  // delay, which is passed on as it is.
  const auto delay = std::chrono::duration_cast<std::chrono::seconds>(alertTime - Shared<Clock>().WallTime());
  // Narrowing a 64-bit count straight to int could change its sign. With the clamp, 3,000,000,000
  // seconds become 2,147,483,647.
  const auto seconds = static_cast<int>(std::clamp<std::int64_t>(delay.count(), Limits::min(), Limits::max()));
  GCM::ScheduleLocalNotification(seconds, "Skarnel", body);
  Util::Log(fmt::format("[LocalNotificationManager] (ScheduleNotification) {:%Y-%b-%d %H:%M:%S} - {}",
                        fmt::localtime(std::chrono::system_clock::to_time_t(alertTime)), body));
}

void LocalNotificationManager::CancelNotification(const std::string&) {
  GCM::ClearAllNotifications();
  Util::Log("[LocalNotificationManager] (CancelNotification)");
}

void LocalNotificationManager::CancelAllNotification() {
  GCM::ClearAllNotifications();
  Util::Log("[LocalNotificationManager] (CancelAllNotification)");
}

void LocalNotificationManager::SetupBasicNotifications() {
  Shared<platform::PushRegistration>().Initialize();
  // Must come before the scheduling below: afterwards it would wipe the new reminders, and without
  // it each run would add four more to the old ones.
  CancelAllNotification();

  // Both tables have the same type, so this binds a reference to one of them without copying.
  const auto& messages = Etcetera::GetDefaultLanguage() == "hi" ? HINGLISH_MESSAGE : ENGLISH_MESSAGES;
  std::vector<std::size_t> rows(messages.size());
  std::iota(rows.begin(), rows.end(), 0);
  // Shuffling row numbers instead of drawing four times is what keeps the messages different.
  rows = Util::Shuffle(rows);
  ScheduleNotification(std::string(messages[rows.front()]), REMINDER_SECONDS);
  // Days 1, 2 and 3 give delays of 86400, 172800 and 259200 seconds, counted from now and not from
  // midnight.
  for (int day = 1; day <= kDailyReminders; ++day) ScheduleNotification(std::string(messages[rows[day]]), day * DAY);
}

}  // namespace skarnel
