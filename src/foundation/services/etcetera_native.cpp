// The part of Etcetera that asks Android's own classes.

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include "engine/shared_state.h"
#include "foundation/config/game_config.h"
#include "foundation/services/etcetera.h"
#include "foundation/storage/local_storage.h"
#include "foundation/storage/local_storage_keys.h"

namespace skarnel {
namespace {

using platform::AsObject;
using platform::IsNull;
using platform::NativeBridge;
using platform::NativeObject;
using platform::NativeValue;

// Earlier versions grant every permission at installation.
constexpr int kFirstSdkThatAsks = 23;

// Answers kept for the life of the process. The initial values double as marks for "not known
// yet": an empty version or a negative SDK code makes the next call ask again.
struct KnownFacts {
  std::string bundleVersion;
  int bundleVersionCode = 0;
  int androidDeviceSdkCode = -1;
};

// The query's result, or `fallback` when there is no native layer or it fails.
template <class Result, class Query>
Result ExecuteNative(std::string_view name, Result fallback, Query query) {
  NativeBridge* const bridge = FindShared<NativeBridge>();
  if (bridge == nullptr) return fallback;
  try {
    // The queries read results with std::get, which throws when the value has another type. An
    // answer of an unexpected type therefore ends as the fallback, just like a failed call.
    return query(*bridge);
  } catch (const std::exception& error) {
    spdlog::error("[Etcetera] {} ERROR: {}", name, error.what());
    return fallback;
  }
}

// Looked up on each use and not kept, because Android may destroy an activity and create another
// while the process lives on.
NativeObject Activity(NativeBridge& bridge) { return AsObject(bridge.CurrentActivity()); }
NativeObject PackageManager(NativeBridge& bridge) { return AsObject(Activity(bridge)->Call("getPackageManager")); }

NativeObject PackageInfo(NativeBridge& bridge) {
  // The flags value 0 asks for no optional details. The version name and code are filled in
  // regardless.
  return AsObject(PackageManager(bridge)->Call("getPackageInfo", {GameConfig::BundleIdentifier(), 0}));
}

Json ParseReferrer(const std::string& referrer) {
  Json params = ParseJsonObject(referrer);
  if (!params.is_object()) throw std::runtime_error("the referrer is not a JSON object");
  // Callers get text for each parameter, whatever its JSON type was. A throw from this function is
  // caught by ExecuteNative, so an unreadable referrer ends as an empty object.
  for (Json& value : params) value = TextForm(value);
  return params;
}

}  // namespace

std::string Etcetera::GetBundleVersion() {
  std::string& version = Shared<KnownFacts>().bundleVersion;
  if (version.empty()) {
    // The fallback is the still empty version, so a failure stores nothing new and the next call
    // tries again. A version once found is not asked for again.
    version = ExecuteNative("GetBundleVersion", version, [](NativeBridge& bridge) {
      return std::get<std::string>(PackageInfo(bridge)->Get("versionName"));
    });
  }
  return version;
}

int Etcetera::GetBundleVersionCode() {
  int& code = Shared<KnownFacts>().bundleVersionCode;
  // Asked on every call, unlike the version name. The last known code is the fallback, so a
  // failure after a success returns the earlier code, and 0 comes back only while no query has
  // succeeded.
  code = ExecuteNative("GetBundlerVersionCode", code, [](NativeBridge& bridge) {
    return std::get<std::int32_t>(PackageInfo(bridge)->Get("versionCode"));
  });
  return code;
}

std::optional<std::string> Etcetera::GetLaunchNotificationData() {
  using Text = std::optional<std::string>;
  // Three outcomes must be told apart. Text is the notification's data, none means that the intent
  // has extras but not this one, and an empty text means no extras at all or a failed query.
  return ExecuteNative("GetLaunchNotificationData", Text(""), [](NativeBridge& bridge) -> Text {
    const NativeValue extras = AsObject(Activity(bridge)->Call("getIntent"))->Call("getExtras");
    if (IsNull(extras)) return "";
    const NativeValue text = AsObject(extras)->Call("getString", {"Notification_Data"});
    if (IsNull(text)) return std::nullopt;
    return std::get<std::string>(text);
  });
}

Json Etcetera::GetInstallAttributionParams() {
  Json params = ExecuteNative("GetInstallAttributionParams", Json::object(), [](NativeBridge& bridge) {
    const NativeValue referrer =
        bridge.CallStatic("com.zarvolabs.installtracker.InstallTrackerReceiver", "getReferrer", {Activity(bridge)});
    const std::string text = IsNull(referrer) ? "" : std::get<std::string>(referrer);
    return text.empty() ? Json::object() : ParseReferrer(text);
  });
  // emplace adds the key only when it is absent, so a "pid" from the referrer is kept. An empty
  // object, from no referrer or a failure, becomes {"pid": "NA"}.
  params.emplace("pid", "NA");
  return params;
}

int Etcetera::GetAndroidDeviceSDKCode() {
  int& code = Shared<KnownFacts>().androidDeviceSdkCode;
  // The SDK level cannot change while the process runs, so one successful answer is enough. A
  // failure leaves -1, which is returned and asked for again next time.
  if (code < 0) {
    code = ExecuteNative("GetAndroidDeviceSDKCode", code, [](NativeBridge& bridge) {
      return std::get<std::int32_t>(bridge.GetStatic("android.os.Build$VERSION", "SDK_INT"));
    });
  }
  return code;
}

std::string Etcetera::GetDefaultLanguage() {
  return ExecuteNative("GetDefaultLanguage", std::string(), [](NativeBridge& bridge) {
    return std::get<std::string>(AsObject(bridge.CallStatic("java.util.Locale", "getDefault"))->Call("getLanguage"));
  });
}

bool Etcetera::IsFacebookAppInstalled() { return IsAppInstalled("com.facebook.katana"); }
// Installed here means that the app can be launched. A package without a launch intent gives
// false, and so does a failed query.
bool Etcetera::IsAppInstalled(const std::string& bundleID) { return GetAppLaunchIntent(bundleID) != nullptr; }

NativeObject Etcetera::GetAppLaunchIntent(const std::string& bundleID) {
  return ExecuteNative("GetAppLaunchIntent", NativeObject(), [&bundleID](NativeBridge& bridge) {
    const NativeValue intent = PackageManager(bridge)->Call("getLaunchIntentForPackage", {bundleID});
    return IsNull(intent) ? nullptr : AsObject(intent);
  });
}

std::string Etcetera::AccountEmail() { return LocalStorage::Instance().GetStringOrDefault(LocalStorageKeys::EMAIL); }
void Etcetera::SetAccountEmail(const std::string& value) {
  LocalStorage::Instance().SetString(LocalStorageKeys::EMAIL, value);
}

bool Etcetera::CheckIfAccountPresent() {
  return ExecuteNative("CheckIfAccountPresent", false, [](NativeBridge& bridge) {
    const NativeObject manager =
        AsObject(bridge.CallStatic("android.accounts.AccountManager", "get", {Activity(bridge)}));
    const auto accounts = std::get<std::vector<NativeObject>>(manager->Call("getAccountsByType", {"com.google"}));
    if (accounts.empty()) return false;
    // A successful check also overwrites the stored account email with the name of the first
    // account listed. Without an account the stored email stays as it was.
    SetAccountEmail(std::get<std::string>(AsObject(accounts.front())->Get("name")));
    return true;
  });
}

bool Etcetera::CheckIfPermissionGranted(const std::string& permission) {
  // The reference points into the shared Permissions, so each check also refreshes the status kept
  // there, adding an entry for a name not seen before.
  int& status = Shared<Permissions>().status[permission];
  status = PERMISSION_GRANTED;
  // The SDK code is -1 without a native layer, which is below 23, so the permission then counts as
  // granted. From 23 on, a query that fails counts as denied.
  if (GetAndroidDeviceSDKCode() >= kFirstSdkThatAsks) {
    status = ExecuteNative("CheckIfPermissionGranted", PERMISSION_DENIED, [&permission](NativeBridge& bridge) {
      return std::get<std::int32_t>(Activity(bridge)->Call("checkSelfPermission", {permission}));
    });
  }
  return status == PERMISSION_GRANTED;
}

bool Etcetera::IsAnyPermissionDenied() {
  // The search stops at the first denied permission, so the stored status of those after it is not
  // refreshed.
  return std::ranges::any_of(Permissions::kAll,
                             [](std::string_view name) { return !CheckIfPermissionGranted(std::string(name)); });
}

void Etcetera::RequestPermission(const std::string& permission) {
  RequestPermissions(std::array<std::string_view, 1>{permission});
}

void Etcetera::RequestPermissions(std::span<const std::string_view> permissions) {
  std::vector<std::string> missing(permissions.begin(), permissions.end());
  // Below SDK 23 each check passes and the list becomes empty, so requestPermissions, which those
  // systems lack, is not called.
  std::erase_if(missing, CheckIfPermissionGranted);
  // Android rejects a request for an empty list with an exception.
  if (missing.empty()) return;
  ExecuteNative("RequestPermissions", NativeValue(), [&missing](NativeBridge& bridge) {
    constexpr int kRequestCode = 0;
    // The call only opens the system's dialog and does not wait for the player's choice. A later
    // CheckIfPermissionGranted reads the outcome.
    return Activity(bridge)->Call("requestPermissions", {missing, kRequestCode});
  });
}

}  // namespace skarnel
