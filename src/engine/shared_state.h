#pragma once

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace skarnel {

// Owns everything that would otherwise be a global: singletons and class-wide values. The application holds one, so
// destroying the application and making another is a true restart. Values die in reverse order of creation.
class SharedState {
 public:
  SharedState();
  ~SharedState();
  SharedState(const SharedState&) = delete;
  SharedState& operator=(const SharedState&) = delete;

  // The newest state is current; a test that runs two applications switches between them.
  void MakeCurrent() { s_current = this; }
  static bool Exists() { return s_current != nullptr; }
  static SharedState& Current() {
    if (s_current == nullptr) throw std::logic_error("no application is running");
    return *s_current;
  }

  template <class T>
  T* Find() const {
    const std::size_t key = KeyOf<T>();
    return key < m_byKey.size() ? static_cast<T*>(m_byKey[key]) : nullptr;
  }

  template <class T>
  T& Provide(std::shared_ptr<T> value) {
    T& provided = *value;
    Store(KeyOf<T>(), std::move(value));
    return provided;
  }

 private:
  struct Entry {
    std::size_t key;
    std::shared_ptr<void> value;
  };

  template <class T>
  static std::size_t KeyOf() {
    static const std::size_t key = NextKey();
    return key;
  }
  static std::size_t NextKey();
  void Store(std::size_t key, std::shared_ptr<void> value);

  static inline SharedState* s_current = nullptr;
  std::vector<void*> m_byKey;
  std::vector<Entry> m_entries;
};

// The running application's T. It is made on first use when it can be; otherwise it must have been provided.
template <class T>
T& Shared() {
  SharedState& state = SharedState::Current();
  if (T* value = state.Find<T>()) return *value;
  if constexpr (std::is_default_constructible_v<T>) {
    return state.Provide(std::make_shared<T>());
  } else {
    throw std::logic_error(std::string("the application has no ") + typeid(T).name());
  }
}

// The running application's T, or null when there is none yet, or none any more. Safe in destructors.
template <class T>
T* FindShared() {
  return SharedState::Exists() ? SharedState::Current().Find<T>() : nullptr;
}

// Makes a Made the running application's T: Provide<Interface, Implementation>(arguments...).
template <class T, class Made = T, class... Args>
Made& Provide(Args&&... args) {
  auto made = std::make_shared<Made>(std::forward<Args>(args)...);
  SharedState::Current().Provide<T>(made);
  return *made;
}

}  // namespace skarnel
