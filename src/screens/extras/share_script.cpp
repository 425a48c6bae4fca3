/*
 * Shares an invitation text with the store address, and a picture where a native bridge exists. A
 * tap starts the ShareScreenshot routine, which looks for the kept picture, downloads and stores
 * it if it is absent, and then passes its path to HandToPlatform. The file on disk is the only
 * record that the download has been done, so later taps go straight to sharing.
 */
#include "screens/extras/share_script.h"

#include <spdlog/spdlog.h>

#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/scene/clock.h"
#include "engine/shared_state.h"
#include "engine/ui/touch_area.h"
#include "foundation/services/social_picture.h"
#include "platform/deployment_settings.h"
#include "platform/services/dialogs.h"
#include "platform/system/folders.h"
#include "platform/system/native_bridge.h"
#include "platform/web/web_client.h"

namespace skarnel {
namespace {

namespace fs = std::filesystem;

platform::WebTransfer RequestPicture() {
  return Shared<platform::WebClient>().Send({.url = Shared<platform::DeploymentSettings>().share.promoImageUrl});
}

// The file is never replaced, so it must never hold a failed download or half a picture.
bool KeepPicture(const platform::WebResponse& download, const fs::path& file) {
  // The body is decoded only if the transfer reported no error, so a null picture covers both a
  // failed download and a body that is no picture.
  const auto picture = download.error.empty() ? DecodePicture(download.body) : nullptr;
  if (!picture) {
    spdlog::warn("Cannot get the picture to share: {}", download.error.empty() ? "not a picture" : download.error);
    return false;
  }
  // Written beside the final file and renamed only when complete, so the final name never shows a
  // partly saved picture.
  const fs::path partial = file.string() + ".part";
  try {
    picture->SavePng(partial);
    fs::rename(partial, file);
    return true;
  } catch (const std::exception& error) {
    spdlog::warn("Cannot keep the picture to share: {}", error.what());
    // The overload with an error code does not throw when the partial file is missing or cannot be
    // removed.
    std::error_code ignored;
    fs::remove(partial, ignored);
    return false;
  }
}

Wait RealSeconds(double seconds) {
  // The clock's timer wakes a sleeping main loop, which a bare condition would not.
  const auto isOver = std::make_shared<bool>(false);
  Shared<Clock>().After(seconds, [isOver] { *isOver = true; });
  return Until([isOver] { return *isOver; });
}

void SendIntent(platform::NativeBridge& bridge, const fs::path& picture, const std::string& text) {
  const std::string intentClass = "android.content.Intent";
  const platform::NativeObject intent = bridge.New(intentClass);
  intent->Call("setAction", {bridge.GetStatic(intentClass, "ACTION_SEND")});
  const platform::NativeValue address = bridge.CallStatic("android.net.Uri", "parse", {"file://" + picture.string()});
  intent->Call("putExtra", {bridge.GetStatic(intentClass, "EXTRA_STREAM"), address});
  intent->Call("putExtra", {bridge.GetStatic(intentClass, "EXTRA_TEXT"), text});
  intent->Call("setType", {"image/jpeg"});
  // The chooser lets the player pick the receiving app.
  const platform::NativeValue chooser =
      bridge.CallStatic(intentClass, "createChooser", {intent, "share your new score"});
  platform::AsObject(bridge.CurrentActivity())->Call("startActivity", {chooser});
}

void HandToPlatform(const fs::path& picture) {
  const std::string text = "Welcome to Skarnel " + Shared<platform::DeploymentSettings>().app.storeUrl;
  // Without a bridge only the text is shared, and the picture is left out.
  if (auto* const bridge = FindShared<platform::NativeBridge>()) {
    SendIntent(*bridge, picture, text);
  } else {
    Shared<platform::Dialogs>().ShareText(text);
  }
}

}  // namespace

void ShareScript::Start() { BindTap(m_ShareButton, this, &ShareScript::ShareButtonOnTap); }

Routine ShareScript::ShareScreenshot() {
  // Two frames, so that the button is drawn released before anything covers it.
  co_await NextFrame();
  co_await NextFrame();
  const fs::path picture = Shared<platform::Folders>().data / "teenpattishare.jpg";
  const bool isKept = fs::exists(picture);
  spdlog::info("File.Exists() : {}", isKept ? "True" : "False");
  if (!isKept) {
    const platform::WebTransfer download = RequestPicture();
    co_await platform::Finished(download);
    // A failure ends the routine with nothing shared and no file under the final name, so the next
    // tap downloads again.
    if (!KeepPicture(*download, picture)) co_return;
    co_await RealSeconds(0.3);
  }
  HandToPlatform(picture);
}

}  // namespace skarnel
