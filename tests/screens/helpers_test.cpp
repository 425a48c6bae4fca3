/*
 * Steps animations and tweens through time and compares positions, fill amounts and completion
 * counts with values worked out from their durations. The fixture supplies two tools: one walks a
 * moving object along a list of timed stops, the other builds a composite tween from a list of
 * durations. Time adds up across the calls in a test, so each wait counts from the one before it.
 * The completion counter is shared by the composites a test builds, so a test with several of them
 * checks their sum.
 */
#include <utility>
#include <vector>

#include "engine/scene/screen.h"
#include "engine/ui/particle_emitter.h"
#include "screens/helpers/connecting_animation.h"
#include "screens/helpers/follow_the_path_script.h"
#include "screens/helpers/particle_sort_layer_script.h"
#include "screens/helpers/resize_ui_root_manual_height.h"
#include "screens/helpers/tesp_script.h"
#include "screens/tweens/tween_concurrent.h"
#include "screens/tweens/tween_sequence.h"
#include "support/engine_test.h"
#include "widgets/layout.h"

namespace skarnel {
namespace {

class HelpersTest : public test::EngineTest {
 protected:
  struct Stop {
    double after;
    Vec2 at;
  };

  void ExpectRoute(Ref<Object> dot, const std::vector<Stop>& stops) {
    // A second call carries on from the moment the first one ended. A stop is met when the dot is
    // less than 8 units away, which leaves room for the frame on which the clock happens to stop.
    for (const auto& [after, at] : stops) {
      RunSeconds(after);
      EXPECT_LT(Length(dot->Position() - at), 8) << "expected near " << at.x << ", " << at.y;
    }
  }

  // A duration of 0 stands for an empty entry.
  template <class Kind>
  Ref<Kind> Compose(const std::vector<float>& durations) {
    Ref<Kind> composite;
    Shared<World>().Build([&] {
      composite = Spawn<Kind>();
      for (const float duration : durations) {
        const Ref<TweenPosition> child = duration > 0 ? Spawn<TweenPosition>() : Ref<TweenPosition>();
        // The null reference is stored too, so a gap keeps its place in the list: {0.2, 0, 0.2}
        // becomes child, null, child.
        composite->tweeners.push_back(child);
        if (!child) continue;
        child->duration = duration;
        child->to = Vec2(100, 0);
      }
      composite->onFinished.push_back([this] { ++completions; });
    });
    return composite;
  }

