#pragma once

#include <string>

// The keys of the backend's documents.
namespace skarnel::api::Schema {

namespace Player {
inline constexpr char PlayerId[] = "_id";
inline constexpr char PlayerName[] = "nm";
inline constexpr char PlayerNameSuffix[] = "nms";
inline constexpr char Email[] = "em";
inline constexpr char DeviceId[] = "di";
inline constexpr char DeviceType[] = "dt";
inline constexpr char DeviceToken[] = "dtk";
inline constexpr char FacebookId[] = "fbid";
inline constexpr char FacebookToken[] = "fbtk";
inline constexpr char PhoneNumbers[] = "ph";
inline constexpr char Wallet[] = "wlt";
inline constexpr char GameData[] = "gd";
inline constexpr char ItemsOwned[] = "io";
inline constexpr char ItemsEquipped[] = "eq";

// "Ann#7", or "Ann" for the suffix 0.
inline std::string FormatName(const std::string& name, int suffix) {
  return suffix == 0 ? name : name + "#" + std::to_string(suffix);
}

namespace WalletFields {
inline constexpr char Coins[] = "coins";
inline constexpr char diamonds[] = "diamonds";
}  // namespace WalletFields

namespace GameDataFields {
inline constexpr char TotalRaces[] = "tot";
inline constexpr char Group[] = "group";
inline constexpr char TotalWins[] = "win";
inline constexpr char TotalHits[] = "hit";
inline constexpr char TotalDeaths[] = "dth";
inline constexpr char TotalTrophies[] = "tr";
inline constexpr char TotalXP[] = "xp";
inline constexpr char Referer[] = "rf";
inline constexpr char VideoStarted[] = "v_start";
inline constexpr char VideoCompleted[] = "v_finish";
inline constexpr char ZaprStarted[] = "v_zapr_start";
inline constexpr char ZaprCompleted[] = "v_zapr_complete";
inline constexpr char IronSourceStarted[] = "v_iron_start";
inline constexpr char IronSourceCompleted[] = "v_iron_complete";
inline constexpr char VungleStarted[] = "v_vungle_start";
inline constexpr char VungleCompleted[] = "v_vungle_complete";
inline constexpr char UnityStarted[] = "v_unity_start";
inline constexpr char UnityCompleted[] = "v_unity_complete";
inline constexpr char AppNextStarted[] = "v_appnext_start";
inline constexpr char AppNextCompleted[] = "v_appnext_complete";
}  // namespace GameDataFields

namespace ItemsEquippedFields {
inline constexpr char Character[] = "ch";
inline constexpr char Weapon[] = "wpn";
}  // namespace ItemsEquippedFields

namespace ItemsOwnedFields {
inline constexpr char Id[] = "id";
inline constexpr char Type[] = "tp";
inline constexpr char ExpiryTimeStamp[] = "ets";
}  // namespace ItemsOwnedFields
}  // namespace Player

namespace APIRequest {
inline constexpr char ApplicationId[] = "aid";
inline constexpr char ApplicationVersion[] = "av";
inline constexpr char APIVersion[] = "api";
inline constexpr char DeviceId[] = "di";
inline constexpr char DeviceType[] = "dt";
inline constexpr char DeviceToken[] = "dtk";
inline constexpr char Email[] = "em";
inline constexpr char FacebookId[] = "fbid";
inline constexpr char FacebookToken[] = "fbtk";
inline constexpr char PhoneNumbers[] = "ph";
inline constexpr char PlayerId[] = "_id";
inline constexpr char PlayerName[] = "nm";
inline constexpr char PlayerNameSuffix[] = "nms";
inline constexpr char SyncVersion[] = "lbl";
inline constexpr char SessionId[] = "si";
inline constexpr char Wallet[] = "wlt";
inline constexpr char GameData[] = "gd";
inline constexpr char ItemsOwned[] = "io";
inline constexpr char ItemsEquipped[] = "eq";
inline constexpr char PageNumber[] = "pg";
inline constexpr char RecordsPerPage[] = "rp";

namespace WalletFields = Player::WalletFields;
namespace GameDataFields = Player::GameDataFields;
namespace ItemsOwnedFields = Player::ItemsOwnedFields;
}  // namespace APIRequest

namespace APIResponse {
inline constexpr char Error[] = "error";
inline constexpr char Message[] = "msg";
inline constexpr char Result[] = "result";

namespace ResultFields {
inline constexpr char Created[] = "created";
inline constexpr char Updated[] = "updated";
inline constexpr char Player[] = "player";
inline constexpr char Page[] = "pg";
inline constexpr char ResultsPerPage[] = "rp";
inline constexpr char Leaderboard[] = "lb";
inline constexpr char Data[] = "data";
inline constexpr char Available[] = "available";
inline constexpr char Banned[] = "banned";
inline constexpr char Name[] = "nm";
inline constexpr char NameSuffix[] = "nms";
}  // namespace ResultFields
}  // namespace APIResponse

namespace Leaderboard {
inline constexpr char PageNo[] = "pg";
inline constexpr char ResultsPerPage[] = "rp";
inline constexpr char LeaderboardItems[] = "lb";
}  // namespace Leaderboard

}  // namespace skarnel::api::Schema
