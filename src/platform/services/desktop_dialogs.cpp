#include "platform/services/desktop_dialogs.h"

#include <fmt/format.h>

#include "engine/shared_state.h"
#include "platform/services/presenters.h"
#include "platform/system/launcher.h"
#include "platform/web/url.h"

namespace skarnel::platform {
namespace {

// Its button stays away from the alert handler, which would take it for the answer to the game's last question.
void Tell(const std::string& title, const std::string& message) {
  Shared<DialogPresenter>().ShowAlert({title, message, {"OK"}}, {});
}

std::string MailtoUrl(const Mail& mail) {
  const std::size_t at = mail.to.rfind('@');
  std::string to = EscapeUrl(mail.to.substr(0, at));
  if (at != std::string::npos) to += fmt::format("@{}", EscapeUrl(mail.to.substr(at + 1)));
  std::string body;
  for (const char letter : mail.body) {
    if (letter == '\n' && !body.ends_with('\r')) body += '\r';
    body += letter;
  }
  return fmt::format("mailto:{}?subject={}&body={}", to, EscapeUrl(mail.subject), EscapeUrl(body));
}

}  // namespace

void DesktopDialogs::ShowAlert(const Alert& alert) { Shared<DialogPresenter>().ShowAlert(alert, m_onButton); }

void DesktopDialogs::ShowProgress(const std::string& title, const std::string& message) {
  Shared<DialogPresenter>().ShowProgress(title, message);
}

void DesktopDialogs::HideProgress() { Shared<DialogPresenter>().HideProgress(); }

void DesktopDialogs::ComposeMail(const Mail& mail) {
  if (mail.to.empty()) {
    Tell("Not available", "No support address is set for this copy of Skarnel.");
  } else if (!Shared<Launcher>().Open(MailtoUrl(mail))) {
    Tell("No mail program", "Please write to " + mail.to);
  }
}

void DesktopDialogs::ComposeSms(const std::string&) { Tell("Not available", "This device cannot send text messages."); }

void DesktopDialogs::OpenUrl(const std::string& url) {
  if (url.empty()) {
    Tell("Not available", "No address is set for this page in this copy of Skarnel.");
  } else if (!IsWebAddress(url)) {
    // The desktop's handler would just as readily open a local file, or take the text for an option.
    Tell("Not available", "This link is not a web address.");
  } else if (!Shared<Launcher>().Open(url)) {
    Tell("No browser", "Please visit " + url);
  }
}

bool DesktopDialogs::ShareText(const std::string& text) {
  const bool copied = Shared<DialogPresenter>().CopyToClipboard(text);
  Tell("Share", copied ? "Copied to the clipboard. Paste it wherever you like." : "The clipboard is not available.");
  return copied;
}

}  // namespace skarnel::platform
