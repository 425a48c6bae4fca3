/*
 * Registers every scene of the game under its name, each with a function that builds it on an
 * empty root. Nothing is built here: the world keeps the functions and calls them on loading. Two
 * names share the home layout, which also creates the startup objects and may go on to a game
 * picked on the command line.
 */
#include "app/scenes.h"

#include "backend/analytics/analytics_manager.h"
#include "engine/scene/world.h"
#include "engine/shared_state.h"
#include "foundation/startup/game_initializer.h"
#include "foundation/startup/startup_layout.h"
#include "screens/helpers/resize_ui_root_manual_height.h"
#include "screens/home/home_layout.h"
#include "skarnel/layout/skarnel_layout.h"
#include "tablegame/layout/table_scene_layout.h"
#include "warclash/clash/clash_scene_layout.h"
#include "warclash/war/layout/war_layout.h"
#include "widgets/scene_names.h"

namespace skarnel {
namespace {

void AddInitializer(Ref<Object> root, const ServerAddress& server) {
  const Ref<GameInitializer> initializer = Object::Create("GameInitializer", root)->Add<GameInitializer>();
  initializer->m_ServerConnector = ServerConnectorTemplate(server.host, server.port);
  initializer->m_GameManager = GameManagerTemplate(&AnalyticsManager::Init);
  initializer->m_AdmobAdManager = AdmobAdManagerTemplate();
}

}  // namespace

void AddScenes(const Options& options) {
  // Without a remote server, the connector is still given a host and port: localhost and the
  // default port.
  const ServerAddress server = options.server.value_or(ServerAddress{"localhost", protocol::kDefaultPort});
  // Shared by all copies of the home function. The name is swapped for an empty one when used, so
  // the chosen game opens once and a later return to home stays there.
  const auto sceneToOpen = std::make_shared<std::string>(options.openScene);
  const auto home = [server, sceneToOpen](Ref<Object> root) {
    AddInitializer(root, server);
    MakeHomeScene(root)->onSignedIn = [sceneToOpen] {
      if (!sceneToOpen->empty()) LoadScene(std::exchange(*sceneToOpen, ""));
    };
  };
  const std::vector<std::pair<const char*, World::SceneLayout>> table = {
      {scenes::kSplash, MakeSplashScene},
      {scenes::kMain, home},
      {scenes::kSkarnelMain, home},
      {scenes::kSkarnelGame, MakeSkarnelScene},
      {scenes::kTableGame, tablegame::MakeTableScene},
      {scenes::kClash, clash::MakeClashScene},
      {scenes::kWar, war::MakeWarScene},
  };
  for (const auto& [name, layout] : table) {
    // The layout is copied into the function because the table is local and is gone by the time a
    // scene loads.
    Shared<World>().AddScene(name, [layout = layout](Ref<Object> root) {
      root->Add<ResizeUIRootManualHeight>();
      layout(root);
    });
  }
}

}  // namespace skarnel
