#pragma once

#include "engine/scene/component.h"

namespace skarnel {

// The persistent host of every job's routine.
class JobManager final : public Component {
 public:
  // Made on first use.
  static Ref<JobManager> Instance();
  // Silently: no job reports its end.
  static void KillAllJobs();

 private:
  void OnApplicationQuit() override;
};

}  // namespace skarnel
