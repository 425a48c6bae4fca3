#include "app/scenes.h"

#include "backend/analytics/analytics_manager.h"
#include "engine/scene/world.h"
#include "engine/shared_state.h"
#include "foundation/startup/game_initializer.h"
#include "foundation/startup/startup_layout.h"
#include "widgets/layout.h"
#include "widgets/scene_names.h"

namespace skarnel {
namespace {

void AddInitializer(Ref<Object> root, const ServerAddress& server) {
  const Ref<GameInitializer> initializer = Object::Create("GameInitializer", root)->Add<GameInitializer>();
  initializer->m_ServerConnector = ServerConnectorTemplate(server.host, server.port);
  initializer->m_GameManager = GameManagerTemplate(&AnalyticsManager::Init);
  initializer->m_AdmobAdManager = AdmobAdManagerTemplate();
}

void MakeTitleScene(Ref<Object> root) {
  MakeBackground(root, theme::kNight);
  MakeLabel(root, "Title", "Skarnel", theme::Title(120), Vec2(0), {640, 180});
}

}  // namespace

void AddScenes(const Options& options) {
  const ServerAddress server = options.server.value_or(ServerAddress{"localhost", protocol::kDefaultPort});
  const auto home = [server](Ref<Object> root) {
    AddInitializer(root, server);
    MakeTitleScene(root);
  };
  const std::vector<std::pair<const char*, World::SceneLayout>> table = {
      {scenes::kSplash, MakeTitleScene},
      {scenes::kMain, home},
      {scenes::kSkarnelMain, home},
  };
  for (const auto& [name, layout] : table) Shared<World>().AddScene(name, layout);
}

}  // namespace skarnel
