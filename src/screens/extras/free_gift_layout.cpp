/*
 * Builds the gift screen out of widgets and hands the parts to a FreeGiftScript, which runs it.
 * The script sits on the popup's root, and the claim popup is made as its child. All its
 * references must be filled before the root is activated, because enabling the script at once
 * resets the cards, the count and the claim popup.
 */
#include <string>

#include "screens/extras/free_gift_script.h"
#include "widgets/popup_layout.h"

namespace skarnel {
namespace {

Ref<Sprite> MakeCard(Ref<Object> frame, int number) {
  // Cards 1, 2 and 3 land at x = -192, 0 and 192, so the row is centred on the second.
  const Vec2 at(static_cast<float>(number - 2) * 192, -14);
  MakeSprite(frame, "Shadow", "shadow", at - Vec2(0, 6), {220, 288}, Color().WithAlpha(0.7f));
  const Ref<Sprite> card = MakeSprite(frame, "Card" + std::to_string(number), "Cardback", at);
  // Not a Button: a turned card must not fade.
  card->Owner()->Add<TouchArea>();
  // The script looks this child up by the name SeeBg each time a card turns, so the name must stay
  // the same in both places.
  const Ref<Object> prompt = MakeSprite(card, "SeeBg", "pill", {0, -78}, {112, 44}, theme::kGold);
  MakeLabel(prompt, "Label", "SEE", theme::Heavy(24, theme::kOnGold), Vec2(0), {96, 40});
  return card;
}

void AddClaimPopup(Ref<FreeGiftScript> screen) {
  const Popup claim = MakePopup(screen, "ClaimPopup", 1, {520, 560}, "Three aces!");
  MakeSprite(claim.frame, "Glow", "glow", {0, 44}, Vec2(400), theme::kGold.WithAlpha(0.4f));
  MakeSprite(claim.frame, "Present", "free_gift_box", {0, 50});
  MakeLabel(claim.frame, "Message", "Luck is on your side today.", theme::Body(30), {0, -100}, {440, 48});
  // The script switches the root on and off, but slides only the frame.
  screen->m_PopupScreen = claim.root;
  screen->m_PopupScreenBg = claim.frame;
  screen->m_ClaimButton = MakeButton(claim.frame, "ClaimButton", "Claim", ButtonLook::kGold, {0, -190}, {320, 92});
}

}  // namespace

Ref<FreeGiftScript> MakeFreeGiftScreen(Ref<Object> parent) {
  const Popup popup = MakePopup(parent, "FreeGiftScreen", theme::kPopupOrder, {650, 540}, "Free gift");
  const Ref<FreeGiftScript> screen = popup.root->Add<FreeGiftScript>();
  MakeLabel(popup.frame, "Task", "Turn over all three cards", theme::Body(28, theme::kMuted), {0, 148}, {560, 44});
  screen->m_Card1Button = MakeCard(popup.frame, 1);
  screen->m_Card2Button = MakeCard(popup.frame, 2);
  screen->m_Card3Button = MakeCard(popup.frame, 3);
  screen->CardCount = MakePill(popup.frame, "CardCount", "", theme::Heavy(34, theme::kGold), {0, -198}, {160, 60});
  screen->m_ClosedButton = MakeCloseButton(popup.frame);
  // Hidden, since there is no hint to give.
  screen->m_HintButton = MakeRoundButton(popup.frame, "HintButton", "icon_info", {-250, -198});
  screen->m_HintButton->SetActive(false);
  AddClaimPopup(screen);
  return screen;
}

}  // namespace skarnel
