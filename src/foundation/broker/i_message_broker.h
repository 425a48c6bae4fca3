#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/records/json.h"

namespace skarnel {

// The parameters are a JSON object, or null when the publisher gave none.
using MessageCallback = std::function<void(const std::string& topic, const Json& parameters)>;

// One subscribed callback. Functions cannot be compared, so this is also what unsubscribes it.
struct MessageSubscriber {
  MessageCallback callback;
  std::function<bool()> isOwnerAlive;  // Empty when the callback has no owner.

  bool IsLive() const { return !isOwnerAlive || isOwnerAlive(); }
};
using Subscription = std::shared_ptr<MessageSubscriber>;

// A node in the tree of subscriptions: one segment of a topic path.
class IMessageBroker {
 public:
  IMessageBroker(IMessageBroker* parent, std::string uriFragment);
  virtual ~IMessageBroker() = default;

  IMessageBroker* Parent() const { return m_parent; }
  const std::string& UriFragment() const { return m_uriFragment; }
  virtual std::string UriPath() const = 0;
  virtual std::string ToString() const;

  virtual void Subscribe(const std::string& path, Subscription subscription) = 0;
  virtual void UnSubscribe(const std::string& path, const Subscription& subscription) = 0;
  virtual void Publish(const std::string& path, const Json& parameters) = 0;
  void RemoveSubscriber(const std::string& segment);

 protected:
  std::vector<std::shared_ptr<IMessageBroker>> m_subscribers;  // The child nodes, oldest first.
  std::vector<Subscription> m_callbacks;

 private:
  IMessageBroker* m_parent;
  std::string m_uriFragment;
};

}  // namespace skarnel
