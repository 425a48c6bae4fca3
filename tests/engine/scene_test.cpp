/*
 * Drives the engine frame by frame and compares the order in which components, routines, delayed
 * calls and scene loads act. Probes write what happens to them into one shared log. A test sets
 * them up with Started, which leaves the log empty, runs frames or seconds, and compares the log,
 * often through Take, which also empties it. Errors thrown inside a frame don't reach the test;
 * they are read from the engine's Faults.
 */
#include "support/engine_test.h"

namespace skarnel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using Log = std::vector<std::string>;

// Both callbacks run inside the engine's own calls, onAwake before "wake" is noted, so whatever
// they log comes ahead of it.
class Probe : public Component {
 public:
  Probe(Log& log, std::string name) : m_log(log), m_name(std::move(name)) {}

  // Runs until something ends it. The note comes after the work, so a "tick" shows that the
  // routine went on even if the work stopped it.
  Routine Tick(float seconds, std::function<void()> work) {
    while (true) {
      co_await Seconds(seconds);
      work();
      Note("tick");
    }
  }

  std::function<void()> onAwake, onUpdate;

 private:
  void Note(const char* what) { m_log.push_back(m_name + " " + what); }
  void Awake() override {
    if (onAwake) onAwake();
    Note("wake");
  }
  void OnEnable() override { Note("enable"); }
  void Start() override { Note("start"); }
  void Update() override {
    if (onUpdate) onUpdate();
  }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  Log& m_log;
  std::string m_name;
};

// A base of its own, listed before EngineTest, so that the log is built before the engine parts
// and outlives them. Probes hold a reference to it and write to it when they are destroyed.
struct Logged {
  Log log;
};

class SceneTest : protected Logged, public EngineTest {
 protected:
  Log Take() { return std::exchange(log, {}); }
  // The frame takes the probe through its wake, enable and start, and clearing drops those notes.
  // It also drops what other probes had logged.
  Ref<Probe> Started(const std::string& name) {
    const Ref<Probe> probe = Spawn<Probe>(log, name);
    RunFrames(1);
    log.clear();
    return probe;
  }
};

TEST_F(SceneTest, WakesWhenBuiltThenStartsAllBeforeAnyUpdate) {
  Ref<Probe> hidden;
  const Ref<Object> root = Instantiate([&](Ref<Object> parent) {
    const Ref<Object> made = Object::Create("root", parent);
    const Ref<Probe> a = made->Add<Probe>(log, "a");
    // Set after Add and yet called, which shows that Awake waits until the builder function has
    // returned. Components can thus be linked to each other first.
    a->onAwake = [&] { log.emplace_back("a has its references"); };
    a->onUpdate = [&] { log.emplace_back("a update"); };
    Object::Create("b", made)->Add<Probe>(log, "b");
    hidden = Object::Create("c", made)->Add<Probe>(log, "c");
    // Hidden before it could wake, so c logs nothing until it becomes active for the first time.
    hidden->SetActive(false);
    return made;
  });
  EXPECT_THAT(Take(), ElementsAre("a has its references", "a wake", "a enable", "b wake", "b enable"));
  RunFrames(1);
  EXPECT_THAT(Take(), ElementsAre("a start", "b start", "a update"));

  root->SetActive(false);
  // Being active itself is not enough while the parent is hidden, so c stays asleep.
  hidden->SetActive(true);
  RunFrames(1);
  EXPECT_THAT(Take(), ElementsAre("a disable", "b disable"));
  root->SetActive(true);
  RunFrames(1);
  // Waking and starting happen once: a and b are just enabled again, while c goes through all
  // three steps.
  EXPECT_THAT(Take(), ElementsAre("a enable", "b enable", "c wake", "c enable", "c start", "a update"));
}

