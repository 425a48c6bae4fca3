#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cards/card.h"
#include "cards/chance.h"

// The helpers that every screen and game uses. The heavier ones have headers of their own beside this one:
// util_documents.h, util_lists.h, util_sprites.h, util_web.h and util_xml.h.
namespace skarnel::Util {

// Time, in seconds since 1970.
std::int64_t ToUnixTimestamp(std::chrono::system_clock::time_point dt);
std::chrono::system_clock::time_point FromUnixTimestamp(std::int64_t timestamp);
int CurrentUTCTimestamp();
// Hours ahead of UTC, to one decimal.
double GetTimeZone();

// "99,999", "2.5 La", "1.23 Cr".
std::string GetChipInString(int iChips);
std::string toIndianFormat(std::int64_t x);
// "Trail" to "High card", or empty without cards. The evaluator sorts the caller's list by value.
std::string GetHandRankWithPercentage(std::vector<cards::Card>& cards);
inline std::string GetHandRankWithPercentage(std::vector<cards::Card>&& cards) {
  return GetHandRankWithPercentage(cards);
}
// Empty for an empty id, and when no picture host is set.
std::string GetFBAvatarURL(const std::string& fbId);

// A character outside ASCII becomes '?'.
std::string ToAscii(const std::string& text);
// Of the ToAscii form, as 40 lower-case hexadecimal digits.
std::string SHA1Encode(const std::string& plainText);
// Its own inverse.
std::string ROT47Str(const std::string& value);
std::string ToBase64(const std::string& bytes);
std::string FromBase64(const std::string& text);
// Keeps empty pieces.
std::vector<std::string> Split(const std::string& text, char separator);
// Both change ASCII letters only.
std::string ToLower(std::string text);
std::string ToTitleCase(std::string word);
// Sorts the list.
int Median(std::span<int> list);

// The millisecond part of the wall time.
unsigned ShuffleSeed();

// A shuffled copy. Within one millisecond, lists of equal length get the same order.
template <class T>
std::vector<T> Shuffle(const std::vector<T>& list) {
  std::mt19937 generator(ShuffleSeed());
  return cards::Shuffled(list, [&](int count) { return std::uniform_int_distribution<int>(0, count - 1)(generator); });
}

// Leaves the room, drops the room listeners of the namespace homeName and the chat listener, and loads the scene.
void LeaveRoom(const std::string& roomName, const std::string& homeName,
               const std::optional<std::string>& loadLevelName);

// One buzz, if the player allows it.
void Vibrate();
// For every tick of a turn timer: buzzes once at 2 % and once at 50 %. SetIVibrateIndex(0) starts the next turn.
void Vibrate(float fTimer, float fMaxTimerToChaal);
int iVibrateIndex();
void SetIVibrateIndex(int value);

// What the last backend request or ping found; true at first.
bool IsInternetReachable();
void SetIsInternetReachable(bool value);

std::string DeviceId();
std::string DeviceModel();
bool CheckIfAndroidAppIsInstalled(const std::string& packageName);

// Traces that are silent on purpose. What must be seen goes to spdlog.
inline void Log(std::string_view /*message*/) {}
template <class Context>
void Log(std::string_view /*message*/, const Context&) {}
inline void LogError(std::string_view /*message*/) {}
template <class Event>
void PrintKeys(const Event&) {}

}  // namespace skarnel::Util
