/*
 * Fills a popup with a message and up to three buttons, and leads a tap to the action stored for
 * that button. SetMessage replaces all three actions and shows or hides the buttons by their
 * texts. Taps, bound in Start, and the back key both end in Answer, which runs the action and then
 * hides the popup.
 */
#include "foundation/alert/alert_popup_script.h"

#include <utility>

#include "engine/ui/touch_area.h"
#include "foundation/startup/game_manager.h"

namespace skarnel {
namespace {

void Offer(Ref<Object> button, const std::string& text) {
  if (!button) return;
  // Set in both directions, so a button hidden by one message comes back when the next gives it a
  // text.
  button->SetActive(!text.empty());
  if (!text.empty()) button->GetInChildren<Label>()->SetText(text);
}

bool IsVisible(Ref<Object> button) { return button && button->IsActiveInHierarchy(); }

}  // namespace

void AlertPopupScript::Start() {
  if (m_OkButton) BindTap(m_OkButton, this, &AlertPopupScript::OkButtonOnTap);
  if (m_PositiveButton) BindTap(m_PositiveButton, this, &AlertPopupScript::PositiveButtonOnTap);
  if (m_NegativeButton) BindTap(m_NegativeButton, this, &AlertPopupScript::NegativeButtonOnTap);
}

void AlertPopupScript::SetMessage(const std::string& msg, const std::string& okText, Action okCallBack,
                                  const std::string& positiveText, Action positivCallBack,
                                  const std::string& negativeText, Action negativeCallBack) {
  _OkCallBack = std::move(okCallBack);
  _PositivCallBack = std::move(positivCallBack);
  _NegativeCallBack = std::move(negativeCallBack);
  lbl_Msg->SetText(msg);
  Offer(m_OkButton, okText);
  Offer(m_PositiveButton, positiveText);
  Offer(m_NegativeButton, negativeText);
}

void AlertPopupScript::CloseOnClrTap() {
  PlayTapSound();
  if (IsVisible(m_OkButton)) {
    OkButtonOnTap();
  } else if (IsVisible(m_NegativeButton)) {
    NegativeButtonOnTap();
  } else if (IsVisible(m_PositiveButton)) {
    PositiveButtonOnTap();
  }
}

void AlertPopupScript::Answer(Action action) {
  PlayTapSound();
  // A button may have a text and no action. Calling an empty std::function throws, so such a
  // button only closes the popup.
  if (action) action(true);
  SetActive(false);
}

}  // namespace skarnel
