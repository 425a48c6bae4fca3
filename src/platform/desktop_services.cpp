/*
 * Registers the desktop versions of the platform services in the shared state and ties their
 * polling to the World. The settings are read first, so a faulty file stops the installation
 * before any service exists. The folders come next, because the lock and the analytics file take
 * their paths from them. From then on the frame hook runs PollServices, while the wake and socket
 * sources tell the World what the services are waiting for.
 */
#include "platform/desktop_services.h"

#include "engine/scene/world.h"
#include "engine/shared_state.h"
#include "platform/deployment_settings.h"
#include "platform/services/ads.h"
#include "platform/services/analytics_sink.h"
#include "platform/services/answer_queue.h"
#include "platform/services/desktop_dialogs.h"
#include "platform/services/graph_social_network.h"
#include "platform/services/push.h"
#include "platform/system/device.h"
#include "platform/system/folder_lock.h"
#include "platform/system/folders.h"
#include "platform/system/launcher.h"
#include "platform/system/vibrator.h"
#include "platform/web/web_client.h"

namespace skarnel::platform {
namespace {

DeploymentSettings ReadSettings(const DesktopOptions& options) {
  // A file named in the options must load, or Load throws. The default file may be absent, which
  // gives empty settings, but if present it must be valid too.
  if (options.settingsFile) return DeploymentSettings::Load(*options.settingsFile);
  const std::filesystem::path file = DefaultSettingsFile(options.dataDir);
  std::error_code ignored;
  // With an error code, exists() returns false on failure and does not throw, so a path that
  // cannot be examined counts as absent.
  return std::filesystem::exists(file, ignored) ? DeploymentSettings::Load(file) : DeploymentSettings{};
}

bool IsOnThisMachine(const std::string& server) {
  // An empty server counts as local. The colon in "localhost:" admits a port but not a longer host
  // name that merely begins with the word.
  return server.empty() || server == "localhost" || server.starts_with("localhost:") || server.starts_with("127.") ||
         server.starts_with("[::1]") || server.starts_with("::1");
}

}  // namespace

void InstallDesktopServices(const DesktopOptions& options) {
  Provide<DeploymentSettings>(ReadSettings(options));
  const Folders& folders = Provide<Folders>(options.dataDir, options.server);
  Provide<FolderLock>(folders.root);

  Provide<Device, DesktopDevice>(IsOnThisMachine(options.server));
  Provide<Dialogs, DesktopDialogs>();
  Provide<SocialNetwork, GraphSocialNetwork>();
  Provide<PushService, NoPushService>();
  Provide<PushRegistration, NoPushRegistration>();
  Provide<AnalyticsSink, FileAnalyticsSink>(folders.data / FileAnalyticsSink::kFileName);
  SharedState::Current().Provide(MakeCurlWebClient());
  SharedState::Current().Provide(MakeHouseAdNetwork());
  // Both branches provide a Launcher and a Vibrator, so code that asks for them needs no check of
  // its own.
  if (options.reachesDesktop) {
    Provide<Launcher, DesktopLauncher>();
    SharedState::Current().Provide(MakeRumbleVibrator());
  } else {
    Provide<Launcher, RecordingLauncher>();
    Provide<Vibrator, NoVibrator>();
  }
  Shared<World>().AddFrameHook(PollServices);
  Shared<World>().AddWakeSource([]() -> std::optional<double> {
    // A due answer asks for no delay at all; otherwise the web client's next poll sets the time.
    if (Shared<AnswerQueue>().HasAnswerDue()) return 0;
    return Shared<WebClient>().SecondsToNextPoll();
  });
  Shared<World>().AddSocketSource([](WatchedSockets& sockets) { Shared<WebClient>().AddSocketsToWatch(sockets); });
}

void PollServices() {
  // Polling comes first, so an answer queued during it is already there when Deliver runs in the
  // same frame.
  Shared<WebClient>().Poll();
  Shared<AnswerQueue>().Deliver();
}

}  // namespace skarnel::platform
