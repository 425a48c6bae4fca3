#pragma once

#include <optional>
#include <string>

#include "platform/deployment_settings.h"
#include "support/restartable_test.h"

namespace skarnel::test {

// An application whose settings name a real HTTP server on loopback as its backend.
class BackendFixture : public RestartableTest {
 protected:
  static constexpr char kSecret[] = "sesame42";

  BackendFixture() { Configure(); }
  ~BackendFixture() override {
    server.Release();
    // Every test sends its secrets past the log; "%22" would betray a payload.
    for (const std::string secret : {kSecret, "social-token", "%22", "\"aid\""}) {
      EXPECT_THAT(Log(), ::testing::Not(::testing::HasSubstr(secret)));
    }
    EXPECT_THAT(Log(), ::testing::Not(::testing::ContainsRegex("[0-9a-f]{40}")));
  }

  void Configure() {
    Backend() = {.baseUrl = server.Url(), .applicationCode = "app", .publisherCode = "pub", .signingSecret = kSecret};
  }
  static platform::DeploymentSettings::Backend& Backend() { return Shared<platform::DeploymentSettings>().backend; }

  HttpServer server;
};

}  // namespace skarnel::test
