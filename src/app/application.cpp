/*
 * Brings the game up in one constructor: seed and screen size, desktop services, presenters,
 * network, scenes, then the splash scene. The order matters, as later steps read shared state that
 * earlier ones set up. The network is either a TCP link to a given server or a server built into
 * the process, and the rest of the game reaches it through the same interface.
 */
#include "app/application.h"

#include <fmt/format.h>

#include "app/embedded_server.h"
#include "app/scenes.h"
#include "engine/audio/mixer.h"
#include "engine/render/atlas.h"
#include "engine/scene/clock.h"
#include "engine/scene/random.h"
#include "engine/scene/screen.h"
#include "engine/scene/world.h"
#include "platform/deployment_settings.h"
#include "platform/desktop_services.h"
#include "platform/multiplayer/tcp_network.h"
#include "platform/system/folders.h"
#include "widgets/scene_names.h"
#include "widgets/services/window_presenters.h"

namespace skarnel {
namespace {

void MakeRepeatable(std::uint64_t seed) {
  Shared<Random>().Seed(seed);
  // Decks are shuffled by the millisecond of the wall time, so the seed has to reach that too.
  const std::chrono::sys_days day(std::chrono::January / 1 / 2026);
  // The offset is drawn from the generator just seeded, so the same seed gives the same
  // millisecond. Drawing before seeding would lose that.
  Shared<Clock>().UseVirtualWallTime(day + std::chrono::milliseconds(Shared<Random>().Range(0, 1000)));
}

}  // namespace

Application::Application(const Options& options) {
  // Read now, so that missing assets are one error at launch and not a fault for every sprite.
  Shared<Atlas>();
  if (options.seed) MakeRepeatable(*options.seed);
  if (options.size) Shared<Screen>().SetPixelSize(options.size->width, options.size->height);
  if (!options.isHeadless) Shared<Mixer>().UseDevice();

  // This goes before ProvideNetwork, which reads the data folder and the deployment settings.
  platform::InstallDesktopServices({
      .dataDir = options.dataDir,
      .settingsFile = options.settingsFile,
      .server = options.server ? fmt::format("{}:{}", options.server->host, options.server->port) : "",
      .reachesDesktop = !options.isHeadless,
  });
  Provide<platform::DialogPresenter, WindowDialogPresenter>();
  Provide<platform::AdPresenter, WindowAdPresenter>();
  ProvideNetwork(options);
  AddScenes(options);
  LoadScene(scenes::kSplash);
}

void Application::ProvideNetwork(const Options& options) {
  if (options.server) {
    Provide<platform::Network, platform::TcpNetwork>(options.serverCertificate);
    return;
  }
  // Only a borrowed pointer is kept here; this class never deletes the server.
  m_builtInServer = &Provide<platform::Network, EmbeddedServer>(server::ServerOptions{
      .dataDir = Shared<platform::Folders>().data / "server",
      .appKey = Shared<platform::DeploymentSettings>().multiplayer.appKey,
      .seed = options.seed,
  });
}

}  // namespace skarnel
