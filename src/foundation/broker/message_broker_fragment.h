/*
 * Declares the node that the whole subscription tree is built from, the root included. Plain
 * subscriptions go into the inherited m_callbacks and those with a query into m_queryCallbacks;
 * Publish looks at both.
 */
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "foundation/broker/i_message_broker.h"

namespace skarnel {

class MessageBrokerFragment : public IMessageBroker {
 public:
  static constexpr char SEPARATOR = '/';
  static constexpr char QUERY_START = '?';
  static constexpr char QUERY_APPEND = '&';
  static constexpr char QUERY_KEY_VALUE_SEPARATOR = '=';

  // The root. Its path is "/", which is why every topic begins with two slashes.
  MessageBrokerFragment();
  MessageBrokerFragment(IMessageBroker& parent, const std::string& segment);

  std::string UriPath() const override { return m_uriPath; }
  std::string ToString() const override;

  void Subscribe(const std::string& path, Subscription subscription) override;
  void UnSubscribe(const std::string& path, const Subscription& subscription) override;
  void Publish(const std::string& path, const Json& parameters) override;

 private:
  struct QueryCallback {
    std::vector<std::pair<std::string, std::string>> pairs;
    Subscription subscription;

    bool Matches(const Json& parameters) const;
  };

  // Null when there is no such child; Child() makes it instead.
  MessageBrokerFragment* FindChild(const std::string& segment) const;
  MessageBrokerFragment& Child(const std::string& segment);
  void DropDeadCallbacks();

  // Fixed when the node is made. Publish compares it with the beginning of the topic.
  std::string m_uriPath;
  std::vector<QueryCallback> m_queryCallbacks;
};

}  // namespace skarnel
