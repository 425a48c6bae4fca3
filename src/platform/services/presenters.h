#pragma once

#include <functional>
#include <string>

#include "platform/services/ads.h"
#include "platform/services/dialogs.h"

// On a desktop, dialogs and ads are drawn in the game's own window and in its theme, which this layer does not know.
// The application provides these two as Shared<DialogPresenter>() and Shared<AdPresenter>().
namespace skarnel::platform {

class DialogPresenter {
 public:
  virtual ~DialogPresenter() = default;

  // An alert covers any earlier one until it is answered.
  virtual void ShowAlert(const Alert& alert, Dialogs::ButtonHandler onButton) = 0;
  virtual void ShowProgress(const std::string& title, const std::string& message) = 0;
  virtual void HideProgress() = 0;
  virtual bool CopyToClipboard(const std::string& text) = 0;
};

class AdPresenter {
 public:
  virtual ~AdPresenter() = default;

  virtual void SetBannerVisible(BannerPosition position, bool visible) = 0;
  virtual void ShowInterstitial(std::function<void()> onClosed) = 0;
};

}  // namespace skarnel::platform
