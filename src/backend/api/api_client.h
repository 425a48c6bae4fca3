#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "backend/api/api_response.h"
#include "engine/scene/routine.h"
#include "foundation/jobs/job.h"

namespace skarnel::api {

// The backend's REST operations. Each calls back exactly once, in a later frame, because a job takes its first step
// in the next one, and so even when nothing is sent; any failure to get a JSON object arrives as an error envelope.
// Payloads, signatures and replies carry the player's token and are never logged.
class ApiClient {
 public:
  using Text = std::optional<std::string>;
  using Callback = std::function<void(const APIResponse&)>;
  using TextCallback = std::function<void(const Text& reply)>;

  // What every POST begins with.
  struct Head {
    Text appId;
    Text appVer;
    Text deviceId;
    Text deviceType;
  };

  // How a player can be reached; what is unknown is sent as empty.
  struct Contact {
    Text deviceToken;
    Text email;
    Text fbId;
    Text fbTk;
    std::vector<std::string> phoneNumbers;
  };

  // The parts of the player's document that an update replaces.
  struct Progress {
    Json walletValues;
    Json gameData;
    Json itemsOwned;
    Json itemsEquipped;
  };

  struct EndPoints {
    static std::string PlayerRegister() { return BASE_URL() + "/Player/Register"; }
    static std::string PlayerUpdate() { return BASE_URL() + "/Player/Update"; }
    static std::string PlayerCheckName() { return BASE_URL() + "/Player/CheckName"; }
    static std::string PlayerGetPlayer() { return BASE_URL() + "/Player/Get"; }
    static std::string PlayerGetOpponents() { return BASE_URL() + "/GameSession/GetOpponents"; }
    static std::string LeaderboardDaily() { return BASE_URL() + "/Leaderboard/Daily"; }
    static std::string LeaderboardWeekly() { return BASE_URL() + "/Leaderboard/Weekly"; }
    static std::string LeaderboardGlobal() { return BASE_URL() + "/Leaderboard/Global"; }
    static std::string LeaderboardFriends() { return BASE_URL() + "/Leaderboard/Friends"; }
    static std::string LeaderboardUpdateStats() { return BASE_URL() + "/Leaderboard/UpdateStats"; }
    static std::string DataSync() { return BASE_URL() + "/Data/Sync"; }
    static std::string StatusVersion() { return BASE_URL() + "/Status/Version"; }
    static std::string GameSettingsGet() { return BASE_URL() + "/GameSettings/Get"; }
  };

  static constexpr char API_VERSION[] = "1.0";
  static constexpr char kDeviceType[] = "android";

  // A setting. Without it or the signing secret, operations fail and send nothing.
  static std::string BASE_URL();
  static std::string SECURED_BASE_URL() { return BASE_URL(); }
  // How many POSTs in a row have ended in a transport error.
  static int SERVER_NOT_REACHABLE_COUNT();

  // The job of a POST ends once the request is under way, so killing it later stops nothing.
  static Job PlayerRegister(const Head& head, const Contact& contact, Callback callback);
  static Job PlayerUpdate(const Head& head, const Contact& contact, const Text& playerId, const Text& playerName,
                          const Progress& progress, Callback callback);
  static Job PlayerCheckName(const Head& head, const Text& deviceToken, const Text& playerId, const Text& playerName,
                             int playerNameSuffix, Callback callback);
  static Job PlayerUpdateName(const Head& head, const Text& deviceToken, const Text& playerId, const Text& playerName,
                              Callback callback);
  static Job PlayerGetPlayer(const Head& head, const Text& playerId, Callback callback);
  static Job LeaderboardDaily(const Head& head, const Text& playerId, int pageNo, int resultsPerPage,
                              Callback callback);
  static Job LeaderboardWeekly(const Head& head, const Text& playerId, int pageNo, int resultsPerPage,
                               Callback callback);
  static Job LeaderboardGlobal(const Head& head, const Text& playerId, int pageNo, int resultsPerPage,
                               Callback callback);
  static Job LeaderboardFriends(const Head& head, const Text& playerId, int pageNo, int resultsPerPage,
                                Callback callback);
  static Job LeaderboardUpdateStats(const Head& head, const Text& playerId, const Json& gameData, Callback callback);
  static Job GameSessionGetOpponents(const Head& head, const Text& playerId, int count, Callback callback);
  static Job DataSync(const Head& head, const Text& playerId, const Text& sessionId, const Text& type,
                      const Text& locale, const Text& jsonVer, Callback callback);
  // The one operation that is a plain, unsigned GET.
  static Job StatusVersion(Callback callback);

  // The transport. A POST's outcome sets Util::IsInternetReachable, which holds GETs back while it is false.
  static Routine SendPOSTRequest(std::string address, const Json& payload, Callback callback);
  static Routine SendPOSTRequest(std::string address, std::string jsonText, TextCallback callback);
  static Job SendGETRequest(std::string address, Callback callback);
  static Job SendGETRequest(std::string address, TextCallback callback);
  // Escapes what may not stand in an address first.
  static Routine SendGETRequestCustomUrl(std::string address, TextCallback callback);

  static std::string GetPayloadFromDictionary(const Json& dictionary) { return ToJsonText(dictionary); }
  static std::string GetHashForPayload(const std::string& escapedPayload);
  static APIResponse GetObjectFromResponse(const Text& text);

 private:
  static std::string SECRET();
  // Logs what is missing.
  static bool CheckSettings();
  static Job Leaderboard(std::string address, const Head& head, const Text& playerId, int pageNo, int resultsPerPage,
                         Callback callback);
};

}  // namespace skarnel::api
