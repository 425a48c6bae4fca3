/*
 * Tests jobs, which run a routine over many frames and report once how they ended. The routines
 * below note each step in log and Watched adds "done" or "killed", so one list shows both progress
 * and outcome in order. Nothing moves until the test runs frames or seconds, and pauses, kills and
 * scene changes are placed between those runs.
 */
#include "foundation/jobs/job.h"

#include "foundation/jobs/component_extensions.h"
#include "foundation/jobs/job_manager.h"
#include "support/engine_test.h"

namespace skarnel {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class JobTest : public test::EngineTest {
 protected:
  // Notes its name before each wait.
  Routine Steps(std::string name, int waits, float seconds = 0) {
    for (int i = 0; i < waits; ++i) {
      log.push_back(name);
      co_await Seconds(seconds);
    }
  }

  // Waits a frame first, so the exception comes out of a running job and not while the job is
  // being created.
  Routine Throwing() {
    co_await NextFrame();
    throw std::runtime_error("broken");
  }

  Routine AfterJob() {
    co_await Job::CreateAsRoutine(Steps("job", 2));
    log.push_back("after");
  }

  // Returns the job, so that a test can watch it and kill it in one expression.
  Job Watched(Job job) {
    job.OnJobComplete([this](bool wasKilled) { log.push_back(wasKilled ? "killed" : "done"); });
    return job;
  }

  std::vector<std::string> log;
};

TEST_F(JobTest, StartsAFrameLateOutlivesItsSceneAndReportsOnce) {
  Shared<World>().AddScene("Next", [](Ref<Object>) {});
  const Job job = Watched(Job::Create(Steps("step", 3)));
  EXPECT_THAT(log, IsEmpty());
  LoadScene("Next");
  // Three waits take four frames: one for each note, and a last one in which the routine returns
  // and the report is made. The five frames after that would show a second report.
  RunFrames(3);
  EXPECT_EQ(job.ToString(), "[Job: IsRunning=True, IsPaused=False]");
  RunFrames(1);
  EXPECT_FALSE(job.IsRunning());
  RunFrames(5);
  EXPECT_THAT(log, ElementsAre("step", "step", "step", "done"));
}

TEST_F(JobTest, APausedJobGoesOnWhereItStopped) {
  Job job = Watched(Job::Create(Steps("step", 2)));
  RunFrames(1);
  job.Pause();
  RunFrames(10);
  EXPECT_THAT(log, ElementsAre("step"));
  job.UnPause();
  RunFrames(2);
  EXPECT_THAT(log, ElementsAre("step", "step", "done"));
}

TEST_F(JobTest, AKillTakesEffectWhenTheWaitInProgressIsOver) {
  // Killed before its first frame, so the routine notes nothing. The second job's kill falls due
  // at 0.5 seconds, but its wait lasts until 2, so the report is absent at 1.9 and there at 2.1,
  // with no second "slow".
  Watched(Job::Create(Steps("never", 1))).Kill();
  Watched(Job::Create(Steps("slow", 2, 2))).Kill(0.5f);
  RunSeconds(1.9);
  EXPECT_THAT(log, ElementsAre("killed", "slow"));
  RunSeconds(0.2);
  EXPECT_THAT(log, ElementsAre("killed", "slow", "killed"));
}

TEST_F(JobTest, ADelayedKillMayOutliveItsJob) {
  // The job is done after two frames, long before the second is over; the late kill must not add a
  // report.
  Watched(Job::Create(Steps("step", 1))).Kill(1);
  RunSeconds(2);
  EXPECT_THAT(log, ElementsAre("step", "done"));
}

TEST_F(JobTest, ChildrenRunOneByOneLastAddedFirst) {
  Job job = Watched(Job::Create(Steps("parent", 1)));
  job.CreateAndAddChildJob(Steps("A", 2));
  const Job removed = job.CreateAndAddChildJob(Steps("removed", 1));
  job.CreateAndAddChildJob(Steps("B", 2));
  job.RemoveChildJob(removed);
  RunSeconds(1);
  // The parent's own routine comes first, then B before A, each to its end. The report waits for
  // the children, and the removed job leaves no trace.
  EXPECT_THAT(log, ElementsAre("parent", "B", "B", "A", "A", "done"));
}

TEST_F(JobTest, ARoutineCanWaitForAJob) {
  Spawn()->StartRoutine(AfterJob());
  RunSeconds(1);
  EXPECT_THAT(log, ElementsAre("job", "job", "after"));
}

TEST_F(JobTest, AnExceptionAndKillAllJobsEndAJobWithoutAReport) {
  Watched(Job::Create(Throwing()));
  Watched(Job::Create(Steps("step", 2, 1)));
  RunFrames(5);
  // The throwing job has already ended as a fault. The other is inside its wait of one second, and
  // is dropped without "killed".
  JobManager::KillAllJobs();
  RunSeconds(3);
  EXPECT_THAT(log, ElementsAre("step"));
  EXPECT_THAT(Shared<Faults>().Take(), ElementsAre(testing::HasSubstr("broken")));
}

TEST_F(JobTest, NothingRunsForADestroyedComponent) {
  struct Screen : Component {
    Routine Forever() {
      // The condition reads the component through this, so the job must not go on once the
      // component is destroyed.
      co_await While([this] { return IsActive(); });
    }
  };
  const Ref<Screen> screen = Spawn<Screen>();
  // The wrapped callback is tied to the screen: it passes "alive" on and swallows "gone".
  const std::function<void(std::string)> note =
      ComponentExtensions::VerifyCallback(screen, [this](const std::string& text) { log.push_back(text); });
  Watched(Job::Create(screen->Forever()));
  note("alive");
  screen->Owner()->Destroy();
  RunFrames(3);
  note("gone");
  EXPECT_THAT(log, ElementsAre("alive", "killed"));
}

}  // namespace
}  // namespace skarnel
