#pragma once

#include <optional>
#include <string>

#include "backend/api/schema.h"
#include "foundation/records/base_model.h"

namespace skarnel::api {

// A player's statistics.
class GameData : public BaseModel {
 public:
  using BaseModel::BaseModel;
  // What a new player is registered with.
  static Json GetDefaultObject();

  int TotalRaces() const { return GetInt(Schema::Player::GameDataFields::TotalRaces); }
  void SetTotalRaces(int value) { Set(Schema::Player::GameDataFields::TotalRaces, value); }
  int Group() const { return GetInt(Schema::Player::GameDataFields::Group); }
  void SetGroup(int value) { Set(Schema::Player::GameDataFields::Group, value); }
  int TotalWins() const { return GetInt(Schema::Player::GameDataFields::TotalWins); }
  void SetTotalWins(int value) { Set(Schema::Player::GameDataFields::TotalWins, value); }
  int TotalHits() const { return GetInt(Schema::Player::GameDataFields::TotalHits); }
  void SetTotalHits(int value) { Set(Schema::Player::GameDataFields::TotalHits, value); }
  int TotalDeaths() const { return GetInt(Schema::Player::GameDataFields::TotalDeaths); }
  void SetTotalDeaths(int value) { Set(Schema::Player::GameDataFields::TotalDeaths, value); }
  int TotalTrophies() const { return GetInt(Schema::Player::GameDataFields::TotalTrophies); }
  void SetTotalTrophies(int value) { Set(Schema::Player::GameDataFields::TotalTrophies, value); }
  int TotalXP() const { return GetInt(Schema::Player::GameDataFields::TotalXP); }
  void SetTotalXP(int value) { Set(Schema::Player::GameDataFields::TotalXP, value); }
  std::optional<std::string> Referer() const { return GetString(Schema::Player::GameDataFields::Referer); }
  void SetReferer(const std::string& value) { Set(Schema::Player::GameDataFields::Referer, value); }

  // Videos, in all and for each network.
  int VideosStarted() const { return GetInt(Schema::Player::GameDataFields::VideoStarted); }
  void SetVideosStarted(int value) { Set(Schema::Player::GameDataFields::VideoStarted, value); }
  int VideosCompleted() const { return GetInt(Schema::Player::GameDataFields::VideoCompleted); }
  void SetVideosCompleted(int value) { Set(Schema::Player::GameDataFields::VideoCompleted, value); }
  int ZaprStarted() const { return GetInt(Schema::Player::GameDataFields::ZaprStarted); }
  void SetZaprStarted(int value) { Set(Schema::Player::GameDataFields::ZaprStarted, value); }
  int ZaprCompleted() const { return GetInt(Schema::Player::GameDataFields::ZaprCompleted); }
  void SetZaprCompleted(int value) { Set(Schema::Player::GameDataFields::ZaprCompleted, value); }
  int AppNextStarted() const { return GetInt(Schema::Player::GameDataFields::AppNextStarted); }
  void SetAppNextStarted(int value) { Set(Schema::Player::GameDataFields::AppNextStarted, value); }
  int AppNextCompleted() const { return GetInt(Schema::Player::GameDataFields::AppNextCompleted); }
  void SetAppNextCompleted(int value) { Set(Schema::Player::GameDataFields::AppNextCompleted, value); }
  int UnityStarted() const { return GetInt(Schema::Player::GameDataFields::UnityStarted); }
  void SetUnityStarted(int value) { Set(Schema::Player::GameDataFields::UnityStarted, value); }
  int UnityCompleted() const { return GetInt(Schema::Player::GameDataFields::UnityCompleted); }
  void SetUnityCompleted(int value) { Set(Schema::Player::GameDataFields::UnityCompleted, value); }
  int IronSourceStarted() const { return GetInt(Schema::Player::GameDataFields::IronSourceStarted); }
  void SetIronSourceStarted(int value) { Set(Schema::Player::GameDataFields::IronSourceStarted, value); }
  int IronSourceCompleted() const { return GetInt(Schema::Player::GameDataFields::IronSourceCompleted); }
  void SetIronSourceCompleted(int value) { Set(Schema::Player::GameDataFields::IronSourceCompleted, value); }
  int VungleStarted() const { return GetInt(Schema::Player::GameDataFields::VungleStarted); }
  void SetVungleStarted(int value) { Set(Schema::Player::GameDataFields::VungleStarted, value); }
  int VungleCompleted() const { return GetInt(Schema::Player::GameDataFields::VungleCompleted); }
  void SetVungleCompleted(int value) { Set(Schema::Player::GameDataFields::VungleCompleted, value); }
};

}  // namespace skarnel::api
