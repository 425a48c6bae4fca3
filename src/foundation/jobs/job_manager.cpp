/*
 * Finds or creates the one component that hosts the routines of all jobs, and remembers it in
 * shared state for later calls.
 */
#include "foundation/jobs/job_manager.h"

#include "engine/scene/world.h"
#include "engine/shared_state.h"

namespace skarnel {
namespace {

struct CurrentJobManager {
  Ref<JobManager> instance;
};

}  // namespace

Ref<JobManager> JobManager::Instance() {
  Ref<JobManager>& instance = Shared<CurrentJobManager>().instance;
  if (instance) return instance;
  // A manager already in the scene is preferred, so a second is created only when none is found.
  instance = Shared<World>().Root().GetInChildren<JobManager>();
  if (!instance) instance = Object::Create("JobManager")->Add<JobManager>();
  instance->Owner()->MakePersistent();
  return instance;
}

void JobManager::KillAllJobs() { Instance()->StopAllRoutines(); }

void JobManager::OnApplicationQuit() { Shared<CurrentJobManager>().instance = nullptr; }

}  // namespace skarnel
