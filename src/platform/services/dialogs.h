#pragma once

#include <functional>
#include <string>
#include <vector>

namespace skarnel::platform {

struct Alert {
  std::string title;
  std::string message;
  std::vector<std::string> buttons;  // the positive one, then perhaps a negative one
};

struct Mail {
  std::string to;
  std::string subject;
  std::string body;
  bool isHtml = false;
};

// The system's dialogs, and the ways out of the game to other programs. No call waits for the player.
class Dialogs {
 public:
  using ButtonHandler = std::function<void(const std::string& button)>;

  virtual ~Dialogs() = default;

  // The one handler hears of every button pressed on an alert that ShowAlert put up.
  virtual void SetAlertButtonHandler(ButtonHandler handler) = 0;
  virtual void SetAlertTheme(int theme) = 0;
  virtual void ShowAlert(const Alert& alert) = 0;
  virtual void ShowProgress(const std::string& title, const std::string& message) = 0;
  virtual void HideProgress() = 0;
  virtual void EnableImmersiveMode() = 0;

  // These tell the player themselves when they cannot be done, as with an address that is not set.
  virtual void ComposeMail(const Mail& mail) = 0;
  virtual bool IsSmsAvailable() const = 0;
  virtual void ComposeSms(const std::string& body) = 0;
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void ShowWebView(const std::string& url) = 0;
  virtual bool ShareText(const std::string& text) = 0;
};

}  // namespace skarnel::platform
