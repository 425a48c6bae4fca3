#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/geometry.h"
#include "engine/scene/component.h"

namespace skarnel {

class World;

// A node of the scene tree: a name, a place, and the components attached to it.
class Object final : public Entity {
 public:
  // Without a parent the object is a root of the current scene.
  static Ref<Object> Create(std::string name, Ref<Object> parent = {}, Vec2 position = Vec2(0));
  // The first active object of that name, anywhere.
  static Ref<Object> Find(std::string_view name);

  ~Object() override;

  // Both take effect at the end of the frame, or of the first frame after the delay.
  void Destroy();
  void DestroyAfter(float seconds);
  // Makes it a root that survives scene loads.
  void MakePersistent();

  const std::string& Name() const { return m_name; }
  void SetName(std::string name) { m_name = std::move(name); }

  bool IsActive() const { return m_isActive; }
  bool IsActiveInHierarchy() const { return m_isActiveInHierarchy; }
  void SetActive(bool active);

  Ref<Object> Parent() const;
  // SetParent keeps the local position; MoveUnder keeps the place on screen. Both keep local scale and rotation.
  void SetParent(Ref<Object> parent);
  void MoveUnder(Ref<Object> parent);
  std::vector<Ref<Object>> Children() const;
  std::size_t ChildCount() const { return m_children.size(); }
  Object& ChildAt(std::size_t index) const { return *m_children.at(index); }
  // A direct child, active or not.
  Ref<Object> FindChild(std::string_view name) const;

  Vec2 Position() const { return m_position; }
  Vec2 Scale() const { return m_scale; }
  // Degrees, counter-clockwise.
  float Rotation() const { return m_rotation; }
  // Multiplies down the hierarchy.
  float Alpha() const { return m_alpha; }
  void SetPosition(Vec2 position) { SetVisibly(m_position, position); }
  void SetScale(Vec2 scale) { SetVisibly(m_scale, scale); }
  void SetScale(float scale) { SetScale(Vec2(scale)); }
  void SetRotation(float degrees) { SetVisibly(m_rotation, degrees); }
  void SetAlpha(float alpha) { SetVisibly(m_alpha, alpha); }

  Transform LocalTransform() const { return Transform::From(m_position, m_rotation, m_scale); }
  Transform WorldTransform() const;
  Vec2 WorldPosition() const { return WorldTransform().origin; }
  void SetWorldPosition(Vec2 position);
  // Where a world point lies among this object's children.
  Vec2 ToLocal(Vec2 worldPoint) const { return WorldTransform().Invert(worldPoint); }

  template <class T, class... Args>
  Ref<T> Add(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    const Ref<T> added = component.get();
    Attach(std::move(component));
    return added;
  }

  template <class T>
  Ref<T> Get() const {
    for (const auto& component : m_components) {
      if (auto* const found = dynamic_cast<T*>(component.get())) return found;
    }
    return {};
  }

  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }

  // These two look at the object itself first, and at inactive objects too.
  template <class T>
  Ref<T> GetInChildren() const {
    Ref<T> found = Get<T>();
    for (auto child = m_children.begin(); !found && child != m_children.end(); ++child) {
      found = (*child)->template GetInChildren<T>();
    }
    return found;
  }

  template <class T>
  Ref<T> GetInParents() const {
    const Ref<T> found = Get<T>();
    return found || m_parent == nullptr ? found : m_parent->GetInParents<T>();
  }

 private:
  friend class Component;
  friend class World;

  Object(World& world, std::string name) : m_world(world), m_name(std::move(name)) {}

  template <class Value>
  void SetVisibly(Value& field, const Value& value) {
    if (field == value) return;
    field = value;
    MarkChanged();
  }
  void MarkChanged() const;
  void Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Object> Detach();
  void RefreshActivity();
  void SpreadActivity(std::vector<Ref<Component>>& affected);
  void CollectComponents(std::vector<Ref<Component>>& components) const;
  void RetireTree();
  Ref<Object> FindActive(std::string_view name) const;

  World& m_world;
  std::string m_name;
  Object* m_parent = nullptr;
  std::vector<std::unique_ptr<Object>> m_children;
  std::vector<std::unique_ptr<Component>> m_components;
  Vec2 m_position{0};
  Vec2 m_scale{1};
  float m_rotation = 0;
  float m_alpha = 1;
  bool m_isActive = true;
  bool m_isActiveInHierarchy = true;
  bool m_isPersistent = false;
};

// A layout function that builds a copy of something under the given parent.
using Template = std::function<Ref<Object>(Ref<Object> parent)>;

// Builds a copy. Its components wake only when it is complete, with all their references set.
Ref<Object> Instantiate(const Template& make, Ref<Object> parent = {});

}  // namespace skarnel
