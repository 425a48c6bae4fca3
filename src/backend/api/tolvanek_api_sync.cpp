/*
 * Keeps the local copies of the server's game documents up to date. SyncData updates a registered
 * player or registers a new one, and the reply to that call starts SyncGameData, which requests
 * the documents one at a time through DataSync and stores each good reply as a file. The callback
 * wrapped by SyncData travels along this chain and clears the isSyncing flag in Current() at its
 * end. VersionCheck runs beside the chain and reports through the handlers given to
 * OnNewVersionAvailable.
 */
#include <exception>
#include <memory>
#include <utility>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "backend/api/tolvanek_api.h"
#include "foundation/broker/message_broker.h"
#include "foundation/profile/player_profile.h"
#include "foundation/services/facebook_sdk.h"
#include "foundation/storage/path_holder.h"
#include "foundation/util/util.h"
#include "foundation/util/util_documents.h"
#include "platform/system/files.h"

namespace skarnel::api {
namespace {

struct GameDocument {
  const char* name;
  const char* version;
};
constexpr GameDocument kGameDocuments[] = {{"adsettings", "1.03"}, {"gamesettings", "1.01"}};

// Runs can overlap, so each counts its own replies.
struct GameDataRun {
  bool status = true;
  int syncProcessedCount = 0;
};

// A coroutine, so that DataSync has a Job to return when it refuses a request as well. The
// callback is taken by value because the coroutine frame must own it once the caller has returned.
Routine Refuse(TolvanekApi::StatusCallback callback) {
  if (callback) callback(false);
  co_return;
}

}  // namespace

void TolvanekApi::VersionCheck() {
  ApiClient::StatusVersion([](const APIResponse& response) {
    // Must come before the read of "vr", which is dereferenced without a test of its own.
    if (!CheckAPIResponseStatus(response, {"vr"})) return;
    const std::string text = TextForm(*response.Result().Member("vr"));
    Util::Log("[VERSION CHECK] " + text);
    const std::optional<double> version = ParseNumber<double>(text);
    if (version && *version > APP_VERSION()) RaiseNewVersionAvailable();
  });
}

bool TolvanekApi::IsNewVersionAvailable() { return Current().isNewVersionAvailable; }

void TolvanekApi::OnNewVersionAvailable(std::function<void()> handler) {
  Current().onNewVersionAvailable.push_back(std::move(handler));
}

void TolvanekApi::RaiseNewVersionAvailable() {
  Current().isNewVersionAvailable = true;
  // Iterates over a copy, so a handler may register another one without invalidating the loop; the
  // newcomer is first called at the next raise.
  const auto handlers = Current().onNewVersionAvailable;
  for (const auto& handler : handlers) handler();
}

std::filesystem::path TolvanekApi::GetFilePath(const std::string& type) {
  return PathHolder::PersistentDataPath() / type;
}

Job TolvanekApi::DataSync(const std::string& type, const std::string& jsonVersion, StatusCallback callback) {
  // The type becomes part of a file path in onReply, so a name that is not plain is turned down
  // before any request is made. The caller learns of it as callback(false).
  if (!platform::IsPlainFileName(type)) {
    spdlog::error("[Sync] The document type \"{}\" is not a plain file name", type);
    return Job::Create(Refuse(std::move(callback)));
  }
  const auto onReply = [type, callback](const APIResponse& response) {
    // The && keeps a failed response from reaching the file, so the copy stored earlier stays as
    // it was.
    const bool stored = CheckAPIResponseStatus(response, {type}) &&
                        Util::SerializeJsonDocToFile(GetFilePath("jsons/" + type), response.Result(), nullptr);
    if (callback) callback(stored);
  };
  return ApiClient::DataSync(Head(), PlayerProfile::PlayerId(), "", type, "en-us", jsonVersion, onReply);
}

Routine TolvanekApi::SyncGameData(StatusCallback callback) {
  const auto run = std::make_shared<GameDataRun>();
  const StatusCallback onStored = [run](bool stored) {
    // Overwriting is enough, because the loop stops at the first false: the last status is also
    // that of the whole run.
    run->status = stored;
    ++run->syncProcessedCount;
  };
  for (const GameDocument& document : kGameDocuments) {
    if (!run->status) break;
    Util::Log(fmt::format("[PellisarApi] Starting Sync {}", document.name));
    // Taken before the request, so a reply that arrives during the DataSync call counts too. The
    // first document waits for a count of 1 and the second for 2. The wait ends on nothing but
    // that count, so DataSync must call back exactly once per document.
    const int awaited = run->syncProcessedCount + 1;
    DataSync(document.name, document.version, onStored);
    while (run->syncProcessedCount != awaited) co_await NextFrame();
    Util::Log(fmt::format("[PellisarApi] Completed Sync {} status: {}", document.name, TextForm(run->status)));
  }
  if (!callback) co_return;
  Util::Log(fmt::format("[PellisarApi] Completed Sync. CALLING FINAL CALLBACK SyncProcessedCallback =  {}",
                        run->syncProcessedCount));
  callback(run->status);
}

bool TolvanekApi::isSyncing() { return Current().isSyncing; }

void TolvanekApi::SyncData(StatusCallback callback) {
  const StatusCallback finish = [callback](bool status) {
    // Cleared before the callback, so a caller that asks isSyncing() from inside it gets false.
    Current().isSyncing = false;
    if (callback) callback(status);
  };
  if (std::exchange(Current().isSyncing, true)) spdlog::info("[API] Sync -> Already Syncing");
  if (IsRegistered()) {
    UpdateThenSync(finish);
  } else {
    RegisterThenSync(finish);
  }
}

void TolvanekApi::UpdateThenSync(const StatusCallback& finish) {
  try {
    spdlog::info("[Sync] Updating Player");
    // Captures a copy, since the reference points to a local of SyncData that may be gone when the
    // reply comes. The status is only logged: the documents are synced even after a failed update.
    PlayerUpdate([finish](bool status) {
      Util::Log("[Sync] Updaing Player Response " + TextForm(status));
      Job::Create(SyncGameData(finish));
    });
    VersionCheck();
    Util::Log("[Sync] Leaderboard Stats");
  } catch (const std::exception& error) {
    Util::Log(error.what());
  }
}

void TolvanekApi::RegisterThenSync(const StatusCallback& finish) {
  Util::Log("[Sync] Registering User");
  const FacebookSDK& social = FacebookSDK::Instance();
  PlayerRegister("", {}, social.UserId(), social.AccessToken(), [finish](const std::optional<api::Player>& player) {
    spdlog::info("[Sync] Register Response Player: {}", TextForm(player.has_value()));
    if (!player) return;
    // Sent before the document sync starts, so it announces the registration and not that the
    // documents are stored.
    MessageBroker::Publish(Messages::PlayerRegistered);
    Job::Create(SyncGameData(finish));
  });
}

}  // namespace skarnel::api
