/*
 * Gives the program one shared subscription tree: the calls here end at the same root node, which
 * does the actual work.
 */
#include "foundation/broker/message_broker.h"

#include <memory>
#include <utility>

#include "engine/scene/component.h"
#include "engine/shared_state.h"
#include "foundation/broker/message_broker_fragment.h"

namespace skarnel {

IMessageBroker& MessageBroker::Instance() { return Shared<MessageBrokerFragment>(); }

Subscription MessageBroker::Subscribe(const std::string& path, MessageCallback callback) {
  auto subscription = std::make_shared<MessageSubscriber>(MessageSubscriber{.callback = std::move(callback)});
  Instance().Subscribe(path, subscription);
  return subscription;
}

Subscription MessageBroker::Subscribe(Component& owner, const std::string& path, MessageCallback callback) {
  Subscription subscription = Subscribe(path, std::move(callback));
  // Set after the subscription is already in the tree. That works because the node and the caller
  // share one object, so the node sees the owner check too. The handle turns false once the owner
  // is destroyed.
  subscription->isOwnerAlive = [handle = Ref<Component>(&owner)] { return static_cast<bool>(handle); };
  return subscription;
}

void MessageBroker::UnSubscribe(const std::string& path, const Subscription& subscription) {
  Instance().UnSubscribe(path, subscription);
}

void MessageBroker::Publish(const std::string& path, const Json& parameters) { Instance().Publish(path, parameters); }

void MessageBroker::Publish(const std::string& path, const std::string& key, const std::string& value) {
  // The inner braces are one member, so the key "pos" and the value "2" make the object {"pos":
  // "2"}.
  Publish(path, Json{{key, value}});
}

}  // namespace skarnel
