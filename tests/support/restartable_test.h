/*
 * Runs an engine with the desktop's services and can replace it with a new one over the same data
 * folder, as a relaunch of the game would. The constructor first sends the default log into a
 * string and then starts the first engine through Restart. Each engine ends in Quit, which checks
 * its faults, so a fault from before a restart is not lost. A frame polls the services first and
 * then steps the engine.
 */
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include "engine/engine.h"
#include "engine/faults.h"
#include "engine/scene/clock.h"
#include "platform/desktop_services.h"
#include "platform/system/files.h"
#include "support/http_server.h"
#include "support/temp_dir.h"

namespace skarnel::test {

// An engine with the desktop's services on a data folder that outlasts Restart. The log is written down, and any fault
// fails the test.
class RestartableTest : public ::testing::Test {
 protected:
  // In seconds since the epoch. Each Restart sets the clock to it again, so virtual time that
  // passed before is not carried over.
  static constexpr int kStartTime = 1'800'000'000;

  RestartableTest() {
    auto logger = std::make_shared<spdlog::logger>("test", std::make_shared<spdlog::sinks::ostream_sink_mt>(m_log));
    logger->set_level(spdlog::level::trace);
    spdlog::set_default_logger(std::move(logger));
    Restart();
  }
  ~RestartableTest() override {
    Quit();
    spdlog::set_default_logger(m_usualLogger);
  }

  void Restart() {
    // The old engine must be gone before the next one is built. The first call, from the
    // constructor, finds no engine and checks nothing.
    Quit();
    m_engine.emplace();
    Shared<Clock>().UseVirtualWallTime(Clock::WallTimePoint(std::chrono::seconds(kStartTime)));
    platform::InstallDesktopServices({.dataDir = m_folder.Path()});
  }

  void RunFrames(int count) {
    for (int i = 0; i < count; ++i) {
      platform::PollServices();
      m_engine->Step();
    }
  }
  [[nodiscard]] bool RunUntil(const std::function<bool()>& done) {
    // StepUntil sleeps between frames, which gives real sockets and threads time that virtual time
    // alone would not.
    return StepUntil([this] { RunFrames(1); }, done);
  }

  std::filesystem::path DataPath(const std::string& name) const { return m_folder.Path() / name; }
  std::optional<std::string> ReadData(const std::string& name) const { return platform::ReadFile(DataPath(name)); }
  void WriteData(const std::string& name, const std::string& text) const {
    platform::ReplaceFile(DataPath(name), text);
  }
  std::string Log() const { return m_log.str(); }

 private:
  void Quit() {
    if (!m_engine) return;
    // Read before the reset, while the engine that these faults belong to still exists.
    EXPECT_THAT(Shared<Faults>().All(), ::testing::IsEmpty());
    m_engine.reset();
  }

  // Taken before the constructor's body replaces the default logger, so the destructor can put it
  // back.
  std::shared_ptr<spdlog::logger> m_usualLogger = spdlog::default_logger();
  // The logger's sink writes into this stream by reference, so the usual logger must be back in
  // place before the stream is destroyed.
  std::ostringstream m_log;
  TempDir m_folder;
  std::optional<Engine> m_engine;
};

}  // namespace skarnel::test
