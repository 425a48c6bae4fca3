/*
 * Makes three templates for objects needed at startup. Calling a template with a parent creates an
 * object under it, adds its components and returns it. Host, port and callback are captured by
 * value when the template is made, so each later call sees the same settings.
 */
#include "foundation/startup/startup_layout.h"

#include <utility>

#include "foundation/connection/connector.h"
#include "foundation/services/admob_ad_manager.h"
#include "foundation/startup/game_manager.h"

namespace skarnel {
namespace {

constexpr int kSimultaneousEffects = 8;

}  // namespace

Template ServerConnectorTemplate(std::string host, int port) {
  return [host = std::move(host), port](Ref<Object> parent) {
    const Ref<Object> object = Object::Create("ServerConnector", parent);
    const Ref<Connector> connector = object->Add<Connector>();
    connector->Host = host;
    connector->Port = port;
    return object;
  };
}

Template GameManagerTemplate(std::function<void()> startAnalytics) {
  return [startAnalytics = std::move(startAnalytics)](Ref<Object> parent) {
    const Ref<Object> object = Object::Create("GameManager", parent);
    const Ref<AudioSource> music = object->Add<AudioSource>();
    music->SetLooping(true);

    const Ref<GameManager> manager = object->Add<GameManager>();
    // The music source is created first but pushed after the eight effect sources, so effects must
    // not be given the last slot.
    for (int i = 0; i < kSimultaneousEffects; ++i) manager->m_AudioSource.push_back(object->Add<AudioSource>());
    manager->m_AudioSource.push_back(music);  // In the one place that effects leave alone.
    manager->startAnalytics = startAnalytics;
    return object;
  };
}

Template AdmobAdManagerTemplate() {
  // Add returns the component, so Owner() leads back to the object that a template has to return.
  return [](Ref<Object> parent) { return Object::Create("AdmobAdManager", parent)->Add<AdmobAdManager>()->Owner(); };
}

}  // namespace skarnel