  int completions = 0;
};

TEST_F(HelpersTest, TheFillersFillInOrderPauseWhileHiddenAndStartOver) {
  const Ref<ConnectingAnimation> animation = MakeConnectingAnimation({}, Vec2(0));
  RunSeconds(0.52);
  animation->SetActive(false);
  RunSeconds(1);
  EXPECT_EQ(animation->Filler_1->FillAmount(), 1);
  // The hidden second must not count: this filler keeps the 0.24 it had at 0.52 s. After showing
  // again, the clock runs on to 0.52 + 1.08 = 1.6 s.
  EXPECT_NEAR(animation->Filler_2->FillAmount(), 0.24, 0.01);
  EXPECT_EQ(animation->Filler_3->FillAmount(), 0);

  animation->SetActive(true);
  RunSeconds(1.08);
  EXPECT_EQ(animation->Filler_4->FillAmount(), 1);
  RunSeconds(0.08);
  EXPECT_EQ(animation->Filler_4->FillAmount(), 0);
}

TEST_F(HelpersTest, OnlyTheNotchedScreenGetsMoreHeight) {
  // The two heights are one pixel apart, so they pin the exact switch: 2435 still gives 1280 units
  // and 2436 gives 1470.
  for (const auto& [pixels, units] : {std::pair(2435, 1280), std::pair(2436, 1470)}) {
    Shared<Screen>().SetPixelSize(1125, pixels);
    Spawn<ResizeUIRootManualHeight>();
    EXPECT_EQ(Shared<Screen>().ManualHeight(), units);
  }
}

TEST_F(HelpersTest, ActiveParticlesMoveToTheForeground) {
  const Ref<Object> root = Spawn<ParticleSortLayerScript>();
  const Ref<Object> sparks = MakeGroup(root, "Sparks")->Add<ParticleEmitter>(ParticleEmitter::Settings{"spark"});
  RunFrames(1);
  EXPECT_EQ(sparks->Get<Panel>()->Layer(), DrawLayer::kForeground);
  // The emitter sits on a child, so the script has to reach below its own object without giving
  // that object a panel.
  EXPECT_FALSE(root->Get<Panel>());
}

TEST_F(HelpersTest, TheRectanglesDotTakesTenSecondsALapAndANewSizeFromTheNext) {
  const Ref<FollowThepathScript> light = Spawn<FollowThepathScript>();
  light->m_Dot = MakeGroup(light, "Dot");
  light->totalW = 400;
  light->totalH = 200;
  light->p = 30;
  ExpectRoute(light->m_Dot, {{1.02, {170, 100}}, {0.5, {200, 70}}, {2, {200, -70}}, {1.5, {0, -100}}});
  light->totalW = 600;
  // The first route took 1.02 + 0.5 + 2 + 1.5 = 5.02 s, so the width changes half way round. The
  // left side is still at -400 / 2 = -200, the lap ends at the top centre after about 10 s, and
  // the next one turns at 600 / 2 - 30 = 270.
  ExpectRoute(light->m_Dot, {{2.5, {-200, 0}}, {2.5, {0, 100}}, {1.02, {270, 100}}});
}

TEST_F(HelpersTest, TheWidgetsDotRunsInsideItsBorderOnceASecond) {
  const Ref<TespScript> light = Spawn<TespScript>();
  light->_UIWidget = light->Owner()->Add<Widget>(Vec2(70, 100));
  const Ref<Object> dot = MakeGroup(light, "fx_ClashWinAnim");
  // Half the widget is 35 by 50, so these corners lie 15 in from the sides and 10 from top and
  // bottom. The last stop repeats the first one 1.02 s later.
  ExpectRoute(dot, {{0.23, {20, 40}}, {0.3, {20, -40}}, {0.2, {-20, -40}}, {0.3, {-20, 40}}, {0.22, {20, 40}}});
}

TEST_F(HelpersTest, AConcurrentTweenEndsOnceWithItsLongestChild) {
  const Ref<TweenConcurrent> tween = Compose<TweenConcurrent>({0.2f, 0.5f, 0.3f});
  RunSeconds(0.45);
  // The children of 0.2 and 0.3 s are done by now, but the one of 0.5 s still holds the end back.
  EXPECT_EQ(completions, 0);
  RunSeconds(0.1);
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(tween->IsEnabled());

  // Switching the finished tween on again must not report a second end.
  tween->SetEnabled(true);
  RunSeconds(1.5);
  EXPECT_EQ(completions, 1);
}

TEST_F(HelpersTest, ASequenceRunsItsChildrenInTurnAndStopsAtAGapOrWhenDisabled) {
  const Ref<TweenSequence> whole = Compose<TweenSequence>({0.2f, 0.2f, 0.2f});
  const Ref<TweenSequence> stopped = Compose<TweenSequence>({0.2f, 0.2f});
  const Ref<TweenSequence> gapped = Compose<TweenSequence>({0.2f, 0, 0.2f});
  // An empty sequence must not report an end either, or the shared counter would exceed 1.
  Compose<TweenSequence>({});
  RunSeconds(0.3);
  // At 0.3 s the second child is half way through its 0.2 s. Disabling the sequence has to freeze
  // that child as well, which is why it is found at 50 of 100 at the end.
  stopped->SetEnabled(false);
  EXPECT_EQ(whole->tweeners[2]->Owner()->Position().x, 0);
  RunSeconds(0.25);
  EXPECT_EQ(completions, 0);
  // Now 0.65 s have passed, just beyond the 3 * 0.2 = 0.6 s of the whole sequence, the only one
  // here that may finish.
  RunSeconds(0.1);
  EXPECT_EQ(completions, 1);

  RunSeconds(1.5);
  EXPECT_EQ(completions, 1);
  EXPECT_NEAR(stopped->tweeners[1]->Owner()->Position().x, 50, 1);
  EXPECT_EQ(gapped->tweeners[2]->Owner()->Position().x, 0);
}

}  // namespace
}  // namespace skarnel
