#pragma once

#include "platform/deployment_settings.h"
#include "platform/desktop_services.h"
#include "support/engine_test.h"
#include "support/http_server.h"
#include "support/recording_bridge.h"
#include "support/recording_presenters.h"
#include "support/temp_dir.h"

namespace skarnel::test {

// A base class, so that the folder outlives the engine, which saves as it ends.
struct WithDataDir {
  TempDir dataDir;
};

// An engine with the desktop's services and no window.
class ServicesTest : protected WithDataDir, public EngineTest {
 protected:
  ServicesTest() { platform::InstallDesktopServices({.dataDir = dataDir.Path()}); }

  static platform::DeploymentSettings& Deployment() { return Shared<platform::DeploymentSettings>(); }
  static RecordingBridge& BecomeAndroid() { return Provide<platform::NativeBridge, RecordingBridge>(); }

  [[nodiscard]] bool RunUntil(const std::function<bool()>& done) {
    return StepUntil([this] { engine.Step(); }, done);
  }

  RecordingDialogPresenter& dialogs = Provide<platform::DialogPresenter, RecordingDialogPresenter>();
};

}  // namespace skarnel::test
