/*
 * Keeps one action for each pair of namespace and event name and calls those that match a
 * dispatched event, namespace by namespace, with new namespaces at the end. Adding a listener or
 * removing an existing one raises m_changes, which Dispatch() watches so that it stops once the
 * list has changed under it.
 */
#include "foundation/connection/listener_registry.h"

#include <algorithm>
#include <utility>

namespace skarnel {

void ListenerRegistry::Add(Ref<Component> owner, const std::string& nameSpace, const std::string& eventName,
                           Action action) {
  auto found = std::ranges::find(m_namespaces, nameSpace, &Namespace::name);
  if (found == m_namespaces.end()) found = m_namespaces.insert(found, Namespace{nameSpace});
  // A second listener for the same event in this namespace replaces the first.
  found->listeners[eventName] = {owner, std::move(action)};
  ++m_changes;
}

void ListenerRegistry::Remove(const std::string& nameSpace, const std::string& eventName) {
  const auto found = std::ranges::find(m_namespaces, nameSpace, &Namespace::name);
  if (found != m_namespaces.end()) m_changes += found->listeners.erase(eventName);
}

void ListenerRegistry::RemoveAll(const std::string& nameSpace) {
  m_changes += std::erase_if(m_namespaces, [&](const Namespace& entry) { return entry.name == nameSpace; });
}

void ListenerRegistry::Dispatch(const std::string& eventName, const ClientEvent& event) {
  const std::uint64_t changesBefore = m_changes;
  // After a change, i may point at a different entry, so the remaining namespaces do not get this
  // event.
  for (std::size_t i = 0; m_changes == changesBefore && i < m_namespaces.size(); ++i) {
    const auto found = m_namespaces[i].listeners.find(eventName);
    if (found == m_namespaces[i].listeners.end()) continue;
    const Listener listener = found->second;  // A copy, because the action may remove itself.
    if (listener.action && !listener.owner.IsStale()) listener.action(event);
  }
}

}  // namespace skarnel
