#pragma once

#include <string>

#include "foundation/broker/i_message_broker.h"
#include "foundation/broker/messages.h"

namespace skarnel {

class Component;

// Publish and subscribe by topic. A subscriber hears every topic that begins with its path, at once; a path that ends
// in "?key=value&..." hears only those whose parameters hold these texts.
//
//   MessageBroker::Publish(Messages::Round1_End, {{"rpoint", "4.1"}, {"pos", "2"}});
class MessageBroker {
 public:
  // The root of the tree.
  static IMessageBroker& Instance();

  // Lasts until it is unsubscribed.
  static Subscription Subscribe(const std::string& path, MessageCallback callback);
  // Also ends when its owner is destroyed, so the callback may capture the owner's this.
  static Subscription Subscribe(Component& owner, const std::string& path, MessageCallback callback);
  // Has no effect on a subscription with a query.
  static void UnSubscribe(const std::string& path, const Subscription& subscription);

  // A callback's error reaches the publisher.
  static void Publish(const std::string& path, const Json& parameters = nullptr);
  static void Publish(const std::string& path, const std::string& key, const std::string& value);
};

}  // namespace skarnel
