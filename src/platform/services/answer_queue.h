#pragma once

#include <functional>
#include <vector>

#include "platform/web/web_client.h"

namespace skarnel::platform {

// Services answer on a later frame, never from inside the call that asked, so callers see the same order of events
// whether an answer was known at once or came over the network.
class AnswerQueue {
 public:
  void Post(std::function<void()> answer) { PostAfter(nullptr, std::move(answer)); }
  void PostAfter(WebTransfer transfer, std::function<void()> answer);

  // Runs the answers that are due; called once a frame.
  void Deliver();
  bool HasAnswerDue() const;

 private:
  struct Entry {
    WebTransfer awaited;
    std::function<void()> answer;
  };

  std::vector<Entry> m_entries;
};

}  // namespace skarnel::platform