TEST_F(SceneTest, AHandleGoesStaleAtTheEndOfTheFrameAndStaysSoWhenItsSlotIsReused) {
  const Ref<Probe> probe = Started("a");
  probe->Owner()->Destroy();
  // The second call must have no effect; "a destroy" appears once below.
  probe->Owner()->Destroy();
  EXPECT_TRUE(probe);
  RunFrames(1);
  EXPECT_THAT(Take(), ElementsAre("a disable", "a destroy"));
  // The new probe may take over the freed slot, and the old handle must not come to mean it.
  Started("b");
  EXPECT_FALSE(probe);
  EXPECT_THROW(probe->IsActive(), std::logic_error);
}

TEST_F(SceneTest, ARoutineThatStopsItselfOrHidesItsHostRunsOnToItsNextWait) {
  const Ref<Probe> stopper = Started("stopper");
  const Ref<Probe> hider = Started("hider");
  RoutineHandle own;
  // The work captures `own` by reference. It is assigned before the first wait of 0.1 s is over,
  // so Stop acts on the running routine.
  own = stopper->StartRoutine(stopper->Tick(0.1f, [&] { own.Stop(); }));
  hider->StartRoutine(hider->Tick(0.1f, [&] {
    // Hiding ends the routine for good, and showing the host again doesn't revive it. Otherwise
    // the full second would bring more than one "hider tick".
    hider->SetActive(false);
    hider->SetActive(true);
  }));
  RunFrames(5);
  EXPECT_THAT(log, IsEmpty());
  RunSeconds(1);
  EXPECT_THAT(log, ElementsAre("stopper tick", "hider disable", "hider enable", "hider tick"));
}

TEST_F(SceneTest, ARoutineRunByAnotherEndsWithItsOwnComponent) {
  const Ref<Probe> host = Started("host");
  const Ref<Probe> owner = Started("owner");
  // The routine runs on the host but uses the members of the owner. Hiding the owner lets it tick
  // on; destroying the owner must end it, or it would resume on an object that is gone.
  const RoutineHandle routine = host->StartRoutine(owner->Tick(0.1f, [] {}));
  owner->SetActive(false);
  RunFrames(6);
  owner->Owner()->Destroy();
  RunSeconds(1);
  EXPECT_THAT(log, ElementsAre("owner disable", "owner tick", "owner destroy"));
  EXPECT_FALSE(routine.IsRunning());
}

// Waits a frame first, so the error arises in a resumed routine and has to travel to the one that
// awaits it.
Routine Fail() {
  co_await NextFrame();
  throw std::runtime_error("inner");
}

// Takes pointers because a routine outlives the call that made it. What they point to must last
// until it ends.
Routine AwaitAll(Log* log, RoutineHandle other, const bool* flag) {
  try {
    co_await Fail();
  } catch (const std::runtime_error& error) {
    log->emplace_back(error.what());
  }
  co_await other;
  log->emplace_back("other ended");
  co_await Until([flag] { return *flag; });
  co_await Fail();
  log->emplace_back("not reached");
}

Routine Sleep(float seconds) { co_await Seconds(seconds); }

TEST_F(SceneTest, RoutinesAwaitRoutinesAndConditions) {
  const Ref<Component> host = Spawn();
  bool flag = false;
  // Sleep is started first, as an argument, and runs beside AwaitAll. After 0.9 s it still sleeps,
  // so just the caught "inner" is logged.
  host->StartRoutine(AwaitAll(&log, host->StartRoutine(Sleep(1)), &flag));
  RunSeconds(0.9);
  EXPECT_THAT(Take(), ElementsAre("inner"));
  RunSeconds(1);
  // An error caught by the awaiting routine is no fault. The second Fail is not caught and becomes
  // one.
  EXPECT_THAT(Shared<Faults>().Take(), IsEmpty());
  flag = true;
  RunFrames(2);
  EXPECT_THAT(Take(), ElementsAre("other ended"));
  EXPECT_THAT(Shared<Faults>().Take(), ElementsAre(HasSubstr("inner")));
}

