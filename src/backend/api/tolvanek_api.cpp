#include "backend/api/tolvanek_api.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "engine/shared_state.h"
#include "foundation/config/game_config.h"
#include "foundation/profile/player_profile.h"
#include "foundation/profile/settings.h"
#include "foundation/services/etcetera.h"
#include "foundation/services/facebook_sdk.h"
#include "foundation/services/push_notification_manager.h"
#include "foundation/storage/local_storage.h"
#include "foundation/util/util.h"
#include "platform/deployment_settings.h"

namespace skarnel::api {
namespace {

namespace Results = Schema::APIResponse::ResultFields;

constexpr char kPlayerKey[] = "api_player";
constexpr int kOpponentCount = 15;

// 0 for anything that is no number: a reply must not be able to throw halfway through changing the profile.
int NameSuffixIn(const JsonRef& document) {
  const double suffix = ParseNumber<double>(TextForm(*document.Member(Results::NameSuffix))).value_or(0);
  return std::abs(suffix) <= INT_MAX ? static_cast<int>(std::nearbyint(suffix)) : 0;
}

std::string FullNameOf(const Player& player) {
  return Schema::Player::FormatName(player.PlayerName().value_or(""), NameSuffixIn(player.GetRaw()));
}

void CopyProfileInto(Player& player) {
  player.SetPlayerName(PlayerProfile::PlayerName());
  player.Wallet().SetCoins(PlayerProfile::CurrentChips());
  GameData data = player.GameData();
  data.SetTotalRaces(PlayerProfile::RacesTotal());
  data.SetGroup(PlayerProfile::GroupId());
  data.SetTotalWins(PlayerProfile::RacesWon());
  data.SetTotalHits(PlayerProfile::HitsTotal());
  data.SetTotalDeaths(PlayerProfile::DeathsTotal());
  data.SetTotalTrophies(PlayerProfile::Trophies());
  data.SetTotalXP(PlayerProfile::XP());
  data.SetReferer(TextForm(Etcetera::GetInstallAttributionParams().at("pid")));
}

}  // namespace

TolvanekApi::State& TolvanekApi::Current() {
  if (State* state = FindShared<State>()) return *state;
  State& state = Shared<State>();
  if (const JsonRef stored = ApiPlayerDoc()) state.player.emplace(stored);
  return state;
}

std::string TolvanekApi::APPLICATION_ID() { return GameConfig::ZarvoAPIApplicationId(); }
std::string TolvanekApi::Publisher() { return Shared<platform::DeploymentSettings>().backend.publisherCode; }
std::string TolvanekApi::DeviceId() { return Util::DeviceId(); }
std::string TolvanekApi::DeviceToken() { return PushNotificationManager::NotificationIdentifier(); }
double TolvanekApi::APP_VERSION() { return ParseNumber<double>(Settings::APP_VERSION()).value_or(0); }
ApiClient::Head TolvanekApi::Head() { return {APPLICATION_ID(), APPLICATION_VERSION, DeviceId(), DeviceType()}; }

bool TolvanekApi::IsRegistered() { return !PlayerProfile::PlayerId().empty(); }
bool TolvanekApi::IsRegistering() { return Current().isRegistering; }
std::optional<Player> TolvanekApi::Player() { return Current().player; }
TolvanekApi::Text TolvanekApi::ApiPlayerStr() { return LocalStorage::Instance().GetString(kPlayerKey); }
JsonRef TolvanekApi::ApiPlayerDoc() { return ParseJsonObject(ApiPlayerStr().value_or("")); }

void TolvanekApi::Adopt(const api::Player& player, const std::string& documentText) {
  Current().player = player;
  PlayerProfile::SetFullName(FullNameOf(player));
  LocalStorage::Instance().SetString(kPlayerKey, documentText);
}

void TolvanekApi::PlayerRegister(const Text& email, const std::vector<std::string>& phoneNumbers,
                                 const Text& facebookId, const Text& facebookToken, PlayerCallback callback) {
  if (IsRegistered()) {
    if (callback) callback(std::nullopt);
    return;
  }
  if (std::exchange(Current().isRegistering, true)) return;
  ApiClient::PlayerRegister(Head(), {DeviceToken(), email, facebookId, facebookToken, phoneNumbers},
                            [callback](const APIResponse& response) { OnRegistered(response, callback); });
}

void TolvanekApi::OnRegistered(const APIResponse& response, const PlayerCallback& callback) {
  const std::string line = fmt::format("[Zarvo.Api] [PlayerRegister] Response {} {}", TextForm(response.IsError()),
                                       response.Message().value_or(""));
  spdlog::error("{}", line);
  Util::Log(line);

  const std::optional<api::Player> player = CheckAPIResponseAndGet(response, Results::Player, MakeRecord<api::Player>);
  if (const std::string id = player ? player->PlayerId().value_or("") : ""; !id.empty()) {
    PlayerProfile::SetPlayerId(id);
    Adopt(*player, ToJsonText(*player->GetRaw()));
    SyncData([](bool status) { Util::Log("[Zarvo.API] Register Callback Sync Status : " + TextForm(status)); });
  }
  Current().isRegistering = false;
  if (callback) callback(player);
}

void TolvanekApi::PlayerUpdate(StatusCallback callback) {
  std::optional<api::Player> player = Player();
  if (!IsRegistered() || !player) return;
  CopyProfileInto(*player);

  const FacebookSDK& social = FacebookSDK::Instance();
  const ApiClient::Contact contact{DeviceToken(), player->Email(), social.UserId(), social.AccessToken(),
                                   PhoneNumbers()};
  const ApiClient::Progress progress{.walletValues = *player->WalletDoc(),
                                     .gameData = *player->GameDataDoc(),
                                     .itemsOwned = *player->GetArray(Schema::Player::ItemsOwned),
                                     .itemsEquipped = *player->ItemsEquipped()};
  const auto onReply = [callback](const APIResponse& response) {
    const bool updated = CheckAPIResponseAndGet<bool>(response, Results::Updated);
    // Unlike the other replies, this one carries the document as JSON text.
    const auto text = CheckAPIResponseAndGet<std::string>(response, Results::Player);
    if (const JsonRef document = ParseJsonObject(text); updated && document) Adopt(api::Player(document), text);
    if (callback) callback(updated);
  };
  ApiClient::PlayerUpdate(Head(), contact, PlayerProfile::PlayerId(), PlayerProfile::PlayerName(), progress, onReply);
}

void TolvanekApi::PlayerCheckName(const std::string& newName, CheckNameCallback callback) {
  if (!CanMakeRegisteredCall(callback)) return;
  const auto onReply = [newName, callback](const APIResponse& response) {
    const bool available = CheckAPIResponseAndGet<bool>(response, Results::Available);
    const bool banned = CheckAPIResponseAndGet<bool>(response, Results::Banned);
    const std::string name = banned ? newName : fmt::format("{}#{}", newName, NameSuffixIn(response.Result()));
    if (callback) callback(available, name, response.Message());
  };
  ApiClient::PlayerCheckName(Head(), DeviceToken(), PlayerProfile::PlayerId(), newName, 1, onReply);
}

void TolvanekApi::PlayerUpdateName(const std::string& newName, UpdateNameCallback callback) {
  if (!CanMakeRegisteredCall(callback)) return;
  const auto onReply = [newName, callback](const APIResponse& response) {
    const bool updated = CheckAPIResponseAndGet<bool>(response, Results::Updated);
    const auto player = CheckAPIResponseAndGet(response, Results::Player, MakeRecord<api::Player>);
    if (updated) PlayerProfile::SetPlayerName(player ? FullNameOf(*player) : newName);
    if (callback) callback(updated, response.Message());
  };
  ApiClient::PlayerUpdateName(Head(), DeviceToken(), PlayerProfile::PlayerId(), newName, onReply);
}

void TolvanekApi::FetchOpponents(std::function<void(const JsonRef&)> callback) {
  const auto onReply = [callback](const APIResponse& response) {
    if (callback) callback(CheckAPIResponseStatus(response, {"opponents"}) ? response.Result() : JsonRef());
  };
  ApiClient::GameSessionGetOpponents(Head(), PlayerProfile::PlayerId(), kOpponentCount, onReply);
}

bool TolvanekApi::CheckAPIResponseStatus(const APIResponse& response, const std::vector<std::string>& columnsToCheck) {
  const JsonRef result = response.Result();
  const auto isPresent = [&result](const std::string& key) { return result->contains(key); };
  return !response.IsError() && std::ranges::all_of(columnsToCheck, isPresent);
}

}  // namespace skarnel::api
