#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "foundation/records/json.h"

namespace skarnel {

// A friend as the social graph or the backend describes one. A value of the wrong kind throws.
struct FacebookFriend {
  FacebookFriend() = default;
  // Null gives the defaults.
  explicit FacebookFriend(const Json& friendJson);

  static std::vector<FacebookFriend> GetFriendsFromJson(const Json::array_t& friendsJson);
  // None for an empty text.
  static std::optional<std::vector<FacebookFriend>> GetFriendsFromJson(const std::string& json);

  bool IsCurrentPlayer() const;
  std::string FirstName() const;
  std::string LastName() const;
  std::string ImageURL() const;
  // From a key such as "Zone2_14".
  void PopulateZoneAndLevelFromKey(const std::string& key);

  std::string UserId;
  std::string Name;
  bool IsApplicationInstalled = false;
  double BestTime = 0;
  int LevelNumber = 0;
  int ZoneNumber = 0;
  std::string CharacterName;
  std::string RacesPlayed = "NA";
  std::string RacesWon = "NA";
  std::string WinPercentage = "NA";
  std::string TotalHits = "NA";
  std::string TotalDeaths = "NA";
  std::string Trophies = "NA";
  std::optional<std::array<bool, 3>> ChallengesCompleted;
};

}  // namespace skarnel
