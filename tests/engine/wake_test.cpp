// How long the main loop may sleep between frames, and what wakes it.

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>
#include <sys/socket.h>
#include <unistd.h>

#include <optional>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/scene/input.h"
#include "engine/ui/tween.h"
#include "engine/window.h"
#include "support/child_process.h"
#include "support/engine_test.h"

namespace skarnel::test {
namespace {

using namespace std::chrono_literals;
using ::testing::DoubleNear;
using ::testing::IsEmpty;
using ::testing::Optional;

using WakeTest = EngineTest;

Routine SleepFor(float seconds) { co_await Seconds(seconds); }
Routine WaitFor(Wait wait) { co_await wait; }

// With a condition that stays false, the sleep can be limited only by the hint given beside it.
bool Never() { return false; }

// Each case gets an engine of its own, and two steps pass before the question. Work set for a
// fixed moment is then two frames nearer: a call after 3 seconds leaves 3 - kSettled.
TEST_F(WakeTest, AStillSceneSleepsUntilTheFirstThingThatIsDue) {
  // Two frames: one that starts what the case made, and one in which nothing is left to do.
  constexpr double kSettled = 2 * Engine::kFrameSeconds;
  const struct {
    const char* what;
    std::function<void(Ref<Component>)> make;
    // Empty means that nothing is due and the loop may sleep without limit; 0 means that the next
    // frame must follow at once, as for a tween that is still moving. The service's 0.7 is not
    // shortened by the two frames, because its function gives a wait counted from the moment it is
    // asked.
    std::optional<double> wait;
  } cases[] = {
      {"nothing", [](Ref<Component>) {}, std::nullopt},
      {"a delayed call", [](Ref<Component> host) { host->CallLater("later", 3, [] {}); }, 3 - kSettled},
      {"a routine's wait", [](Ref<Component> host) { host->StartRoutine(SleepFor(2)); }, 2 - kSettled},
      {"a clock timer", [](Ref<Component>) { Shared<Clock>().After(1.5, [] {}); }, 1.5 - kSettled},
      {"the first of two",
       [](Ref<Component> host) {
         host->CallLater("late", 4, [] {});
         host->StartRoutine(SleepFor(1));
       },
       1 - kSettled},
      {"a bare condition", [](Ref<Component> host) { host->StartRoutine(WaitFor(Until(Never))); }, std::nullopt},
      {"a condition that knows when it can turn",
       [](Ref<Component> host) {
         // The hint is a moment in game time, not a length, so it is fixed once here and the wait
         // shrinks as frames pass.
         const double at = Shared<Clock>().GameTime() + 4;
         host->StartRoutine(WaitFor(Until(Never, [at] { return std::optional(at); })));
       },
       4 - kSettled},
      {"a running tween", [](Ref<Component> host) { Tween::Alpha(host->Owner(), 0, 5); }, 0},
      {"a service", [](Ref<Component>) { Shared<World>().AddWakeSource([] { return std::optional(0.7); }); }, 0.7},
  };
  for (const auto& each : cases) {
    SCOPED_TRACE(each.what);
    // The new engine becomes the current one, so Spawn and Shared below work on it and not on the
    // fixture's.
    Engine fresh;
    each.make(Spawn());
    fresh.Step();
    fresh.Step();
    if (each.wait) {
      EXPECT_THAT(fresh.SecondsToNextFrame(), Optional(DoubleNear(*each.wait, 1e-6)));
    } else {
      EXPECT_EQ(fresh.SecondsToNextFrame(), std::nullopt);
    }
    EXPECT_THAT(Shared<Faults>().All(), IsEmpty());
  }
  // The last of the fresh engines is gone by now, so the fixture's own has to be made current
  // again.
  engine.MakeCurrent();
}

TEST_F(WakeTest, AFrameOfWorkIsFollowedByOneMoreBeforeTheSleep) {
  const Ref<Component> host = Spawn();
  bool isDone = false;
  host->CallLater("work", 1, [&] { isDone = true; });
  while (!isDone) engine.Step();
  // Work that has just run may have left something for the next frame, so the loop may not sleep
  // yet. The step after it finds nothing, and only then does the wait become unlimited.
  EXPECT_EQ(engine.SecondsToNextFrame(), 0);
  engine.Step();
  EXPECT_EQ(engine.SecondsToNextFrame(), std::nullopt);
}

// The named call would be due first, and the tween would ask for a frame at once, but both run on
// game time, which stands still in the background. What remains is the clock timer of 2 seconds,
// which has used up four frames: two in front and two behind.
TEST_F(WakeTest, InTheBackgroundOnlyRealTimeWakesTheLoop) {
  const Ref<Component> host = Spawn();
  host->CallLater("game time", 1, [] {});
  Tween::Alpha(host->Owner(), 0, 5);
  Shared<Clock>().After(2, [] {});
  RunFrames(2);
  engine.SetForeground(false);
  RunFrames(2);
  EXPECT_THAT(engine.SecondsToNextFrame(), Optional(DoubleNear(2 - 4 * Engine::kFrameSeconds, 1e-6)));
}

// Step takes the time that passed and how much of it the loop spent asleep. Three seconds with no
// rest are a hitch, and game time does not take them in full, so the call is not yet due; three
// seconds of rest count whole and the call runs.
TEST_F(WakeTest, ASleepCountsWholeInGameTimeButAHitchDoesNot) {
  for (const double rested : {0.0, 3.0}) {
    SCOPED_TRACE(rested);
    Engine fresh;
    bool isDone = false;
    Spawn()->CallLater("after the sleep", 3, [&] { isDone = true; });
    fresh.Step();
    fresh.Step(3, rested);
    EXPECT_EQ(isDone, rested > 0);
  }
  engine.MakeCurrent();
}

// The device that the mixer opened, if it is playing or resting.
SDL_AudioStatus DeviceStatus() {
  // SDL_mixer does not tell which device it opened, so the ids are tried in turn. An id with no
  // open device reads as stopped.
  for (SDL_AudioDeviceID id = 1; id <= 16; ++id) {
    if (const SDL_AudioStatus status = SDL_GetAudioDeviceStatus(id); status != SDL_AUDIO_STOPPED) return status;
  }
  return SDL_AUDIO_STOPPED;
}

TEST_F(WakeTest, TheAudioDeviceRestsWhileNothingPlays) {
  // The driver is chosen when SDL's audio starts, so the hint has to come before the device is
  // opened.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  Shared<Mixer>().UseDevice();
  const Ref<AudioSource> source = Spawn<AudioSource>();
  source->SetClip("ButtonTapSound");
  source->Play();
  ASSERT_EQ(DeviceStatus(), SDL_AUDIO_PLAYING);
  const double length = Shared<Mixer>().Duration("ButtonTapSound").value();
  RunFrames(2);
  // A playing sound wakes the loop when it ends, so the wait is its length less the two frames
  // already run.
  EXPECT_THAT(engine.SecondsToNextFrame(), Optional(DoubleNear(length - 2 * Engine::kFrameSeconds, 1e-6)));
  RunSeconds(length);
  EXPECT_EQ(DeviceStatus(), SDL_AUDIO_PAUSED);
  EXPECT_EQ(engine.SecondsToNextFrame(), std::nullopt);
  // The device must run again as soon as Play returns, with no frame in between.
  source->Play();
  EXPECT_EQ(DeviceStatus(), SDL_AUDIO_PLAYING);
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

// The mixer on a device that plays nowhere.
class AudioTest : public WakeTest {
 protected:
  AudioTest() {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    Shared<Mixer>().UseDevice();
    source->SetClip("HandWinSound");
  }
  // Hints belong to the whole process and would otherwise reach the tests that follow.
  ~AudioTest() override { SDL_ResetHint(SDL_HINT_AUDIODRIVER); }

  // These two are initialised before the constructor's body runs, so the length is read before the
  // mixer is told to use a device.
  const Ref<AudioSource> source = Spawn<AudioSource>();
  const double length = Shared<Mixer>().Duration("HandWinSound").value();
};

// A quarter of the sound is heard before the focus goes. The two long steps fall in the background
// and use up none of it, so three quarters are left on return, less the two frames run since.
TEST_F(AudioTest, ASoundHeldInTheBackgroundIsHeardToItsEndOnReturn) {
  source->Play();
  // As in the window's loop, a change of focus is told before the step that spans the wait in which it came.
  engine.SetForeground(false);
  // Covers the time before the focus went, so it counts as heard although the engine is already
  // told of the background.
  engine.Step(length / 4);
  RunFrames(2);
  // A held sound has no end to wait for, so it must not wake the loop.
  EXPECT_EQ(engine.SecondsToNextFrame(), std::nullopt);
  engine.Step(5 * length);
  engine.SetForeground(true);
  // Covers time that was still spent in the background; counted as playing, it would end the sound
  // at once.
  engine.Step(5 * length);
  EXPECT_EQ(DeviceStatus(), SDL_AUDIO_PLAYING);
  EXPECT_TRUE(source->IsPlaying());
  RunFrames(2);
  const double left = 3 * length / 4 - 2 * Engine::kFrameSeconds;
  EXPECT_THAT(engine.SecondsToNextFrame(), Optional(DoubleNear(left, 1e-6)));
  engine.Step(left);
  EXPECT_EQ(DeviceStatus(), SDL_AUDIO_PAUSED);
  EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioTest, ASoundStartedInTheBackgroundWaitsForTheReturn) {
  // A channel is marked paused with the milliseconds since SDL started, so a pause in the very first one would not
  // hold; the game is always older than that.
  SDL_InitSubSystem(SDL_INIT_TIMER);
  SDL_Delay(2);
  engine.SetForeground(false);
  RunFrames(1);
  source->Play();
  // Given -1, SDL_mixer counts over all channels: one is paused here, and after the return none
  // is.
  EXPECT_EQ(Mix_Paused(-1), 1);
  engine.SetForeground(true);
  RunFrames(1);
  EXPECT_EQ(Mix_Paused(-1), 0);
  EXPECT_EQ(Mix_Playing(-1), 1);
  // Subsystems are counted by SDL, so this gives back the one start made above.
  SDL_QuitSubSystem(SDL_INIT_TIMER);
}

// The first half lets the rest run out while keepsDevice still answers true: the device is paused
// but stays open, and closes in the first frame after the answer changes. The second half has the
// answer false from the start, so the closing itself is something to wake for.
TEST_F(AudioTest, ADeviceThatNeedNotStayIsClosedAfterARestAndOpenedByTheNextSound) {
  bool isKept = true;
  Shared<Mixer>().keepsDevice = [&] { return isKept; };
  source->Play();
  RunSeconds(length + Mixer::kRestBeforeClosing);
  EXPECT_EQ(DeviceStatus(), SDL_AUDIO_PAUSED);
  isKept = false;
  RunFrames(1);
  // The whole audio subsystem is shut down, not just paused.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);

  source->Play();
  EXPECT_EQ(DeviceStatus(), SDL_AUDIO_PLAYING);
  EXPECT_EQ(Mix_Playing(-1), 1);
  RunSeconds(length);
  EXPECT_EQ(DeviceStatus(), SDL_AUDIO_PAUSED);
  RunFrames(2);
  // A still screen wakes once more to close it.
  const std::optional<double> due = engine.SecondsToNextFrame();
  // An assertion that ends the test, since the next line reads the value.
  ASSERT_THAT(due, Optional(DoubleNear(Mixer::kRestBeforeClosing - 2 * Engine::kFrameSeconds, 0.02)));
  engine.Step(*due);
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);
  EXPECT_EQ(engine.SecondsToNextFrame(), std::nullopt);
}

TEST_F(WakeTest, AnAudioDeviceThatCannotBeOpenedLeavesNothingRunning) {
  // This driver writes its sound to a file. The folder does not exist, so opening fails, and the
  // subsystem started for the attempt must be shut down again.
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "disk");
  setenv("SDL_DISKAUDIOFILE", "/nonexistent/folder/sound", 1);
  Shared<Mixer>().UseDevice();
  const Ref<AudioSource> source = Spawn<AudioSource>();
  source->SetClip("ButtonTapSound");
  source->Play();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_AUDIO), 0U);
  unsetenv("SDL_DISKAUDIOFILE");
  SDL_ResetHint(SDL_HINT_AUDIODRIVER);
}

