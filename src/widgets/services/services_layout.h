#pragma once

#include <string>

#include "platform/services/ads.h"
#include "platform/services/dialogs.h"
#include "widgets/services/system_popup.h"

// Each of these is a hidden, persistent object that is drawn above every scene.
namespace skarnel {

inline constexpr float kBannerHeight = 100;

Ref<SystemPopup> MakeSystemAlert(const platform::Alert& alert);
Ref<SystemPopup> MakeProgressDialog(const std::string& title, const std::string& message);
Ref<SystemPopup> MakeHouseInterstitial();
// It lies just outside the view, in the screen's margin.
Ref<Object> MakeHouseBanner(platform::BannerPosition position);

}  // namespace skarnel
