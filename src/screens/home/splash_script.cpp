/*
 * Runs the splash screen: it records when the session began, animates the loading text and loads
 * the main scene after three seconds.
 */
#include "screens/home/splash_script.h"

#include <string>

#include "engine/scene/world.h"
#include "foundation/profile/settings.h"
#include "foundation/util/util.h"
#include "widgets/scene_names.h"

namespace skarnel {
namespace {

constexpr const char* kLoadMainScene = "LoadMainScene";

}  // namespace

void SplashScript::Start() {
  Settings::SetSessionStartTime(Util::CurrentUTCTimestamp());
  StartRoutine(UpdateLoadingText());
  CallLater(kLoadMainScene, 3, [this] { LoadMainScene(); });
}

Routine SplashScript::UpdateLoadingText() {
  for (;;) {
    co_await Seconds(0.3f);
    // With iMaxDots at 3 the text shows none, one, two and three dots in turn, then starts over
    // after 1.2 seconds.
    lbl_Loading->SetText("Loading" + std::string(iCount, '.'));
    if (++iCount > iMaxDots) iCount = 0;
  }
}

void SplashScript::LoadMainScene() {
  CancelCall(kLoadMainScene);
  LoadScene(scenes::kMain);
}

}  // namespace skarnel
