/*
 * Keeps subscriptions in a tree with one node for each path segment. Subscribe walks down from the
 * root, making nodes that are missing, and stores the subscription at the last one; UnSubscribe
 * goes the same way without making any. Publish goes from a node to its children wherever the
 * topic begins with the node's path. A subscription whose owner is gone is skipped by Publish, and
 * dropped when a later Subscribe or UnSubscribe changes its node.
 */
#include "foundation/broker/message_broker_fragment.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>
#include <spdlog/spdlog.h>

#include "foundation/util/util.h"

namespace skarnel {
namespace {

std::vector<std::string> Pieces(const std::string& text, char separator) {
  std::vector<std::string> pieces = Util::Split(text, separator);
  // The leading slashes leave empty pieces: of "//app/chips_refresh" only "app" and
  // "chips_refresh" stay. Otherwise the walk would begin with nodes that have an empty name.
  std::erase(pieces, "");
  return pieces;
}

}  // namespace

MessageBrokerFragment::MessageBrokerFragment() : IMessageBroker(nullptr, "/"), m_uriPath(UriFragment()) {}

// Below the root "/" the segment "app" gives "//app", and "chips_refresh" below that gives
// "//app/chips_refresh".
MessageBrokerFragment::MessageBrokerFragment(IMessageBroker& parent, const std::string& segment)
    : IMessageBroker(&parent, segment), m_uriPath(parent.UriPath() + SEPARATOR + segment) {}

void MessageBrokerFragment::Subscribe(const std::string& path, Subscription subscription) {
  MessageBrokerFragment* node = this;
  std::string query;
  for (std::string& segment : Pieces(path, SEPARATOR)) {
    if (const std::size_t mark = segment.find(QUERY_START); mark != std::string::npos) {
      query = segment.substr(mark + 1);
      // The query is cut off before the node is looked up, so "//Round1_End?pos=2" goes to the
      // node Round1_End with the query "pos=2".
      segment.resize(mark);
      spdlog::info("[QUERY] : {}", query);
      spdlog::info("[CF] : {}", segment);
    }
    node = &node->Child(segment);
  }

  node->DropDeadCallbacks();
  if (query.empty()) {
    node->m_callbacks.push_back(std::move(subscription));
    return;
  }
  QueryCallback filtered{.subscription = std::move(subscription)};
  for (const std::string& piece : Pieces(query, QUERY_APPEND)) {
    const std::vector<std::string> parts = Pieces(piece, QUERY_KEY_VALUE_SEPARATOR);
    // A piece counts only with both a key and a value: "a=1&b" gives the one pair of a and 1.
    if (parts.size() == 2) filtered.pairs.emplace_back(parts[0], parts[1]);
  }
  node->m_queryCallbacks.push_back(std::move(filtered));
}

void MessageBrokerFragment::UnSubscribe(const std::string& path, const Subscription& subscription) {
  MessageBrokerFragment* node = this;
  for (const std::string& segment : Pieces(path, SEPARATOR)) {
    node = node->FindChild(segment);
    if (node == nullptr) return;
  }
  const auto held = std::ranges::find(node->m_callbacks, subscription);
  if (held == node->m_callbacks.end()) return;

  node->m_callbacks.erase(held);
  node->DropDeadCallbacks();
  const bool isUnused = node->m_callbacks.empty() && node->m_subscribers.empty() && node->m_queryCallbacks.empty();
  // This must stay last, as the removal may destroy the node. The root has no parent and stays
  // even when it is empty.
  if (isUnused && node->Parent() != nullptr) node->Parent()->RemoveSubscriber(node->UriFragment());
}

// Each list is walked as a copy, since a callback may subscribe or unsubscribe; one that has been unsubscribed
// meanwhile is skipped.
void MessageBrokerFragment::Publish(const std::string& path, const Json& parameters) {
  // For the topic "//app/chips_refresh" the nodes "/" and "//app" pass, while "//app/gold_refresh"
  // returns here with all that lies below it.
  if (!path.starts_with(m_uriPath)) return;

  for (const Subscription& subscription : std::vector(m_callbacks)) {
    const bool isHeld = std::ranges::find(m_callbacks, subscription) != m_callbacks.end();
    if (isHeld && subscription->IsLive()) subscription->callback(path, parameters);
  }
  // The copied pointers keep each child alive through its turn, even if a callback removes it from
  // the tree.
  for (const auto& child : std::vector(m_subscribers)) child->Publish(path, parameters);
  if (parameters.is_null()) return;
  for (const QueryCallback& query : std::vector(m_queryCallbacks)) {
    if (query.subscription->IsLive() && query.Matches(parameters)) query.subscription->callback(path, parameters);
  }
}

std::string MessageBrokerFragment::ToString() const {
  std::vector<std::string> queries;
  for (const QueryCallback& query : m_queryCallbacks) {
    std::vector<std::string> pairs;
    for (const auto& [key, value] : query.pairs) pairs.push_back(fmt::format("[{}, {}]", key, value));
    queries.push_back(fmt::format("[{0}]", fmt::join(pairs, ",\n\t")));
  }
  return fmt::format("[MessageBrokerFragment: Base={0} Query:\n\t{1}]", IMessageBroker::ToString(),
                     fmt::join(queries, "\n\t"));
}

bool MessageBrokerFragment::QueryCallback::Matches(const Json& parameters) const {
  return std::ranges::all_of(pairs, [&](const auto& pair) {
    // The stored value is text, so the parameter has to be the string "2"; the number 2 does not
    // match. Asking contains first matters, since at throws for a missing key.
    return parameters.contains(pair.first) && parameters.at(pair.first) == pair.second;
  });
}

MessageBrokerFragment* MessageBrokerFragment::FindChild(const std::string& segment) const {
  const auto child = std::ranges::find(m_subscribers, segment, &IMessageBroker::UriFragment);
  // The cast relies on Child() being what fills m_subscribers, and it adds only nodes of this
  // class.
  return child == m_subscribers.end() ? nullptr : static_cast<MessageBrokerFragment*>(child->get());
}

MessageBrokerFragment& MessageBrokerFragment::Child(const std::string& segment) {
  if (MessageBrokerFragment* child = FindChild(segment)) return *child;
  const auto child = std::make_shared<MessageBrokerFragment>(*this, segment);
  m_subscribers.push_back(child);
  return *child;
}

void MessageBrokerFragment::DropDeadCallbacks() {
  std::erase_if(m_callbacks, [](const Subscription& subscription) { return !subscription->IsLive(); });
  std::erase_if(m_queryCallbacks, [](const QueryCallback& query) { return !query.subscription->IsLive(); });
}

}  // namespace skarnel