// Quits in the first frame that sees a press, and says which frame that was.
class QuitOnPress final : public Component {
 public:
  // Stays 0 until a press is seen.
  std::uint64_t answeredIn = 0;

 private:
  void Update() override {
    if (!Shared<Input>().PointerWentDown()) return;
    answeredIn = Shared<Clock>().Frame();
    Shared<World>().RequestQuit();
  }
};

TEST_F(WakeTest, AStillWindowSleepsUntilInputAndAnswersItInTheNextFrame) {
  Window window(engine, {.size = PixelSize{90, 160}, .isOffscreen = true});
  const Ref<QuitOnPress> quitter = Spawn<QuitOnPress>();
  // SDL allows events to be pushed from another thread, and the push ends the loop's wait. The
  // thread is declared after the window, so it is joined before the window goes.
  const std::jthread player([] {
    std::this_thread::sleep_for(400ms);
    SDL_Event press{};
    press.type = SDL_MOUSEBUTTONDOWN;
    press.button.button = SDL_BUTTON_LEFT;
    SDL_PushEvent(&press);
  });
  window.Run();
  const Clock& clock = Shared<Clock>();
  // At the display's rate the loop would have run some 24 frames before the press.
  EXPECT_LE(clock.Frame(), 4U);
  // The press is answered in the very last frame: none runs between waking and answering, nor
  // after the request to quit.
  EXPECT_EQ(quitter->answeredIn, clock.Frame());
  EXPECT_GE(clock.RealTime(), 0.4);
}

