#include "platform/services/push.h"

#include "engine/shared_state.h"
#include "platform/services/answer_queue.h"

namespace skarnel::platform {

void NoPushRegistration::Register(const std::string&) {
  if (!m_handlers.onError) return;
  Shared<AnswerQueue>().Post([onError = m_handlers.onError] { onError("No push service is available."); });
}

}  // namespace skarnel::platform
