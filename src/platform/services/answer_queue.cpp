#include "platform/services/answer_queue.h"

#include <algorithm>
#include <utility>

#include "engine/faults.h"

namespace skarnel::platform {

void AnswerQueue::PostAfter(WebTransfer transfer, std::function<void()> answer) {
  m_entries.push_back({std::move(transfer), std::move(answer)});
}

void AnswerQueue::Deliver() {
  for (Entry& entry : std::exchange(m_entries, {})) {
    if (entry.awaited && !entry.awaited->isDone) {
      m_entries.push_back(std::move(entry));
    } else {
      Guarded("a service's answer", entry.answer);
    }
  }
}

bool AnswerQueue::HasAnswerDue() const {
  return std::ranges::any_of(m_entries, [](const Entry& entry) { return !entry.awaited || entry.awaited->isDone; });
}

}  // namespace skarnel::platform
