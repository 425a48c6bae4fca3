/*
 * Holds what the nodes of the subscription tree have in common: the link to the parent, the
 * removal of a child, and a text dump that calls itself for the children.
 */
#include "foundation/broker/i_message_broker.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

namespace skarnel {

IMessageBroker::IMessageBroker(IMessageBroker* parent, std::string uriFragment)
    : m_parent(parent), m_uriFragment(std::move(uriFragment)) {}

void IMessageBroker::RemoveSubscriber(const std::string& segment) {
  const auto child = std::ranges::find(m_subscribers, segment, &IMessageBroker::UriFragment);
  // This gives up only the list's own pointer, so a child that a running Publish has copied lives
  // until that copy is gone.
  if (child != m_subscribers.end()) m_subscribers.erase(child);
}

std::string IMessageBroker::ToString() const {
  std::vector<std::string> children;
  for (const auto& child : m_subscribers) children.push_back(child->ToString());
  return fmt::format("[IMessageBroker: UriPath={0} Callbacks:{1} Subscribers:\n\t{2}]", UriPath(),
                     std::ranges::count_if(m_callbacks, &MessageSubscriber::IsLive), fmt::join(children, "\n\t"));
}

}  // namespace skarnel
