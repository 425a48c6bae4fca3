#include <spdlog/spdlog.h>

#include "app/application.h"
#include "engine/assets.h"
#include "engine/window.h"

using namespace skarnel;

int main(int argc, char** argv) {
  return RunProgram(argc, argv, false, [](const Options& options) {
    Application application(options);
    Window window(application.GetEngine(), {.title = "Skarnel", .size = options.size});
    // The empty scene first, so that the window is there while pictures and fonts are loaded for the splash.
    window.Present();
    spdlog::debug("first frame");
    application.GetEngine().Step();
    window.Present();
    spdlog::debug("splash shown");
    if (const auto icon = Picture::Decode(Shared<Assets>().Read("window_icon.png").value_or(""))) window.SetIcon(*icon);
    window.Run();
  });
}
