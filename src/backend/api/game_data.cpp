#include "backend/api/game_data.h"

namespace skarnel::api {

Json GameData::GetDefaultObject() {
  namespace Keys = Schema::Player::GameDataFields;
  Json data;
  for (const char* key : {Keys::TotalRaces, Keys::TotalWins, Keys::TotalHits, Keys::TotalDeaths, Keys::TotalTrophies}) {
    data[key] = 0;
  }
  data[Keys::Referer] = "";
  for (const char* key :
       {Keys::VideoStarted, Keys::VideoCompleted, Keys::ZaprStarted, Keys::ZaprCompleted, Keys::IronSourceStarted,
        Keys::IronSourceCompleted, Keys::AppNextStarted, Keys::AppNextCompleted, Keys::UnityStarted,
        Keys::UnityCompleted, Keys::VungleStarted, Keys::VungleCompleted}) {
    data[key] = 0;
  }
  return data;
}

}  // namespace skarnel::api
