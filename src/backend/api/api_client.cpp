#include "backend/api/api_client.h"

#include <utility>

#include "backend/api/game_data.h"

namespace skarnel::api {
namespace {

namespace Keys = Schema::APIRequest;
using Text = ApiClient::Text;

Json OrNull(const Text& text) { return text ? Json(*text) : Json(); }

Json Payload(const ApiClient::Head& head) {
  return {{Keys::ApplicationId, OrNull(head.appId)},
          {Keys::ApplicationVersion, OrNull(head.appVer)},
          {Keys::APIVersion, ApiClient::API_VERSION},
          {Keys::DeviceId, OrNull(head.deviceId)},
          {Keys::DeviceType, OrNull(head.deviceType)}};
}

// For the operations that take an unknown device as empty texts rather than nulls.
Json DevicePayload(const ApiClient::Head& head) {
  return Payload({head.appId, head.appVer, head.deviceId.value_or(""), head.deviceType.value_or("")});
}

Json ContactPayload(const ApiClient::Head& head, const ApiClient::Contact& contact) {
  Json payload = DevicePayload(head);
  payload[Keys::DeviceToken] = contact.deviceToken.value_or("");
  payload[Keys::Email] = contact.email.value_or("");
  payload[Keys::FacebookId] = contact.fbId.value_or("");
  payload[Keys::FacebookToken] = contact.fbTk.value_or("");
  payload[Keys::PhoneNumbers] = contact.phoneNumbers;
  return payload;
}

Json NamePayload(const ApiClient::Head& head, const Text& deviceToken, const Text& playerId, const Text& playerName) {
  Json payload = DevicePayload(head);
  payload[Keys::DeviceToken] = deviceToken.value_or("");
  payload[Keys::PlayerId] = OrNull(playerId);
  payload[Keys::PlayerName] = OrNull(playerName);
  return payload;
}

Json PlayerPayload(const ApiClient::Head& head, const Text& playerId) {
  Json payload = Payload(head);
  payload[Keys::PlayerId] = OrNull(playerId);
  return payload;
}

Job Post(std::string address, const Json& payload, ApiClient::Callback callback) {
  return Job::Create(ApiClient::SendPOSTRequest(std::move(address), payload, std::move(callback)));
}

}  // namespace

Job ApiClient::PlayerRegister(const Head& head, const Contact& contact, Callback callback) {
  Json payload = ContactPayload(head, contact);
  payload[Keys::GameData] = GameData::GetDefaultObject();
  return Post(EndPoints::PlayerRegister(), payload, std::move(callback));
}

Job ApiClient::PlayerUpdate(const Head& head, const Contact& contact, const Text& playerId, const Text& playerName,
                            const Progress& progress, Callback callback) {
  Json payload = ContactPayload(head, contact);
  payload[Keys::PlayerId] = OrNull(playerId);
  payload[Keys::PlayerName] = OrNull(playerName);
  payload[Keys::Wallet] = progress.walletValues;
  payload[Keys::GameData] = progress.gameData;
  payload[Keys::ItemsOwned] = progress.itemsOwned;
  payload[Keys::ItemsEquipped] = progress.itemsEquipped;
  return Post(EndPoints::PlayerUpdate(), payload, std::move(callback));
}

Job ApiClient::PlayerCheckName(const Head& head, const Text& deviceToken, const Text& playerId, const Text& playerName,
                               int playerNameSuffix, Callback callback) {
  Json payload = NamePayload(head, deviceToken, playerId, playerName);
  payload[Keys::PlayerNameSuffix] = playerNameSuffix;
  return Post(EndPoints::PlayerCheckName(), payload, std::move(callback));
}

Job ApiClient::PlayerUpdateName(const Head& head, const Text& deviceToken, const Text& playerId, const Text& playerName,
                                Callback callback) {
  return Post(EndPoints::PlayerUpdate(), NamePayload(head, deviceToken, playerId, playerName), std::move(callback));
}

Job ApiClient::PlayerGetPlayer(const Head& head, const Text& playerId, Callback callback) {
  return Post(EndPoints::PlayerGetPlayer(), PlayerPayload(head, playerId), std::move(callback));
}

Job ApiClient::Leaderboard(std::string address, const Head& head, const Text& playerId, int pageNo, int resultsPerPage,
                           Callback callback) {
  Json payload = PlayerPayload(head, playerId);
  payload[Keys::PageNumber] = pageNo;
  payload[Keys::RecordsPerPage] = resultsPerPage;
  return Post(std::move(address), payload, std::move(callback));
}

Job ApiClient::LeaderboardDaily(const Head& head, const Text& playerId, int pageNo, int resultsPerPage,
                                Callback callback) {
  return Leaderboard(EndPoints::LeaderboardDaily(), head, playerId, pageNo, resultsPerPage, std::move(callback));
}

Job ApiClient::LeaderboardWeekly(const Head& head, const Text& playerId, int pageNo, int resultsPerPage,
                                 Callback callback) {
  return Leaderboard(EndPoints::LeaderboardWeekly(), head, playerId, pageNo, resultsPerPage, std::move(callback));
}

Job ApiClient::LeaderboardGlobal(const Head& head, const Text& playerId, int pageNo, int resultsPerPage,
                                 Callback callback) {
  return Leaderboard(EndPoints::LeaderboardGlobal(), head, playerId, pageNo, resultsPerPage, std::move(callback));
}

Job ApiClient::LeaderboardFriends(const Head& head, const Text& playerId, int pageNo, int resultsPerPage,
                                  Callback callback) {
  return Leaderboard(EndPoints::LeaderboardFriends(), head, playerId, pageNo, resultsPerPage, std::move(callback));
}

Job ApiClient::LeaderboardUpdateStats(const Head& head, const Text& playerId, const Json& gameData, Callback callback) {
  Json payload = PlayerPayload(head, playerId);
  payload[Keys::GameData] = gameData;
  return Post(EndPoints::LeaderboardUpdateStats(), payload, std::move(callback));
}

Job ApiClient::GameSessionGetOpponents(const Head& head, const Text& playerId, int count, Callback callback) {
  Json payload = PlayerPayload(head, playerId);
  payload["cnt"] = count;
  return Post(EndPoints::PlayerGetOpponents(), payload, std::move(callback));
}

Job ApiClient::DataSync(const Head& head, const Text& playerId, const Text& sessionId, const Text& type,
                        const Text& locale, const Text& jsonVer, Callback callback) {
  Json payload = DevicePayload(head);
  payload[Keys::PlayerId] = OrNull(playerId);
  payload[Keys::SessionId] = OrNull(sessionId);
  payload[Keys::SyncVersion] = OrNull(jsonVer);
  payload["tp"] = OrNull(type);
  payload["lc"] = OrNull(locale);
  return Post(EndPoints::DataSync(), payload, std::move(callback));
}

}  // namespace skarnel::api
