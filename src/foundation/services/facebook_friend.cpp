/*
 * Turns loosely typed JSON about a player's friends into FacebookFriend records and derives names,
 * picture address and level position from them. The constructor passes each known key through Read
 * with a converter that checks or reshapes the value, and the list functions build one record per
 * array element. Absent keys leave the defaults, while a value that cannot be converted throws to
 * the caller, so one bad friend fails a whole list.
 */
#include "foundation/services/facebook_friend.h"

#include <cmath>
#include <initializer_list>
#include <limits>
#include <stdexcept>

#include "foundation/services/facebook_sdk.h"
#include "foundation/services/social_picture.h"

namespace skarnel {
namespace {

template <class Number>
Number NumberFromText(const std::string& text) {
  const std::optional<Number> number = ParseNumber<Number>(text);
  if (!number) throw std::invalid_argument("a friend's value is not a number");
  return *number;
}

std::string ToText(const Json& value) { return value.get<std::string>(); }
bool ToBool(const Json& value) { return value.get<bool>(); }
// Parsed as a float and then widened, so the result has only single precision: "0.1" becomes about
// 0.100000001.
double ToSingle(const Json& value) { return NumberFromText<float>(TextForm(value)); }

int ToInt(const Json& value) {
  // Rounds to the nearest whole number, with halves going to the even one in the default rounding
  // mode: 2.5 gives 2 and 3.5 gives 4.
  const double number = std::nearbyint(NumberFromText<double>(TextForm(value)));
  // Must come before the cast, because converting a double outside the range of int is undefined.
  // The test is symmetric, so -2147483648 is refused as well.
  if (std::abs(number) > std::numeric_limits<int>::max()) throw std::out_of_range("a friend's number is too large");
  return static_cast<int>(number);
}

std::string ToStatistic(const Json& value) {
  const std::string text = TextForm(value);
  // -1 stands for an unknown statistic and becomes the same "NA" that a missing key leaves.
  return text == "-1" ? "NA" : text;
}

std::array<bool, 3> ToChallenges(const Json& value) {
  std::array<bool, 3> completed{};
  // Missing entries stay false and extra ones are ignored: [1, 0] gives true, false, false. A
  // value that is not an array gives three times false, which still differs from an absent key,
  // where the field stays without a value.
  for (std::size_t index = 0; value.is_array() && index < completed.size() && index < value.size(); ++index) {
    completed[index] = ToInt(value[index]) == 1;
  }
  return completed;
}

// The sources spell a field differently; of the keys that are present, the last one counts.
template <class Field, class Convert>
void Read(const Json& object, std::initializer_list<const char*> keys, Field& field, Convert convert) {
  for (const char* key : keys) {
    // Each key present is converted, even when a later one replaces the result, so a bad value
    // under an earlier key still throws.
    if (const auto member = object.find(key); member != object.end()) field = convert(*member);
  }
}

}  // namespace

FacebookFriend::FacebookFriend(const Json& friendJson) {
  if (friendJson.is_null()) return;
  if (!friendJson.is_object()) throw std::invalid_argument("a friend is not a JSON object");
  // With both "id": "7" and "fb": "9" present, the id becomes "9", so the order of these keys
  // matters.
  Read(friendJson, {"fbid", "id", "f", "fb"}, UserId, ToText);
  Read(friendJson, {"name", "nm", "n"}, Name, ToText);
  Read(friendJson, {"installed"}, IsApplicationInstalled, ToBool);
  Read(friendJson, {"bt"}, BestTime, ToSingle);
  Read(friendJson, {"lv"}, LevelNumber, ToInt);
  Read(friendJson, {"zn", "current_zone"}, ZoneNumber, ToInt);
  Read(friendJson, {"ch"}, CharacterName, ToText);
  Read(friendJson, {"rp"}, RacesPlayed, ToStatistic);
  Read(friendJson, {"rw"}, RacesWon, ToStatistic);
  Read(friendJson, {"wp"}, WinPercentage, ToStatistic);
  Read(friendJson, {"ht"}, TotalHits, ToStatistic);
  Read(friendJson, {"dt"}, TotalDeaths, ToStatistic);
  Read(friendJson, {"tr"}, Trophies, ToStatistic);
  Read(friendJson, {"cc"}, ChallengesCompleted, ToChallenges);
}

std::vector<FacebookFriend> FacebookFriend::GetFriendsFromJson(const Json::array_t& friendsJson) {
  return std::vector<FacebookFriend>(friendsJson.begin(), friendsJson.end());
}

std::optional<std::vector<FacebookFriend>> FacebookFriend::GetFriendsFromJson(const std::string& json) {
  // Tested first because the parser throws on an empty text. Text that is not JSON, or not an
  // array, throws below.
  if (json.empty()) return std::nullopt;
  const Json list = Json::parse(json);
  return GetFriendsFromJson(list.get_ref<const Json::array_t&>());
}

bool FacebookFriend::IsCurrentPlayer() const { return UserId == FacebookSDK::Instance().UserId(); }

// Without a space, find gives npos and substr returns the whole name. "Ann May Lee" gives "Ann"
// here and "Lee" from LastName.
std::string FacebookFriend::FirstName() const { return Name.substr(0, Name.find(' ')); }

std::string FacebookFriend::LastName() const {
  const std::size_t space = Name.rfind(' ');
  return space == std::string::npos ? Name : Name.substr(space + 1);
}

std::string FacebookFriend::ImageURL() const { return SocialPictureUrl(UserId); }

void FacebookFriend::PopulateZoneAndLevelFromKey(const std::string& key) {
  constexpr std::string_view kZone = "Zone";
  const std::size_t split = key.find('_');
  if (split == std::string::npos) throw std::invalid_argument("a level key has no level");
  // "Zone3_7_1" splits into "Zone3" and "7_1". Removing the word leaves zone 3, and cutting the
  // rest at its next underscore leaves level 7. A zone without the word, as in "3_7", works too.
  std::string zone = key.substr(0, split);
  if (const std::size_t word = zone.find(kZone); word != std::string::npos) zone.erase(word, kZone.size());
  const std::string rest = key.substr(split + 1);
  ZoneNumber = NumberFromText<int>(zone);
  LevelNumber = NumberFromText<int>(rest.substr(0, rest.find('_')));
}

}  // namespace skarnel
