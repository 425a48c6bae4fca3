#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "platform/multiplayer/client_event.h"

namespace skarnel {

using ClientEvent = platform::ClientEvent;

// At most one action per namespace and event name. An action dies with the component that owns it.
class ListenerRegistry {
 public:
  using Action = std::function<void(const ClientEvent&)>;

  void Add(Ref<Component> owner, const std::string& nameSpace, const std::string& eventName, Action action);
  void Remove(const std::string& nameSpace, const std::string& eventName);
  void RemoveAll(const std::string& nameSpace);

  // Visits the namespaces from the oldest to the newest, and ends after an action that changes the registry.
  void Dispatch(const std::string& eventName, const ClientEvent& event);

 private:
  struct Listener {
    Ref<Component> owner;
    Action action;
  };
  struct Namespace {
    std::string name;
    std::map<std::string, Listener> listeners;
  };

  std::vector<Namespace> m_namespaces;
  std::uint64_t m_changes = 0;
};

}  // namespace skarnel
