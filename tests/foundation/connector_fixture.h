/*
 * Gives connection tests a connector whose effects can be read back. The constructor sends the
 * default log to a string and subscribes to the listed events; a test then works the connector and
 * looks at events, chat and log.
 */
#pragma once

#include <spdlog/sinks/ostream_sink.h>
#include <spdlog/spdlog.h>

#include <sstream>

#include "foundation/connection/connector.h"
#include "support/engine_test.h"

namespace skarnel::test {

// A connector whose local events, chat and log output are all written down.
class ConnectorFixture : public EngineTest {
 protected:
  ConnectorFixture() {
    auto logger = std::make_shared<spdlog::logger>("test", std::make_shared<spdlog::sinks::ostream_sink_mt>(log));
    // Lets through messages of all levels, so that none is missing from log.
    logger->set_level(spdlog::level::trace);
    spdlog::set_default_logger(std::move(logger));

    for (const char* name :
         {"onConnectionSuccess", "onConnectionFailed", "onConnectionLost", "onLoginSuccess", "onLoginFailed",
          "onLogout", "onRoomJoined", "onRoomJoinError", "onRoomLeft", "onRoomExtensionResponse", "onPlayerReady"}) {
      connector->AddActionListener(screen, "TEST", name, [this, name](const ClientEvent& event) {
        events.push_back(name);
        // Only the newest event keeps its data; events keeps the names in order.
        lastEvent = event;
      });
    }
    connector->AddOnMessageListener(screen, "TEST", "onRoomMessage",
                                    [this](const Constant::ChatMessage& message) { chat.push_back(message); });
  }
  // The test logger writes into log, which dies with the fixture, so it must not stay the default.
  ~ConnectorFixture() override { spdlog::set_default_logger(m_usualLogger); }

  Ref<Connector> connector = Spawn<Connector>();
  Ref<Component> screen = Spawn();
  std::vector<std::string> events;
  ClientEvent lastEvent;
  std::vector<Constant::ChatMessage> chat;
  std::ostringstream log;

 private:
  // Initialised before the constructor's body replaces the default logger, so it holds the earlier
  // one.
  std::shared_ptr<spdlog::logger> m_usualLogger = spdlog::default_logger();
};

}  // namespace skarnel::test
