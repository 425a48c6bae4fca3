#pragma once

#include <string>
#include <utility>

#include "platform/services/dialogs.h"

namespace skarnel::platform {

// Draws through Shared<DialogPresenter>(), and hands mail and links to Shared<Launcher>().
class DesktopDialogs final : public Dialogs {
 public:
  void SetAlertButtonHandler(ButtonHandler handler) override { m_onButton = std::move(handler); }
  void SetAlertTheme(int) override {}
  void ShowAlert(const Alert& alert) override;
  void ShowProgress(const std::string& title, const std::string& message) override;
  void HideProgress() override;
  void EnableImmersiveMode() override {}

  void ComposeMail(const Mail& mail) override;
  bool IsSmsAvailable() const override { return false; }
  void ComposeSms(const std::string& body) override;
  void OpenUrl(const std::string& url) override;
  void ShowWebView(const std::string& url) override { OpenUrl(url); }
  bool ShareText(const std::string& text) override;

 private:
  ButtonHandler m_onButton;
};

}  // namespace skarnel::platform
