#pragma once

#include <cstdint>
#include <type_traits>
#include <typeinfo>

namespace skarnel {

class Component;
class Object;

// Anything that a Ref can point to. Making one takes a slot; destroying it moves that slot to a new generation.
class Entity {
 public:
  struct Id {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;  // No entity has generation 0.
    bool operator==(const Id&) const = default;
  };

  Entity();
  virtual ~Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;

  Id EntityId() const { return m_id; }
  static Entity* Find(Id id);
  [[noreturn]] static void ThrowStale(const std::type_info& type);

 private:
  friend class Object;
  // Makes every handle stale ahead of the destructors, which must not be able to reach a half-destroyed entity.
  void Retire();

  Id m_id;
};

// A handle to a scene object or a component. It tests false once its target is destroyed, and using it then throws.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : m_id(target != nullptr ? target->EntityId() : Entity::Id{}) {}

  template <class U>
  requires(!std::is_same_v<U, T> && std::is_convertible_v<U*, T*>) Ref(const Ref<U>& other)
      : Ref(static_cast<T*>(other.Get())) {}

  // Wherever an object is wanted, one of its components will do.
  template <class U>
  requires(std::is_same_v<T, Object> && !std::is_same_v<U, Object> && std::is_base_of_v<Component, U>)
      Ref(const Ref<U>& component)
      : Ref(component ? component->Owner() : Ref()) {}

  T* Get() const { return static_cast<T*>(Entity::Find(m_id)); }
  T* operator->() const {
    T* const target = Get();
    if (target == nullptr) Entity::ThrowStale(typeid(T));
    return target;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Entity::Find(m_id) != nullptr; }

  // True when it had a target once and that target is gone, as opposed to never having had one.
  bool IsStale() const { return m_id != Entity::Id{} && !*this; }
  bool operator==(const Ref&) const = default;

 private:
  Entity::Id m_id;
};

}  // namespace skarnel