TEST_F(WakeTest, AStillWindowWakesForWhatIsDue) {
  Window window(engine, {.size = PixelSize{90, 160}, .isOffscreen = true});
  Spawn()->CallLater("quit", 0.5f, [] { Shared<World>().RequestQuit(); });
  window.Run();
  EXPECT_LE(Shared<Clock>().Frame(), 4U);
  // A call may run up to kSlack before its time, so the clock can stand a little short of 0.5.
  EXPECT_GE(Shared<Clock>().GameTime(), 0.5 - Clock::kSlack);
}

// One end of a socket pair, which a service outside the scene reads in its frame hook.
class SocketService {
 public:
  // The source names the socket that should end a sleep, and the hook reads it in each frame. The
  // socket does not block, so a frame without a byte returns at once. Both lambdas hold this, so
  // no frame may run once the service is gone.
  SocketService() {
    if (socketpair(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0, m_ends) != 0) throw std::runtime_error("no socket pair");
    Shared<World>().AddSocketSource([this](WatchedSockets& sockets) { sockets.push_back({.fd = m_ends[0]}); });
    Shared<World>().AddFrameHook([this] {
      char byte = 0;
      if (read(m_ends[0], &byte, 1) != 1) return;
      readIn = Shared<Clock>().Frame();
      readAt = std::chrono::steady_clock::now();
      Shared<World>().RequestQuit();
    });
  }
  ~SocketService() {
    close(m_ends[0]);
    close(m_ends[1]);
  }
  // A copy would close the same two descriptors again.
  SocketService(const SocketService&) = delete;
  SocketService& operator=(const SocketService&) = delete;

