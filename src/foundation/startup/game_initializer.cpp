/*
 * Creates each object from its template unless one of that name exists; the name set here lets
 * later checks find it.
 */
#include "foundation/startup/game_initializer.h"

namespace skarnel {
namespace {

void CreateOnce(const std::string& name, const Template& make) {
  if (make && !Object::Find(name)) Instantiate(make)->SetName(name);
}

}  // namespace

void GameInitializer::Awake() {
  CreateOnce("ServerConnector", m_ServerConnector);
  CreateOnce("GameManager", m_GameManager);
  CreateOnce("AdmobAdManager", m_AdmobAdManager);
}

}  // namespace skarnel
