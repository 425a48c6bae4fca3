#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/scene/routine.h"
#include "foundation/records/json.h"
#include "platform/system/native_bridge.h"

namespace skarnel {

// What the game needs from the device: system dialogs, mail, and queries that only Android can answer.
class Etcetera {
 public:
  // Receives the text of the button that was pressed.
  using AlertCallback = std::function<void(const std::string& button)>;

  static constexpr int THEME_TRADITIONAL = 1;
  static constexpr int THEME_HOLO_DARK = 2;
  static constexpr int THEME_HOLO_LIGHT = 3;
  static constexpr int THEME_DEVICE_DEFAULT_DARK = 4;
  static constexpr int THEME_DEVICE_DEFAULT_LIGHT = 5;
  static constexpr int PERMISSION_GRANTED = 0;
  static constexpr int PERMISSION_DENIED = -1;

  static bool IsShowingNativePopup();
  static void SetIsShowingNativePopup(bool value);

  // These return at once. Only the newest alert's callback is kept, and it hears whichever button is pressed.
  static void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                        AlertCallback callback = {});
  static void ShowAlert(const std::string& title, const std::string& message, const std::string& positiveButton,
                        const std::string& negativeButton, AlertCallback callback);
  static void ShowProgressDialog(const std::string& title, const std::string& message);
  static void HideProgressDialog();
  // Hides the dialog and calls back, unless somebody has hidden it in time.
  static Routine ShowProgressDialog(std::string title, std::string message, float timeoutInSeconds,
                                    std::function<void()> timeoutCallback);
  static void EnableImmersiveMode();

  static void SendSupportRequest();
  static bool IsEmailAvailable() { return true; }
  static void ShowEmailCompose(const std::string& toAddress, const std::string& subject, const std::string& text,
                               bool isHTML);
  static bool IsSMSAvailable();
  static void ShowSMSComposer(const std::string& body);
  static void ShowRateUs();
  static void ShowWebView(const std::string& url);

  static std::string AppUrl();
  static std::string ShareURL();
  // One of the two share pictures, drawn anew each time.
  static std::string AppImageURL();

  // Without a native layer, or when it fails, these give an empty text, 0, or whatever they knew before.
  static std::string GetBundleVersion();
  static int GetBundleVersionCode();
  // None when the launching request has extras, but not this one.
  static std::optional<std::string> GetLaunchNotificationData();
  // An object of texts that always has a "pid".
  static Json GetInstallAttributionParams();
  static int GetAndroidDeviceSDKCode();  // -1 when unknown
  static std::string GetDefaultLanguage();
  static bool IsFacebookAppInstalled();
  static bool IsAppInstalled(const std::string& bundleID);
  static platform::NativeObject GetAppLaunchIntent(const std::string& bundleID);
  static std::string AccountEmail();
  static void SetAccountEmail(const std::string& value);
  static bool CheckIfAccountPresent();

  // Neither means anything on Android.
  static void setBadgeCount(int /*count*/) {}
  static std::string getInfoPlistValue(const std::string& /*key*/) { return {}; }

  struct Permissions {
    static constexpr std::array<std::string_view, 1> kBasic = {"android.permission.WRITE_EXTERNAL_STORAGE"};
    static constexpr std::array<std::string_view, 1> kAccount = {"android.permission.GET_ACCOUNTS"};
    static constexpr std::array<std::string_view, 2> kAll = {kBasic[0], kAccount[0]};

    // PERMISSION_GRANTED or PERMISSION_DENIED, as each was last checked.
    std::map<std::string, int> status;
  };

  // Only Android asks for permissions; elsewhere all are granted.
  static bool CheckIfPermissionGranted(const std::string& permission);
  static bool IsAnyPermissionDenied();
  static void RequestPermission(const std::string& permission);
  static void RequestBasicPermissions() { RequestPermissions(Permissions::kBasic); }
  static void RequestAcctPermissions() { RequestPermissions(Permissions::kAccount); }
  static void RequestAllPermissions() { RequestPermissions(Permissions::kAll); }

 private:
  static void RequestPermissions(std::span<const std::string_view> permissions);
};

}  // namespace skarnel
