/*
 * Builds and rearranges the scene tree. Each object owns its children and components, while
 * m_parent is a plain pointer back up. Activity flows downwards: a change of flag or parent goes
 * through RefreshActivity, which updates the flags of the subtree and then refreshes the affected
 * components. Destruction is only queued in the world, and RetireTree makes the handles into a
 * subtree stale.
 */
#include "engine/scene/object.h"

#include <algorithm>
#include <stdexcept>

#include "engine/scene/world.h"
#include "engine/shared_state.h"

namespace skarnel {
namespace {

// Gives an object's own delayed destruction a component to belong to.
class Lifetime final : public Component {};

// Only a handle that was never set means the root. A stale one differs from the empty handle, so
// dereferencing it throws instead of quietly putting the object at the root.
Object& OrRoot(Ref<Object> parent) { return parent == Ref<Object>() ? Shared<World>().Root() : *parent; }

}  // namespace

Ref<Object> Object::Create(std::string name, Ref<Object> parent, Vec2 position) {
  Object& under = OrRoot(parent);
  std::unique_ptr<Object> object(new Object(under.m_world, std::move(name)));
  object->m_parent = &under;
  object->m_position = position;
  object->m_isActiveInHierarchy = under.m_isActiveInHierarchy;
  return under.m_children.emplace_back(std::move(object)).get();
}

Ref<Object> Object::Find(std::string_view name) { return Shared<World>().Root().FindActive(name); }

Ref<Object> Object::FindActive(std::string_view name) const {
  // Depth first, each child before its own descendants. An inactive child hides its whole subtree,
  // and the object that the search starts from is not tested.
  for (const auto& child : m_children) {
    if (!child->m_isActive) continue;
    if (child->m_name == name) return child.get();
    if (const Ref<Object> found = child->FindActive(name)) return found;
  }
  return {};
}

Object::~Object() = default;

void Object::Destroy() { m_world.m_doomed.emplace_back(this); }

void Object::DestroyAfter(float seconds) {
  // The delay belongs to a component of this object, so it ends with the object and the captured
  // pointer is not used after that.
  GetOrAdd<Lifetime>()->CallLater("Destroy", seconds, [this] { Destroy(); });
}

void Object::MakePersistent() {
  SetParent({});
  m_isPersistent = true;
}

void Object::SetActive(bool active) {
  if (m_isActive == active) return;
  m_isActive = active;
  RefreshActivity();
}

// All flags change before any hook runs, so that a hook sees a consistent tree.
void Object::RefreshActivity() {
  const bool wasActive = m_isActiveInHierarchy;
  // Handles rather than pointers, since a hook may change the tree while the list is being worked
  // through.
  std::vector<Ref<Component>> affected;
  SpreadActivity(affected);
  // Nothing spreads if the effective state is unchanged, for example when an object is switched on
  // under an inactive parent.
  if (wasActive == m_isActiveInHierarchy) return;
  m_world.MarkChanged();
  if (wasActive) m_world.m_scheduler.StopRoutinesOfInactiveHosts();
  for (const Ref<Component>& component : affected) component->Refresh();
}

void Object::SpreadActivity(std::vector<Ref<Component>>& affected) {
  const bool active = m_isActive && m_parent != nullptr && m_parent->m_isActiveInHierarchy;
  // The descent stops where the state stays the same. A child that is switched off itself remains
  // inactive when its parent comes back, and so does all below it.
  if (active == m_isActiveInHierarchy) return;
  m_isActiveInHierarchy = active;
  for (const auto& component : m_components) affected.emplace_back(component.get());
  for (const auto& child : m_children) child->SpreadActivity(affected);
}

Ref<Object> Object::Parent() const { return m_parent == &m_world.Root() ? nullptr : m_parent; }

void Object::SetParent(Ref<Object> parent) {
  Object& under = OrRoot(parent);
  if (&under == m_parent) return;
  // Walks from the new parent up to the root. Meeting this object on the way would mean a cycle,
  // cut off from the root and owning itself.
  for (const Object* above = &under; above != nullptr; above = above->m_parent) {
    if (above == this) throw std::logic_error("\"" + m_name + "\" cannot be put under itself");
  }
  under.m_children.push_back(Detach());
  m_parent = &under;
  MarkChanged();
  RefreshActivity();
}

void Object::MoveUnder(Ref<Object> parent) {
  // Read before the parent changes. With no rotation and a scale of 1, an object at (10, 0) under
  // a parent at (100, 0) is at (110, 0); under a new parent at (40, 0) its position becomes (70,
  // 0).
  const Vec2 place = WorldPosition();
  SetParent(parent);
  SetWorldPosition(place);
}

std::unique_ptr<Object> Object::Detach() {
  if (m_parent == nullptr) throw std::logic_error("\"" + m_name + "\" is being destroyed");
  // The parent is cleared together with the removal from its list, so a second Detach throws above
  // instead of searching for an entry that is gone.
  auto& siblings = std::exchange(m_parent, nullptr)->m_children;
  const auto entry = std::ranges::find(siblings, this, &std::unique_ptr<Object>::get);
  // Ownership is moved out before the erase, which would otherwise delete this object.
  std::unique_ptr<Object> self = std::move(*entry);
  siblings.erase(entry);
  return self;
}

std::vector<Ref<Object>> Object::Children() const {
  std::vector<Ref<Object>> children;
  children.reserve(m_children.size());
  for (const auto& child : m_children) children.emplace_back(child.get());
  return children;
}

Ref<Object> Object::FindChild(std::string_view name) const {
  const auto found = std::ranges::find(m_children, name, &Object::m_name);
  return found == m_children.end() ? nullptr : found->get();
}

Transform Object::WorldTransform() const {
  return m_parent == nullptr ? LocalTransform() : m_parent->WorldTransform() * LocalTransform();
}

void Object::SetWorldPosition(Vec2 position) {
  SetPosition(m_parent == nullptr ? position : m_parent->ToLocal(position));
}

void Object::MarkChanged() const {
  if (m_isActiveInHierarchy) m_world.MarkChanged();
}

void Object::Attach(std::unique_ptr<Component> component) {
  component->m_owner = this;
  MarkChanged();
  // The component is in the list before Refresh, so its Awake can already find it with Get. A hook
  // that adds more components may move the list's storage, but not the component itself.
  m_components.emplace_back(std::move(component))->Refresh();
}

void Object::CollectComponents(std::vector<Ref<Component>>& components) const {
  for (const auto& component : m_components) components.emplace_back(component.get());
  for (const auto& child : m_children) child->CollectComponents(components);
}

// Marks the whole subtree before any of it is deleted, so that a destructor cannot reach a sibling
// or a child through a handle.
void Object::RetireTree() {
  Retire();
  for (const auto& component : m_components) component->Retire();
  for (const auto& child : m_children) child->RetireTree();
}

Ref<Object> Instantiate(const Template& make, Ref<Object> parent) {
  Ref<Object> made;
  Shared<World>().Build([&] { made = make(parent); });
  return made;
}

}  // namespace skarnel