TEST_F(SceneTest, ASceneLoadEndsAllThatWaitsExceptOnPersistentObjects) {
  Shared<World>().AddScene("next", [&](Ref<Object> root) { root->Add<Probe>(log, "new"); });
  const Ref<Probe> old = Started("old");
  const Ref<Probe> kept = Started("kept");
  kept->Owner()->MakePersistent();
  for (const Ref<Probe>& probe : {old, kept}) probe->StartRoutine(probe->Tick(1, [] {}));
  // Due at 0.5 s, before the second below is over, so a missing "late" shows that the load
  // cancelled it.
  old->CallLater("late", 0.5f, [&] { log.emplace_back("late"); });
  old->Owner()->DestroyAfter(0.5f);
  LoadScene("next");
  // The load takes effect with the next frame, and until then the old objects are still there.
  EXPECT_TRUE(old);
  RunSeconds(1);
  EXPECT_THAT(log, ElementsAre("old disable", "old destroy", "new wake", "new enable", "new start", "kept tick"));
  EXPECT_THROW(LoadScene("nowhere"), std::invalid_argument);
}

TEST_F(SceneTest, DelayedCallsRepeatAndAreCancelledByName) {
  const Ref<Component> owner = Spawn();
  int steps = 0;
  owner->CallRepeating("step", 0.5f, 0.01f, [&] {
    // Cancels the call from inside itself, after which not one more may follow.
    if (++steps == 20) owner->CancelCall("step");
  });
  owner->CallLater("other", 0.6f, [&] { log.push_back(std::to_string(steps)); });
  // Delayed calls go on while their owner is hidden, unlike routines.
  owner->SetActive(false);
  RunSeconds(2);
  EXPECT_EQ(steps, 20);
  // At 0.6 s the calls of 0.50, 0.51 and so on up to 0.60 have run, which makes 11.
  EXPECT_THAT(log, ElementsAre("11"));
}

TEST_F(SceneTest, AThrowingCallbackIsAFaultAndTheFrameGoesOn) {
  const Ref<Probe> bad = Started("bad");
  const Ref<Probe> good = Started("good");
  bad->onUpdate = [] { throw std::runtime_error("in update"); };
  bad->CallLater("call", 0, [] { throw std::runtime_error("in call"); });
  good->onUpdate = [&] { log.emplace_back("good update"); };
  // A wait of zero seconds is over within the same frame, after the updates.
  good->StartRoutine(good->Tick(0, [] {}));
  RunFrames(1);
  EXPECT_THAT(log, ElementsAre("good update", "good tick"));
  EXPECT_THAT(Shared<Faults>().Take(), ElementsAre(HasSubstr("in update"), HasSubstr("in call")));
}

TEST_F(SceneTest, GameTimeStandsStillInTheBackground) {
  const Ref<Probe> probe = Started("a");
  probe->StartRoutine(probe->Tick(1, [] {}));
  // Set on the clock and not on a component, so it runs out after 2 of the 5 seconds in the
  // background, while the routine's second doesn't pass.
  Shared<Clock>().After(2, [&] { log.emplace_back("timer"); });
  engine.SetForeground(false);
  RunSeconds(5);
  engine.SetForeground(true);
  RunSeconds(1);
  EXPECT_THAT(log, ElementsAre("timer", "a tick"));
}

TEST_F(SceneTest, AReturnFromALongBackgroundAddsNoGameTime) {
  const Ref<Probe> probe = Started("a");
  probe->StartRoutine(probe->Tick(1, [] {}));
  engine.SetForeground(false);
  RunFrames(1);
  // As in the window's loop: the return is told before the step that spans the minute slept in the background.
  engine.SetForeground(true);
  // If the minute counted as game time, the routine's wait of one second would end in this step.
  engine.Step(60, 60);
  EXPECT_THAT(log, IsEmpty());
  RunSeconds(1);
  EXPECT_THAT(log, ElementsAre("a tick"));
}

}  // namespace
}  // namespace skarnel::test
