#pragma once

#include <optional>
#include <string>

#include "backend/api/schema.h"
#include "foundation/records/base_collection.h"

namespace skarnel::api {

// One row of a board.
class LeaderboardItem : public BaseModel {
 public:
  using BaseModel::BaseModel;

  std::optional<std::string> PlayerName() const { return GetString(Schema::Player::PlayerName); }
  int PlayerNameSuffix() const { return GetInt(Schema::Player::PlayerNameSuffix); }
  std::optional<std::string> FacebookId() const { return GetString(Schema::Player::FacebookId); }
  JsonRef GameDataDoc() const { return GetObject(Schema::Player::GameData); }
  JsonRef ItemsEquipped() const { return GetObject(Schema::Player::ItemsEquipped); }
  std::string ToString() const { return ""; }
};

// Writes "rank", counted from 1, into each row of the array.
class LeaderboardItemCollection : public BaseCollection<LeaderboardItem> {
 public:
  explicit LeaderboardItemCollection(JsonRef rows);
};

// One page of a board.
class Leaderboard : public BaseModel {
 public:
  using BaseModel::BaseModel;

  int PageNo() const { return GetInt(Schema::Leaderboard::PageNo); }
  int ResultsPerPage() const { return GetInt(Schema::Leaderboard::ResultsPerPage); }
  const LeaderboardItemCollection& Items() const;

 private:
  mutable std::optional<LeaderboardItemCollection> m_items;
};

}  // namespace skarnel::api
