/*
 * Builds the hidden windows in which alerts, progress and house ads are shown. MakeRoot gives each
 * a persistent, inactive object on the overlay layer, and MakeDialog measures the message before
 * it sizes the frame around it. The order of a pop-up's buttons sets the index that the handler
 * given to Show receives. The banner has no such script and is simply switched on and off.
 */
#include "widgets/services/services_layout.h"

#include <utility>

#include "engine/ui/tween.h"
#include "widgets/popup_layout.h"

namespace skarnel {
namespace {

// Above whatever a scene may put on the overlay layer. Of two pop-ups the later one is on top, and has the back key.
constexpr int kPopupOrder = 10'000;
constexpr int kBannerOrder = kPopupOrder + 1;

constexpr float kDialogWidth = 620;
constexpr float kPadding = 44;
constexpr float kContentWidth = kDialogWidth - 2 * kPadding;
constexpr float kTitleHeight = 64;
constexpr float kGap = 28;
constexpr float kTallestMessage = 760;
constexpr float kFooterHeight = 88;

Ref<Object> MakeRoot(std::string name, int order) {
  const Ref<Object> root = Object::Create(std::move(name));
  root->SetActive(false);
  root->MakePersistent();
  root->Add<Panel>(order, DrawLayer::kOverlay);
  return root;
}

struct Dialog {
  Ref<SystemPopup> popup;
  Ref<Object> footer;
};

// A frame as tall as its message needs.
Dialog MakeDialog(std::string name, const std::string& title, const std::string& message) {
  const Ref<Object> root = MakeRoot(std::move(name), kPopupOrder);
  MakeOverlay(root);
  // Only the width is right as yet; the height waits for the text.
  const Ref<Sprite> frame = MakeFrame(root, "Frame", Vec2(kDialogWidth));
  // The tall box gives the message room to wrap before it is measured; it is cut to fit below.
  const Ref<Label> text =
      MakeLabel(frame, "Message", message, theme::Wrapped(theme::Body(32)), Vec2(0), {kContentWidth, kTallestMessage});

  const float header = title.empty() ? 0 : kTitleHeight;
  const float body = text->PrintedSize().y + 2 * kGap;
  // Text 100 tall under a title: the body is 156, the sum 64 + 156 + 88 = 308 and top 154. So the
  // frame is 396 tall, the text's middle is at 12 and the footer's at -110.
  const float top = (header + body + kFooterHeight) / 2;
  frame->SetSize({kDialogWidth, 2 * (top + kPadding)});
  text->SetSize({kContentWidth, body});
  text->Owner()->SetPosition({0, top - header - body / 2});
  if (!title.empty()) MakeLabel(frame, "Title", title, theme::Title(), {0, top - header / 2}, {kContentWidth, header});
  return {root->Add<SystemPopup>(), MakeGroup(frame, "Footer", {0, kFooterHeight / 2 - top})};
}

}  // namespace

Ref<SystemPopup> MakeSystemAlert(const platform::Alert& alert) {
  const Dialog dialog = MakeDialog("SystemAlert", alert.title, alert.message);
  const Vec2 size(256, kFooterHeight);
  // Two buttons stand at 138 and -138, which fills the 532 of content and leaves 20 between them;
  // a lone one is centred.
  const float x = alert.buttons.size() > 1 ? (kContentWidth - size.x) / 2 : 0;
  dialog.popup->buttons = {MakeButton(dialog.footer, "Positive", alert.buttons.at(0), ButtonLook::kGold, {x, 0}, size)};
  if (alert.buttons.size() > 1) {
    // Last in the list, so the back key answers with this one.
    dialog.popup->buttons.push_back(
        MakeButton(dialog.footer, "Negative", alert.buttons[1], ButtonLook::kDark, {-x, 0}, size));
  }
  return dialog.popup;
}

Ref<SystemPopup> MakeProgressDialog(const std::string& title, const std::string& message) {
  const Dialog dialog = MakeDialog("ProgressDialog", title, message);
  const Ref<Sprite> spinner = MakeSprite(dialog.footer, "Spinner", "ring", Vec2(0), Vec2(kFooterHeight), theme::kGold);
  spinner->SetFill(Sprite::Fill::kRadial);
  // Part of the ring is left open, or its turning would not show.
  spinner->SetFillAmount(0.7f);
  Tween::Rotation(spinner, -360, 1).Repeated(Tweener::Style::kLoop);
  // Without buttons, it goes away only when Close is called.
  return dialog.popup;
}

Ref<SystemPopup> MakeHouseInterstitial() {
  const Ref<Object> root = MakeRoot("Interstitial", kPopupOrder);
  MakeOverlay(root, theme::kInk);
  const Ref<Sprite> picture = MakeSprite(root, "Picture", "house_interstitial", Vec2(0), {600, 750});
  const Ref<SystemPopup> popup = root->Add<SystemPopup>();
  popup->buttons = {MakeCloseButton(picture, "CloseAd")};
  return popup;
}

Ref<Object> MakeHouseBanner(platform::BannerPosition position) {
  const bool isTop = position == platform::BannerPosition::kTop;
  const Ref<Object> root = MakeRoot(isTop ? "TopBanner" : "BottomBanner", kBannerOrder);
  // Half the height beyond the edge, so the strip runs from 0 to 100 outside it.
  const Ref<Anchor> middle = isTop ? MakeTopAnchor(root, "Margin", {0, kBannerHeight / 2})
                                   : MakeBottomAnchor(root, "Margin", {0, -kBannerHeight / 2});
  // Panels that wait just off screen lie in the margin, so the strip has to hide them from eye and finger.
  const Ref<Object> strip = MakeSprite(middle, "Strip", "white", Vec2(0), Vec2(kBannerHeight), theme::kInk);
  strip->Add<Stretch>(Stretch::Axes::kWidth);
  strip->Add<TouchArea>();
  MakeSprite(middle, "Picture", "house_banner");
  return root;
}

}  // namespace skarnel
