#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "backend/api/api_client.h"
#include "backend/api/player.h"

namespace skarnel::api {

// The backend as the game sees it: requests are filled in from the profile, and replies go back into it.
// Any callback may be empty.
class TolvanekApi {
 public:
  using Text = ApiClient::Text;
  using StatusCallback = std::function<void(bool succeeded)>;
  using PlayerCallback = std::function<void(const std::optional<api::Player>&)>;
  using CheckNameCallback = std::function<void(bool available, const Text& name, const Text& message)>;
  using UpdateNameCallback = std::function<void(bool updated, const Text& message)>;

  static constexpr char APPLICATION_VERSION[] = "1.0";
  static std::string APPLICATION_ID();
  static std::string Publisher();
  static std::string DeviceType() { return ApiClient::kDeviceType; }
  static std::string DeviceId();
  static std::string DeviceToken();
  static std::vector<std::string> PhoneNumbers() { return {}; }
  // The version name as a number; 0 when it is none, as with "1.0.3".
  static double APP_VERSION();

  // Also true for a player whom only the table server has signed in.
  static bool IsRegistered();
  static bool IsRegistering();
  static bool isSyncing();
  // The backend's last document of the player, which outlasts a restart.
  static std::optional<api::Player> Player();
  static Text ApiPlayerStr();
  static JsonRef ApiPlayerDoc();

  // Synchronises on success. While another registration is under way it does nothing, and does not call back.
  static void PlayerRegister(const Text& email, const std::vector<std::string>& phoneNumbers, const Text& facebookId,
                             const Text& facebookToken, PlayerCallback callback);
  // Without a registration and a player document it does nothing, and does not call back.
  static void PlayerUpdate(StatusCallback callback);
  static void PlayerCheckName(const std::string& newName, CheckNameCallback callback);
  static void PlayerUpdateName(const std::string& newName, UpdateNameCallback callback);
  // Gives the whole result, or nothing.
  static void FetchOpponents(std::function<void(const JsonRef&)> callback);

  static void VersionCheck();
  static bool IsNewVersionAvailable();
  static void OnNewVersionAvailable(std::function<void()> handler);
  static void RaiseNewVersionAvailable();

  // Fetches one document into "jsons/TYPE", where it replaces the resource of that name. The type is a plain file name.
  static Job DataSync(const std::string& type, const std::string& jsonVersion, StatusCallback callback);
  // Fetches the settings documents in turn, up to the first failure.
  static Routine SyncGameData(StatusCallback callback);
  // Registers or updates the player, checks the version and fetches the documents. It ends without calling back when
  // the registration fails, or when there is no player document to update.
  static void SyncData(StatusCallback callback);
  static std::filesystem::path GetFilePath(const std::string& type);

  // No error, and a result that holds each of the keys.
  static bool CheckAPIResponseStatus(const APIResponse& response, const std::vector<std::string>& columnsToCheck = {});

  // The result's value under the key if it is a T (bool, int, std::string, or JsonRef for an object), else the default.
  template <class T>
  static T CheckAPIResponseAndGet(const APIResponse& response, const std::string& key, T defaultValue = T()) {
    if (!CheckAPIResponseStatus(response, {key})) return defaultValue;
    const JsonRef value = response.Result().Member(key);
    if constexpr (std::is_same_v<T, JsonRef>) {
      return value->is_object() ? value : defaultValue;
    } else if constexpr (std::is_same_v<T, int>) {
      return value->is_number_integer() ? ParseNumber<int>(TextForm(*value)).value_or(defaultValue) : defaultValue;
    } else {
      return value->type() == Json(defaultValue).type() ? value->get<T>() : defaultValue;
    }
  }

  template <class T>
  static std::optional<T> CheckAPIResponseAndGet(const APIResponse& response, const std::string& key,
                                                 T (*objConstructor)(JsonRef)) {
    const auto object = CheckAPIResponseAndGet<JsonRef>(response, key);
    return object ? std::optional<T>(objConstructor(object)) : std::nullopt;
  }

  template <class T>
  static void CheckAPIResponseGetObjAndCallback(const APIResponse& response, const std::string& key,
                                                const std::function<void(const T&)>& callback) {
    if (callback) callback(CheckAPIResponseAndGet<T>(response, key));
  }

  template <class T>
  static void CheckAPIResponseGetObjAndCallback(
      const APIResponse& response, const std::string& key, T (*objConstructor)(JsonRef),
      const std::type_identity_t<std::function<void(const std::optional<T>&)>>& callback) {
    if (callback) callback(CheckAPIResponseAndGet(response, key, objConstructor));
  }

  // For an unregistered player it answers the callback with the default values, and gives false.
  template <class... Args>
  static bool CanMakeRegisteredCall(const std::function<void(Args...)>& callback,
                                    std::type_identity_t<Args>... defaults) {
    if (IsRegistered()) return true;
    if (callback) callback(defaults...);
    return false;
  }

  template <class... Args>
  static bool CanMakeRegisteredCall(const std::function<void(Args...)>& callback) {
    return CanMakeRegisteredCall(callback, std::remove_cvref_t<Args>()...);
  }

 private:
  struct State {
    std::optional<api::Player> player;
    bool isRegistering = false;
    bool isSyncing = false;
    bool isNewVersionAvailable = false;
    std::vector<std::function<void()>> onNewVersionAvailable;
  };

  static State& Current();
  static ApiClient::Head Head();
  static void Adopt(const api::Player& player, const std::string& documentText);
  static void OnRegistered(const APIResponse& response, const PlayerCallback& callback);
  static void UpdateThenSync(const StatusCallback& finish);
  static void RegisterThenSync(const StatusCallback& finish);
};

}  // namespace skarnel::api
