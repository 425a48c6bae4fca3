/*
 * Drives the scene tree through a frame: BeginFrame runs the hooks, RunFrame the updates and then
 * the scheduler, and EndFrame destroys what is doomed, switches scenes and sweeps. Starts run in
 * all three stages. Components and objects wait in lists that are swapped out before they are
 * walked, or walked by index, because hooks may add to them. Work done in a stage sets
 * m_wantsFrame, which SecondsToNextFrame turns into an immediate next frame.
 */
#include "engine/scene/world.h"

#include <spdlog/spdlog.h>

#include <stdexcept>

#include "engine/faults.h"
#include "engine/scene/clock.h"
#include "engine/shared_state.h"

namespace skarnel {

World::World() : m_root(new Object(*this, "")) {}

World::~World() {
  m_root->RetireTree();
  // Ended routines are freed while the objects still exist, since their frames may point into
  // components.
  m_scheduler.Sweep();
}

void World::AddScene(std::string name, SceneLayout layout) { m_scenes[std::move(name)] = std::move(layout); }

void World::LoadScene(const std::string& name) {
  // Checked here, so that a wrong name fails at the caller and not at the end of the frame, when
  // the layout is looked up.
  if (!m_scenes.contains(name)) throw std::invalid_argument("there is no scene \"" + name + "\"");
  m_nextScene = name;
}

void LoadScene(const std::string& name) { Shared<World>().LoadScene(name); }

void World::Build(const std::function<void()>& build) {
  ++m_buildDepth;
  try {
    build();
  } catch (...) {
    // Builds nest, and only the outermost one drops or refreshes what was held. An inner failure
    // leaves the list to the build around it.
    if (--m_buildDepth == 0) m_held.clear();
    throw;
  }
  if (--m_buildDepth > 0) return;
  for (const Ref<Component>& component : std::exchange(m_held, {})) component->Refresh();
}

bool World::HoldWhileBuilding(Ref<Component> component) {
  if (m_buildDepth > 0) m_held.push_back(component);
  return m_buildDepth > 0;
}

void World::Enlist(Component& component) {
  // A component may be listed here twice, as RunStarts skips one that is started already. The
  // update list needs the flag, or Update would run twice a frame.
  if (!component.m_isStarted) m_toStart.emplace_back(&component);
  if (component.m_hasUpdate && !std::exchange(component.m_isListedForUpdate, true)) m_toUpdate.emplace_back(&component);
}

void World::WantFrameIn(double seconds) {
  if (!m_wakeIn || seconds < *m_wakeIn) m_wakeIn = seconds;
}

std::optional<double> World::SecondsToNextFrame() const {
  if (m_wantsFrame) return 0;
  const Clock& clock = Shared<Clock>();
  std::optional<double> first = Sooner(m_wakeIn, clock.SecondsToNextTimer());
  // In the background game time stands still, and with it whatever waits for it.
  if (const auto due = m_scheduler.NextDueTime(); due && !clock.IsPaused())
    first = Sooner(first, *due - clock.GameTime());
  for (const auto& source : m_wakeSources) first = Sooner(first, source());
  // Something overdue gives a negative time, such as -0.02, which becomes 0.
  return first ? std::optional(std::max(*first, 0.0)) : std::nullopt;
}

WatchedSockets World::SocketsToWatch() const {
  WatchedSockets sockets;
  for (const auto& source : m_socketSources) source(sockets);
  return sockets;
}

void World::BeginFrame() {
  // A frame of work is followed by another, so that conditions that it met are seen, whatever the order of the checks.
  m_wantsFrame = false;
  // Cleared before the hooks, so that the requests they make count for this frame.
  m_wakeIn.reset();
  // Walks a copy, because a hook may add another; that one first runs in the next frame.
  for (const auto& hook : std::vector(m_frameHooks)) Guarded("frame hook", hook);
  if (RunStarts()) m_wantsFrame = true;
}

void World::RunFrame() {
  if (RunStarts()) m_wantsFrame = true;
  RunUpdates();
  if (m_scheduler.RunDue()) m_wantsFrame = true;
}

void World::EndFrame() {
  // Starts run once more, so that nothing is drawn before it has been set up.
  bool didWork = RunStarts();
  // DestroyDoomed stands first, or a true didWork would skip it.
  didWork = DestroyDoomed() || didWork;
  if (m_nextScene) {
    // The request is taken before the switch, so a LoadScene from the new scene's layout or starts
    // is kept for the next EndFrame.
    SwitchScene(*std::exchange(m_nextScene, std::nullopt));
    RunStarts();
    didWork = true;
  }
  m_scheduler.Sweep();
  if (didWork) m_wantsFrame = true;
}

bool World::RunStarts() {
  bool ran = false;
  // A Start may create components; they go into the emptied list and are started in another round.
  while (!m_toStart.empty()) {
    for (const Ref<Component>& component : std::exchange(m_toStart, {})) {
      // One that is not live leaves the list unstarted, and has to be enlisted again to get its
      // Start.
      if (!component || !component->m_isLive || std::exchange(component->m_isStarted, true)) continue;
      ran = true;
      component->CallHook(&Component::Start);
    }
  }
  return ran;
}

void World::RunUpdates() {
  for (std::size_t i = 0, count = m_toUpdate.size(); i < count; ++i) {
    Component* const component = m_toUpdate[i].Get();
    if (component != nullptr && component->m_isLive && component->m_isStarted) component->CallHook(&Component::Update);
  }
  std::erase_if(m_toUpdate, [](const Ref<Component>& listed) {
    Component* const component = listed.Get();
    if (component == nullptr) return true;
    // The flag must match membership in the list, because Enlist relies on it to add a component
    // again.
    component->m_isListedForUpdate = component->m_isLive && component->m_hasUpdate;
    return !component->m_isListedForUpdate;
  });
}

bool World::DestroyDoomed() {
  bool destroyed = false;
  while (!m_doomed.empty()) {
    for (const Ref<Object>& object : std::exchange(m_doomed, {})) {
      // Null when it went with another object that was destroyed earlier.
      if (!object) continue;
      destroyed = true;
      DestroyNow(*object);
    }
  }
  return destroyed;
}

void World::DestroyNow(Object& object) {
  // Keeps the detached tree alive through the hooks and the sweep; it is freed on return.
  const std::unique_ptr<Object> owned = object.Detach();
  object.RefreshActivity();
  std::vector<Ref<Component>> components;
  object.CollectComponents(components);
  for (const Ref<Component>& component : components) {
    if (component->m_isAwake) component->CallHook(&Component::OnDestroy);
  }
  object.RetireTree();
  // Routine frames may point into the components, so they go first.
  m_scheduler.Sweep();
}

void World::SwitchScene(const std::string& name) {
  for (const auto& root : m_root->m_children) {
    if (!root->m_isPersistent) root->Destroy();
  }
  DestroyDoomed();
  // Name and count change before the layout runs, so it already sees the new ones.
  m_sceneName = name;
  ++m_sceneLoads;
  spdlog::debug("scene {}", name);
  Guarded(name, [&] { Build([&] { m_scenes.at(name)(Object::Create(name)); }); });
}

void World::Broadcast(const std::function<void(Component&)>& send) {
  // Collected first, so that a handler can change the tree without disturbing the walk.
  std::vector<Ref<Component>> components;
  m_root->CollectComponents(components);
  for (const Ref<Component>& component : components) {
    if (component->m_isLive) Guarded("application event", [&] { send(*component); });
  }
}

void World::SendFocus(bool hasFocus) {
  // Every live component hears of the focus before the first hears of the pause.
  Broadcast([&](Component& component) { component.OnApplicationFocus(hasFocus); });
  Broadcast([&](Component& component) { component.OnApplicationPause(!hasFocus); });
}

void World::SendQuit() {
  Broadcast([](Component& component) { component.OnApplicationQuit(); });
}

void World::Clear() {
  // Scene objects go before the persistent ones that they rely on.
  for (const bool persistent : {false, true}) {
    for (const auto& root : m_root->m_children) {
      if (root->m_isPersistent == persistent) root->Destroy();
    }
    DestroyDoomed();
  }
}

}  // namespace skarnel
