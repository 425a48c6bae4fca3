/*
 * Steps one game through its shared services: clock, input, pointer, scene, then sound. Each
 * method that uses those services first makes this engine's state current, because Shared looks
 * there and another engine may have run in between.
 */
#include "engine/engine.h"

#include "engine/audio/mixer.h"
#include "engine/faults.h"
#include "engine/scene/clock.h"
#include "engine/scene/input.h"
#include "engine/scene/world.h"
#include "engine/ui/pointer_router.h"

namespace skarnel {

Engine::Engine() {
  // Made first, so that they are there for every other destructor.
  Shared<Faults>();
  Shared<Clock>();
  Shared<World>();
}

Engine::~Engine() {
  MakeCurrent();
  // Components hear of the quit while the scene still exists.
  Shared<World>().SendQuit();
  Shared<World>().Clear();
}

void Engine::Step(double seconds, double rested) {
  MakeCurrent();
  World& world = Shared<World>();
  Shared<Clock>().Advance(seconds, rested);
  world.BeginFrame();
  Input& input = Shared<Input>();
  if (input.BeginFrame()) world.WantFrame();
  // Guarded, so an exception in pointer handling does not cost the scene its frame.
  Guarded("pointer", [] { Shared<PointerRouter>().RoutePointer(); });
  world.RunFrame();
  Guarded("overlaps", [] { Shared<PointerRouter>().FindOverlaps(); });
  world.EndFrame();
  if (input.HasQueued()) world.WantFrame();
  // Last, so that a sound started in this frame keeps the device awake.
  Shared<Mixer>().PauseWhenSilent();
}

std::optional<double> Engine::SecondsToNextFrame() {
  MakeCurrent();
  return Sooner(Shared<World>().SecondsToNextFrame(), Shared<Mixer>().SecondsToSilence());
}

WatchedSockets Engine::SocketsToWatch() {
  MakeCurrent();
  return Shared<World>().SocketsToWatch();
}

void Engine::SetForeground(bool foreground) {
  // Repeating the current state does nothing.
  if (std::exchange(m_isForeground, foreground) == foreground) return;
  MakeCurrent();
  Shared<Clock>().SetPaused(!foreground);
  Shared<Mixer>().SetPaused(!foreground);
  Shared<World>().SendFocus(foreground);
  Shared<World>().MarkChanged();
}

}  // namespace skarnel
