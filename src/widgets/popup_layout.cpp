/*
 * Builds pop-ups in layers: a hidden panel as the root, an overlay on it that dims the game and
 * takes its touches, and a frame that pops in. MakeAlertPopup adds a message and three buttons and
 * hands them to the alert's script, while a row component spaces out the buttons that are active.
 */
#include "widgets/popup_layout.h"

#include "engine/ui/tween.h"

namespace skarnel {
namespace {

class PopIn final : public Component {
  void OnEnable() override {
    constexpr float kSeconds = 0.14f;
    Owner()->SetScale(0.92f);
    Tween::Scale(Owner(), 1, kSeconds).Eased(Ease::kOut).InRealTime();
  }
};

// Shares the width among whichever of the alert's buttons are showing.
class ButtonRow final : public Component {
 public:
  explicit ButtonRow(float width) : m_width(width) {}

 private:
  void Update() override {
    constexpr float kGap = 20;
    constexpr float kWidest = 300;
    std::vector<Ref<Object>> buttons = Owner()->Children();
    std::erase_if(buttons, [](const Ref<Object>& button) { return !button->IsActive(); });
    const auto count = static_cast<float>(buttons.size());
    // With 520 to share, two buttons get (520 + 20) / 2 - 20 = 250 each and three get 160, while a
    // single one stops at 300. The lower bound of 1 keeps an empty row from dividing by zero.
    const float width = std::min(kWidest, (m_width + kGap) / std::max(count, 1.0f) - kGap);
    // The middle of the first button: two of 250 stand at -135 and 135.
    float x = -(count - 1) * (width + kGap) / 2;
    for (const Ref<Object>& button : buttons) {
      const Ref<Sprite> sprite = button->Get<Sprite>();
      sprite->SetSize({width, sprite->Height()});
      button->GetInChildren<Label>()->SetSize(sprite->Size() - Vec2(28, 8));
      button->SetPosition({std::exchange(x, x + width + kGap), 0});
    }
  }
  void Start() override { Update(); }

  float m_width;
};

}  // namespace

Ref<Sprite> MakeFrame(Ref<Object> parent, std::string name, Vec2 size, const std::string& title, Vec2 at) {
  const Ref<Sprite> frame = MakeSprite(parent, std::move(name), "panel", at, size);
  frame->Owner()->Add<PopIn>();
  // The title leaves 65 free at either side, which clears a close button: that one reaches 20 + 76
  // / 2 = 58 in from the right edge.
  if (!title.empty()) MakeLabel(frame, "Title", title, theme::Title(), {0, size.y / 2 - 62}, {size.x - 130, 64});
  return frame;
}

Popup MakePopup(Ref<Object> parent, std::string name, int order, Vec2 size, const std::string& title) {
  const Ref<Object> root = MakePanel(parent, std::move(name), order);
  root->SetActive(false);
  const Ref<Sprite> overlay = MakeOverlay(root);
  return {root, overlay, MakeFrame(root, "Frame", size, title)};
}

Ref<Object> MakeCloseButton(Ref<Sprite> frame, std::string name) {
  return MakeRoundButton(frame, std::move(name), "icon_close", frame->Size() / 2.0f - 20.0f);
}

Ref<AlertPopupScript> MakeAlertPopup(Ref<Object> parent) {
  const Popup popup = MakePopup(parent, "AlertPopup", theme::kAlertOrder, {600, 380});
  const Ref<AlertPopupScript> alert = popup.root->Add<AlertPopupScript>();
  alert->lbl_Msg = MakeLabel(popup.frame, "lbl_Msg", "", theme::Wrapped(theme::Body(34)), {0, 56}, {520, 200});

  const Ref<Object> row = MakeGroup(popup.frame, "Buttons", {0, -108});
  row->Add<ButtonRow>(520);
  const Vec2 size(250, 88);
  // The positions given here don't matter, as the row sets them.
  alert->m_NegativeButton = MakeButton(row, "NegativeButton", "", ButtonLook::kDark, Vec2(0), size);
  alert->m_PositiveButton = MakeButton(row, "PositiveButton", "", ButtonLook::kGold, Vec2(0), size);
  alert->m_OkButton = MakeButton(row, "OkButton", "", ButtonLook::kGold, Vec2(0), size);
  return alert;
}

}  // namespace skarnel
