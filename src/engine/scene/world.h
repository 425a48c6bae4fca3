#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "engine/scene/scheduler.h"
#include "engine/scene/watched_socket.h"

namespace skarnel {

// The scene tree and its life cycle: Shared<World>().
class World {
 public:
  // Builds a scene's objects under the given root, which is named after the scene.
  using SceneLayout = std::function<void(Ref<Object> root)>;

  World();
  ~World();

  void AddScene(std::string name, SceneLayout layout);
  // Replaces everything that is not persistent, at the end of the frame. The last request wins.
  void LoadScene(const std::string& name);
  bool IsLoadPending() const { return m_nextScene.has_value(); }
  const std::string& SceneName() const { return m_sceneName; }
  // Goes up with each scene that is built, also when it is the same one again.
  int SceneLoads() const { return m_sceneLoads; }

  // Components made inside `build` wake when it returns.
  void Build(const std::function<void()>& build);

  // Called at the start of every frame: how services outside the scene are polled.
  void AddFrameHook(std::function<void()> hook) { m_frameHooks.push_back(std::move(hook)); }

  // Between frames the main loop sleeps until something is due; these say what is, and each frame asks anew.
  // Something moves, or work was done whose effects the next frame must see: that frame comes at the display's rate.
  void WantFrame() { m_wantsFrame = true; }
  // Something is due in that many seconds of real time.
  void WantFrameIn(double seconds);
  // Asked after every frame, for what a service outside the scene awaits: seconds of real time, or none.
  void AddWakeSource(std::function<std::optional<double>()> source) { m_wakeSources.push_back(std::move(source)); }
  // Seconds of real time from this frame to the next one that is needed: 0 for the next the display can show, none
  // for when input comes.
  std::optional<double> SecondsToNextFrame() const;
  // Asked after every frame too, for the sockets that a service is reading or writing. One whose work cannot be
  // waited on for now asks for a frame instead.
  void AddSocketSource(std::function<void(WatchedSockets&)> source) { m_socketSources.push_back(std::move(source)); }
  WatchedSockets SocketsToWatch() const;

  void RequestQuit() { m_wantsQuit = true; }
  bool WantsQuit() const { return m_wantsQuit; }

  // The invisible parent of all root objects.
  Object& Root() const { return *m_root; }

  void MarkChanged() { m_hasChanged = m_wantsFrame = true; }
  // Whether anything on screen has changed since this was last asked.
  bool TakeChanged() { return std::exchange(m_hasChanged, false); }

  // The stages of a frame and the application's events; the Engine calls these.
  void BeginFrame();
  void RunFrame();
  void EndFrame();
  void SendFocus(bool hasFocus);
  void SendQuit();
  void Clear();

 private:
  friend class Component;
  friend class Object;

  bool HoldWhileBuilding(Ref<Component> component);
  void Enlist(Component& component);
  bool RunStarts();
  void RunUpdates();
  bool DestroyDoomed();
  void DestroyNow(Object& object);
  void SwitchScene(const std::string& name);
  void Broadcast(const std::function<void(Component&)>& send);

  std::unique_ptr<Object> m_root;
  Scheduler m_scheduler;
  std::map<std::string, SceneLayout> m_scenes;
  std::string m_sceneName;
  int m_sceneLoads = 0;
  std::optional<std::string> m_nextScene;
  std::vector<std::function<void()>> m_frameHooks;
  std::vector<std::function<std::optional<double>()>> m_wakeSources;
  std::vector<std::function<void(WatchedSockets&)>> m_socketSources;
  std::optional<double> m_wakeIn;
  bool m_wantsFrame = true;
  std::vector<Ref<Component>> m_held;
  std::vector<Ref<Component>> m_toStart;
  std::vector<Ref<Component>> m_toUpdate;
  std::vector<Ref<Object>> m_doomed;
  int m_buildDepth = 0;
  bool m_hasChanged = true;
  bool m_wantsQuit = false;
};

void LoadScene(const std::string& name);

}  // namespace skarnel