  void Send() const { (void)write(m_ends[1], "x", 1); }

  std::optional<std::uint64_t> readIn;
  std::chrono::steady_clock::time_point readAt;

 private:
  int m_ends[2] = {-1, -1};
};

// Beside the window system's own connection, which the loop waits on as well.
class DisplayWakeTest : public WakeTest {
 protected:
  // The display is a member and so is up before this body runs. The window opens later, in the
  // test, and SDL picks its driver from these variables then.
  DisplayWakeTest() {
    setenv("DISPLAY", display.Use().environment.at("DISPLAY").c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    // An offscreen window before it overrode the choice of driver for the whole process.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
  }
  ~DisplayWakeTest() override { unsetenv("SDL_VIDEODRIVER"); }

  VirtualDisplay display;
};

TEST_F(DisplayWakeTest, AStillWindowSleepsUntilASocketIsReadyAndReadsItInTheNextFrame) {
  Window window(engine, {.size = PixelSize{90, 160}});
  SocketService service;
  // Ends the loop even if the socket fails to wake it; readIn is then empty and the assertion
  // below fails instead of the test hanging.
  Spawn()->CallLater("give up", 2, [] { Shared<World>().RequestQuit(); });
  std::chrono::steady_clock::time_point sentAt;
  const std::jthread server([&] {
    std::this_thread::sleep_for(400ms);
    sentAt = std::chrono::steady_clock::now();
    service.Send();
  });
  window.Run();
  ASSERT_TRUE(service.readIn.has_value());
  // At the display's rate the loop would have run some 24 frames before the byte came.
  EXPECT_LE(*service.readIn, 6U);
  // A loop woken by something else would find the byte much later, so the short delay shows that
  // the socket itself ended the sleep.
  EXPECT_LT(service.readAt - sentAt, 50ms);
}

// Nothing is sent here. The mere presence of a watched socket keeps the offscreen loop running, at
// 20 frames or more in half a second, where the same delayed call without a socket needs at most
// 4.
TEST_F(WakeTest, SocketsThatCannotBeWaitedOnAreReadAtTheDisplaysRate) {
  Window window(engine, {.size = PixelSize{90, 160}, .isOffscreen = true});
  SocketService service;
  Spawn()->CallLater("quit", 0.5f, [] { Shared<World>().RequestQuit(); });
  window.Run();
  EXPECT_GE(Shared<Clock>().Frame(), 20U);
}

}  // namespace
}  // namespace skarnel::test
