/*
 * Keeps a component's life cycle in step with its own flag and its owner's activity, and hands
 * routines and delayed calls to the world's scheduler with the component as their host. Refresh
 * turns the flags into hooks, and the hooks it calls go through CallHook, which passes an
 * exception on to Guarded.
 */
#include "engine/scene/component.h"

#include <spdlog/spdlog.h>

#include "engine/faults.h"
#include "engine/scene/world.h"

namespace skarnel {

Ref<Object> Component::Owner() const { return m_owner; }
void Component::SetActive(bool active) { m_owner->SetActive(active); }
bool Component::IsActive() const { return m_owner->IsActive(); }
bool Component::IsActiveInHierarchy() const { return m_owner->IsActiveInHierarchy(); }

void Component::MarkChanged() const {
  if (m_owner != nullptr) m_owner->MarkChanged();
}

void Component::SetEnabled(bool enabled) {
  if (m_isEnabled == enabled) return;
  m_isEnabled = enabled;
  // Before Attach sets an owner, the flag is only recorded; the Refresh in Attach acts on it.
  if (m_owner == nullptr) return;
  MarkChanged();
  Refresh();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!IsActiveInHierarchy()) {
    spdlog::warn("a routine was not started, because \"{}\" is inactive", m_owner->Name());
    return {};
  }
  return m_owner->m_world.m_scheduler.Start(this, std::move(routine));
}

void Component::StopAllRoutines() { m_owner->m_world.m_scheduler.StopRoutines(this); }

void Component::CallLater(std::string name, float delay, std::function<void()> callback) {
  CallRepeating(std::move(name), delay, 0, std::move(callback));
}

void Component::CallRepeating(std::string name, float delay, float interval, std::function<void()> callback) {
  m_owner->m_world.m_scheduler.AddCall(this, std::move(name), delay, interval, std::move(callback));
}

void Component::CancelCall(std::string_view name) { m_owner->m_world.m_scheduler.CancelCalls(this, name); }
bool Component::IsCallPending(std::string_view name) { return m_owner->m_world.m_scheduler.HasCall(this, name); }

void Component::Refresh() {
  World& world = m_owner->m_world;
  if (!m_isAwake && world.HoldWhileBuilding(this)) return;
  if (!m_isAwake && IsActiveInHierarchy()) {
    m_isAwake = true;
    CallHook(&Component::Awake);
  }
  // Read after Awake, which may have changed the flags or caused a nested Refresh. In that case
  // m_isLive is already up to date and the hook is not repeated.
  const bool isLive = m_isEnabled && IsActiveInHierarchy();
  if (isLive == m_isLive) return;
  // Stored before the hook runs: an OnEnable that disables its own component gets OnDisable from
  // the nested Refresh.
  m_isLive = isLive;
  if (isLive) world.Enlist(*this);
  CallHook(isLive ? &Component::OnEnable : &Component::OnDisable);
}

void Component::CallHook(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (...) {
    // The name is read only now, since the hook may have changed it.
    Guarded(m_owner->Name(), [] { throw; });
  }
}

}  // namespace skarnel
