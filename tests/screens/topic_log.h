#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "foundation/broker/message_broker.h"

namespace skarnel::test {

// Hears what the running application publishes below a path.
class TopicLog {
 public:
  explicit TopicLog(const std::string& path = "//") {
    MessageBroker::Subscribe(path, [heard = m_heard](const std::string& topic, const Json& parameters) {
      heard->push_back(parameters.empty() ? topic : topic + " " + parameters.dump());
    });
  }

  // Since the last call, each with its parameters as JSON.
  std::vector<std::string> Take() { return std::exchange(*m_heard, {}); }

 private:
  std::shared_ptr<std::vector<std::string>> m_heard = std::make_shared<std::vector<std::string>>();
};

}  // namespace skarnel::test
