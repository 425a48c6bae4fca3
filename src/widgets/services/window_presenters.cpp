/*
 * Shows the platform's dialogs and ads as objects in the game's window. A dialog or interstitial
 * is built anew for each request, while a banner is built once per position, then switched on and
 * off together with the screen margin it lies in.
 */
#include "widgets/services/window_presenters.h"

#include <utility>

#include "engine/scene/screen.h"
#include "engine/shared_state.h"
#include "platform/system/clipboard.h"
#include "widgets/services/services_layout.h"

namespace skarnel {

using platform::BannerPosition;

void WindowDialogPresenter::ShowAlert(const platform::Alert& alert, platform::Dialogs::ButtonHandler onButton) {
  // The captions are copied since the answer comes after this call has returned; the handler gets
  // the caption, not the index.
  MakeSystemAlert(alert)->Show([buttons = alert.buttons, onButton = std::move(onButton)](std::size_t choice) {
    if (onButton) onButton(buttons[choice]);
  });
}

void WindowDialogPresenter::ShowProgress(const std::string& title, const std::string& message) {
  // Closes the last one before its handle is overwritten.
  HideProgress();
  m_progress = MakeProgressDialog(title, message);
  m_progress->Get<SystemPopup>()->Show({});
}

void WindowDialogPresenter::HideProgress() {
  if (m_progress) m_progress->Get<SystemPopup>()->Close();
}

bool WindowDialogPresenter::CopyToClipboard(const std::string& text) { return platform::SetClipboardText(text); }

void WindowAdPresenter::SetBannerVisible(BannerPosition position, bool visible) {
  Ref<Object>& banner = m_banners[position];
  if (!banner) banner = MakeHouseBanner(position);
  banner->SetActive(visible);

  // Changes one edge and keeps the other as it was, so both banners can show at once.
  Screen::Margins margins = Shared<Screen>().GetMargins();
  (position == BannerPosition::kTop ? margins.top : margins.bottom) = visible ? kBannerHeight : 0;
  Shared<Screen>().SetMargins(margins);
}

void WindowAdPresenter::ShowInterstitial(std::function<void()> onClosed) {
  MakeHouseInterstitial()->Show([onClosed = std::move(onClosed)](std::size_t) {
    if (onClosed) onClosed();
  });
}

}  // namespace skarnel
