/*
 * Keeps what the game asks the window and the ads to show in plain fields that a test can read.
 * Open alerts and their button handlers lie in two parallel vectors that grow and shrink together,
 * and a handler runs only when the test calls Press.
 */
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/services/presenters.h"

namespace skarnel::test {

// Stands in for the window. Install it with Provide<platform::DialogPresenter, RecordingDialogPresenter>().
class RecordingDialogPresenter final : public platform::DialogPresenter {
 public:
  void ShowAlert(const platform::Alert& alert, platform::Dialogs::ButtonHandler onButton) override {
    alerts.push_back(alert);
    m_handlers.push_back(std::move(onButton));
  }
  void ShowProgress(const std::string&, const std::string&) override { showsProgress = true; }
  void HideProgress() override { showsProgress = false; }
  bool CopyToClipboard(const std::string& text) override {
    clipboard = text;
    return true;
  }

  // Answers the topmost alert.
  void Press(std::size_t button) {
    // Text and handler are copied because the pops below destroy the originals. With no alert open
    // or no such button, at() throws before anything has changed.
    const std::string text = alerts.at(alerts.size() - 1).buttons.at(button);
    const platform::Dialogs::ButtonHandler handler = m_handlers.back();
    alerts.pop_back();
    m_handlers.pop_back();
    // Called last, so a handler may show another alert: it lands on vectors from which the
    // answered one is already gone.
    if (handler) handler(text);
  }

  std::vector<platform::Alert> alerts;  // those still open
  bool showsProgress = false;
  std::string clipboard;

 private:
  std::vector<platform::Dialogs::ButtonHandler> m_handlers;
};

class RecordingAdPresenter final : public platform::AdPresenter {
 public:
  void SetBannerVisible(platform::BannerPosition position, bool visible) override {
    (position == platform::BannerPosition::kTop ? showsTop : showsBottom) = visible;
  }
  // Only the count changes; the callback is neither kept nor called.
  void ShowInterstitial(std::function<void()>) override { ++interstitials; }

  bool showsTop = false;
  bool showsBottom = false;
  int interstitials = 0;
};

}  // namespace skarnel::test
