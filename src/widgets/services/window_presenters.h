#pragma once

#include <functional>
#include <map>
#include <string>

#include "engine/scene/object.h"
#include "platform/services/presenters.h"

// Dialogs and ads in the game's window. What they show stays through scene loads, as the system's own would.
namespace skarnel {

class WindowDialogPresenter final : public platform::DialogPresenter {
 public:
  void ShowAlert(const platform::Alert& alert, platform::Dialogs::ButtonHandler onButton) override;
  void ShowProgress(const std::string& title, const std::string& message) override;
  void HideProgress() override;
  bool CopyToClipboard(const std::string& text) override;

 private:
  Ref<Object> m_progress;
};

// A banner takes a strip of the window for itself, so it never covers a card or a button.
class WindowAdPresenter final : public platform::AdPresenter {
 public:
  void SetBannerVisible(platform::BannerPosition position, bool visible) override;
  void ShowInterstitial(std::function<void()> onClosed) override;

 private:
  std::map<platform::BannerPosition, Ref<Object>> m_banners;
};

}  // namespace skarnel
