#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/ref.h"
#include "engine/scene/routine.h"

namespace skarnel {

// A behaviour or a look attached to a scene object. docs/engine.md tells when each hook is called.
class Component : public Entity {
 public:
  Ref<Object> Owner() const;

  // These three are about the owner, for the common case of showing a screen through its script.
  void SetActive(bool active);
  bool IsActive() const;
  bool IsActiveInHierarchy() const;

  bool IsEnabled() const { return m_isEnabled; }
  void SetEnabled(bool enabled);
  // Enabled, on an object that is active in the hierarchy.
  bool IsLive() const { return m_isLive; }

  // Runs the routine at once, up to its first wait. On an inactive object it does not run at all.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines();

  // Delayed calls go on while the object is inactive, and end with the component.
  void CallLater(std::string name, float delay, std::function<void()> callback);
  void CallRepeating(std::string name, float delay, float interval, std::function<void()> callback);
  void CancelCall(std::string_view name);
  bool IsCallPending(std::string_view name);

 protected:
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  // Never call this from an override: it is how the engine learns that there is no per-frame work.
  virtual void Update() { m_hasUpdate = false; }
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationFocus(bool /*hasFocus*/) {}
  virtual void OnApplicationPause(bool /*isPaused*/) {}
  virtual void OnApplicationQuit() {}

  // Assigns something that shows on screen, so that the next frame is drawn if it differs.
  template <class Value>
  void SetVisibly(Value& field, const Value& value) {
    if (field == value) return;
    field = value;
    MarkChanged();
  }
  void MarkChanged() const;

 private:
  friend class Object;
  friend class World;

  // Brings the life cycle in line with the flags. A hook may change them again, so this is safe to re-enter.
  void Refresh();
  void CallHook(void (Component::*hook)());

  Object* m_owner = nullptr;
  bool m_isEnabled = true;
  bool m_isLive = false;
  bool m_isAwake = false;
  bool m_isStarted = false;
  bool m_hasUpdate = true;
  bool m_isListedForUpdate = false;
};

}  // namespace skarnel
