/*
 * Finds the application's folders by asking the Android activity over the native bridge. Without
 * an answer, the external folder falls back to the local one, and the local one to the platform's
 * data folder. Results, fallbacks included, stay in shared state, so a folder is looked up once
 * and does not change later.
 */
#include "foundation/storage/path_holder.h"

#include <exception>
#include <optional>
#include <string>

#include <spdlog/spdlog.h>

#include "engine/shared_state.h"
#include "platform/system/folders.h"
#include "platform/system/native_bridge.h"

namespace skarnel {
namespace {

namespace fs = std::filesystem;

// An empty optional means that the folder has not been settled yet.
struct KnownPaths {
  std::optional<fs::path> local;
  std::optional<fs::path> external;
};

std::optional<fs::path> AskActivity(const std::string& method, const platform::NativeArguments& arguments) {
  auto* bridge = FindShared<platform::NativeBridge>();
  if (bridge == nullptr) return std::nullopt;
  try {
    const platform::NativeObject folder =
        platform::AsObject(platform::AsObject(bridge->CurrentActivity())->Call(method, arguments));
    // std::get throws if the answer is not a string, and the handler below turns that into nullopt
    // like other failures.
    return std::get<std::string>(folder->Call("getCanonicalPath"));
  } catch (const std::exception& error) {
    spdlog::warn("[PathHolder] {} gave no folder: {}", method, error.what());
    return std::nullopt;
  }
}

}  // namespace

fs::path PathHolder::androidLocalDirPath() {
  // A reference to the shared slot, so the assignment below is what remembers the answer.
  std::optional<fs::path>& path = Shared<KnownPaths>().local;
  if (!path) path = AskActivity("getFilesDir", {}).value_or(PersistentDataPath());
  return *path;
}

fs::path PathHolder::androidExternalDirPath() {
  std::optional<fs::path>& path = Shared<KnownPaths>().external;
  if (!path) path = AskActivity("getExternalFilesDir", {std::monostate()});
  if (!path) path = androidLocalDirPath();
  return *path;
}

fs::path PathHolder::PersistentDataPath() { return Shared<platform::Folders>().data; }

}  // namespace skarnel
