/*
 * Stores type-erased values by key and destroys them newest first, with this state made current so
 * that their destructors can still reach older values.
 */
#include "engine/shared_state.h"

namespace skarnel {

SharedState::SharedState() { MakeCurrent(); }

SharedState::~SharedState() {
  SharedState* const previous = std::exchange(s_current, this);
  while (!m_entries.empty()) {
    // Unlisted first: its destructor may look for other values, or create one.
    const Entry entry = std::move(m_entries.back());
    m_entries.pop_back();
    // A second value under a key hides the first, so only the one it points at clears it.
    if (m_byKey[entry.key] == entry.value.get()) m_byKey[entry.key] = nullptr;
  }
  s_current = previous == this ? nullptr : previous;
}

std::size_t SharedState::NextKey() {
  static std::size_t next = 0;
  return next++;
}

void SharedState::Store(std::size_t key, std::shared_ptr<void> value) {
  if (key >= m_byKey.size()) m_byKey.resize(key + 1);
  m_byKey[key] = value.get();
  m_entries.push_back({key, std::move(value)});
}

}  // namespace skarnel
