#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <string>

#include "engine/engine.h"
#include "engine/faults.h"
#include "engine/scene/clock.h"
#include "engine/scene/random.h"
#include "engine/scene/world.h"

namespace skarnel::test {

// A bare engine in virtual time. The test fails on any fault that it did not take with Shared<Faults>().Take().
class EngineTest : public ::testing::Test {
 protected:
  EngineTest() {
    Shared<Random>().Seed(1);
    Shared<Clock>().UseVirtualWallTime(std::chrono::sys_days(std::chrono::January / 1 / 2026));
  }
  ~EngineTest() override {
    engine.MakeCurrent();
    EXPECT_THAT(Shared<Faults>().All(), ::testing::IsEmpty());
  }

  void RunFrames(long count) {
    for (long i = 0; i < count; ++i) engine.Step();
  }
  void RunSeconds(double seconds) { RunFrames(std::lround(seconds / Engine::kFrameSeconds)); }

  // A component on a new root object.
  template <class T = Component, class... Args>
  static Ref<T> Spawn(Args&&... args) {
    return Object::Create("Test")->Add<T>(std::forward<Args>(args)...);
  }

  Engine engine;
};

}  // namespace skarnel::test
