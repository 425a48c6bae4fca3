/*
 * Builds the bars at the top and bottom of the table and the panels they open, and wires them to
 * the dealer, the player's seat and the HUD script. MakeTableHud must run when dealer.playerEntity
 * is already set, since both bars store their buttons in it. Chat and emoji panels come first
 * because AddTopBar copies their references from the dealer into the HUD script, where the back
 * key needs them. Positions in the bottom bar are measured up from its anchor.
 */
#include "tablegame/layout/hud_layout.h"

#include "engine/ui/touch_area.h"
#include "foundation/util/util.h"
#include "screens/menu/menu_layout.h"
#include "screens/settings/settings_layout.h"
#include "screens/store/store_layout.h"
#include "tablegame/hud/bonus_script.h"
#include "tablegame/hud/in_game_hud_script.h"
#include "widgets/layout.h"
#include "widgets/popup_layout.h"

namespace skarnel::tablegame {
namespace {

constexpr float kBarHeight = 146;
constexpr float kButtonHeight = 88;
constexpr int kBottomOrder = 10;

// The pop-up's object carries the script and the frame holds the rows, so hiding the script's
// object hides it all.
Ref<TableInfoScript> MakeTableInfoPopup(Ref<Object> root) {
  const Popup popup = MakePopup(root, "TableInfoPopup", theme::kPopupOrder, {560, 500}, "Table Info");
  const Ref<TableInfoScript> info = popup.root->Add<TableInfoScript>();
  info->m_CloseButton = MakeCloseButton(popup.frame);
  float y = 90;
  const auto addRow = [&](const char* caption, const char* name) {
    // The exchange uses the current height and lowers y for the next row: 90, 2, -86, -174. A row
    // is 76 high, which leaves gaps of 12.
    const Ref<Object> row =
        MakeSprite(popup.frame, "Row", "rounded", {0, std::exchange(y, y - 88)}, {480, 76}, theme::kRow);
    MakeLabel(row, "Caption", caption, theme::Aligned(Align::kLeft, theme::Body(30)), {-96, 0}, {240, 44});
    return MakeLabel(row, name, "", theme::Aligned(Align::kRight, theme::Heavy(32, theme::kGold)), {126, 0}, {180, 44});
  };
  info->lbl_TableBoot = addRow("Boot", "lbl_TableBoot");
  info->lbl_TableBlindLimit = addRow("Blind Limit", "lbl_TableBlindLimit");
  info->lbl_TableChallLimit = addRow("Chaal Limit", "lbl_TableChallLimit");
  info->lbl_TablePotLimit = addRow("Pot Limit", "lbl_TablePotLimit");
  return info;
}

void AddTopBar(Ref<Object> root, DealerEntity& dealer, Ref<AlertPopupScript> alert, Ref<GiftScreenScript> gifts) {
  constexpr float kDown = -60;
  const Ref<Object> bar = MakePanel(root, "Hud", theme::kHudOrder);
  dealer._TopLeft = MakeTopAnchor(bar, "TopLeft", {-300, 0});
  dealer._TopRight = MakeTopAnchor(bar, "TopRight", {300, 0});

  const Ref<InGameHudScript> hud = bar->Add<InGameHudScript>();
  hud->m_MenuButton = MakeRoundButton(dealer._TopLeft, "MenuButton", "icon_menu", {0, kDown});
  hud->m_SettingsButton = MakeRoundButton(dealer._TopLeft, "GearButton", "icon_gear", {88, kDown});
  hud->m_StoreButton = MakeRoundButton(dealer._TopRight, "StoreButton", "icon_chip", {0, kDown});
  hud->alertPopupScript = alert;
  // Copied by value here, so a panel given to the dealer later would not reach the back key.
  hud->emojiScreenScript = dealer.emojiScreenScript;
  hud->chatScreenScript = dealer.chatScreenScript;
  hud->giftScreenScript = gifts;
  hud->tableInfoScript = MakeTableInfoPopup(root);
  hud->settingsScript = MakeSettingsPanel(root);
  hud->storeScript = MakeStoreScreen(root);
  // The menu takes the settings panel, so that has to be built before it.
  hud->menuButtonScript = MakeInGameMenu(root, hud->settingsScript, alert);

  // The info button sits in the top bar but belongs to the player's seat, which gets both the
  // button and the pop-up it shows.
  dealer.playerEntity->m_TabaleInfoButton = MakeRoundButton(dealer._TopRight, "InfoButton", "icon_info", {-88, kDown});
  dealer.playerEntity->m_TabaleInfoShowPopup = hud->tableInfoScript;
}

// Moves the button's caption up and gives a second line under it.
Ref<Label> AddPrice(Ref<Object> button, std::string name) {
  const Ref<Label> caption = button->GetInChildren<Label>();
  // The colour is read before the style is replaced, so both lines keep the ink of the button's
  // look.
  const Color ink = caption->GetColor();
  caption->SetStyle(theme::Heavy(25, ink));
  caption->SetSize({caption->Width(), 32});
  caption->Owner()->SetPosition({0, 19});
  // The caption, centred at 19, covers 3 to 35 and the price covers -32 to 6, so both fit in a
  // button that reaches 44 either way.
  return MakeLabel(button, std::move(name), "", theme::Heavy(31, ink), {0, -13}, {caption->Width(), 38});
}

void AddActionBar(Ref<Object> bottom, PlayerEntity& seat) {
  // 146 - 44 - 14 = 88, so the buttons reach from 44 to 132 and leave 14 free under the bar's
  // upper edge.
  const Vec2 middle{0, kBarHeight - kButtonHeight / 2 - 14};
  // The message takes the same place as the buttons but is no child of their bar, so hiding the
  // buttons leaves it alone.
  seat.controllsMessage = MakeLabel(bottom, "controllsMessage", "", theme::Wrapped(theme::Body(30)), middle, {680, 84});

  const Ref<Object> bar = MakeGroup(bottom, "ActionBar", middle);
  const auto addButton = [bar](const char* name, const char* caption, ButtonLook look, float x, float width) {
    return MakeButton(bar, name, caption, look, {x, 0}, {width, kButtonHeight});
  };
  seat.m_BottmHUD = bar;
  seat.m_PackButton = addButton("PackButton", "Pack", ButtonLook::kRed, -274, 144);
  // The two are never offered together.
  seat.m_SideShowButton = addButton("SideShowButton", "Side Show", ButtonLook::kDark, -110, 164);
  seat.m_ShowButton = addButton("ShowButton", "Show", ButtonLook::kDark, -110, 164);
  seat.m_BetButton = addButton("BetButton", "BLIND", ButtonLook::kGold, 172, 180);
  seat.m_LessButton = MakeRoundButton(bar, "LessButton", "icon_minus", {36, 0}, ButtonLook::kGreen);
  seat.m_MoreButton = MakeRoundButton(bar, "MoreButton", "icon_plus", {308, 0}, ButtonLook::kGreen);
  // Taken before AddPrice gives the button a second label, so the search can't pick the price.
  seat.lbl_ChaalButtonStatus = seat.m_BetButton->GetInChildren<Label>();
  seat.lbl_ChaalValue = AddPrice(seat.m_BetButton, "lbl_ChaalValue");
  seat.lbl_ShowValue = AddPrice(seat.m_ShowButton, "lbl_ShowValue");
  seat.lbl_SideShowValue = AddPrice(seat.m_SideShowButton, "lbl_SideShowValue");
  // Every button starts hidden, and this must stay after the last one is added to the bar.
  for (const Ref<Object>& button : bar->Children()) button->SetActive(false);
}

void AddLimitsLine(Ref<Object> bottom, DealerEntity& dealer) {
  // The labels are 28 high and centred at 22, so they end at 36, just under the buttons, which
  // begin at 44.
  const Ref<Object> line = MakeGroup(bottom, "TableInfo", {0, 22});
  line->SetActive(false);
  const auto addLabel = [line](const char* name, float x, float width) {
    return MakeLabel(line, name, "", theme::Body(20, theme::kMuted.WithAlpha(0.8f)), {x, 0}, {width, 28});
  };
  dealer.m_TableInfo = line;
  dealer.lbl_TableBoot = addLabel("lbl_TableBoot", -288, 120);
  dealer.lbl_TableBlindLimit = addLabel("lbl_TableBlindLimit", -138, 160);
  dealer.lbl_TableChallLimit = addLabel("lbl_TableChallLimit", 51, 200);
  dealer.lbl_TablePotLimit = addLabel("lbl_TablePotLimit", 256, 190);
  // This table counts no rounds.
  dealer.lbl_Round = addLabel("lbl_Round", 0, 120);
  dealer.lbl_Round->SetActive(false);
}

void AddBonusBox(Ref<Object> bottom, Vec2 at) {
  const Ref<Object> box = MakeGroup(bottom, "Bonus", at);
  const Ref<BonusScript> bonus = box->Add<BonusScript>();
  bonus->GiftButton = MakeSprite(box, "GiftButton", "GiftButtonClose");
  MakeTappable(bonus->GiftButton);
  bonus->lbl_RemainingTimer = MakeLabel(box, "lbl_RemainingTimer", "", theme::Heavy(20), {0, -56}, {104, 28});
  // The text comes from the same constant that AddBonus pays out, so the two can't differ.
  bonus->lbl_Reward = MakeLabel(box, "lbl_Reward", "+" + Util::GetChipInString(BonusScript::kBonusChips),
                                theme::Heavy(32, theme::kGold), Vec2(0), {112, 44});
  bonus->lbl_Reward->SetActive(false);
}

void AddBottomBar(Ref<Object> root, DealerEntity& dealer) {
  dealer._BottmHUD = MakeBottomAnchor(MakePanel(root, "BottomHud", kBottomOrder), "Bottom");
  const Ref<Object> bottom = dealer._BottmHUD;
  // It reaches below the edge, for the screen on which the bar is lifted.
  const Ref<Sprite> strip = MakeSprite(bottom, "Strip", "white", {0, kBarHeight}, {0, kBarHeight + 60}, theme::kPill);
  // With the pivot on its upper edge, the strip hangs down from 146 by its height of 206 and ends
  // 60 below the anchor.
  strip->SetPivot({0.5f, 1});
  strip->Owner()->Add<Stretch>(Stretch::Axes::kWidth);

  AddActionBar(bottom, *dealer.playerEntity);
  AddLimitsLine(bottom, dealer);
  // Chat, emoji and the bonus box stand above the strip: the two buttons are centred at 196 and
  // the box at 224.
  dealer.m_ChatButton = MakeRoundButton(bottom, "ChatButton", "icon_chat", {-310, kBarHeight + 50});
  dealer.m_EmojiButton = MakeRoundButton(bottom, "EmojiButton", "icon_smile", {-226, kBarHeight + 50});
  AddBonusBox(bottom, {298, kBarHeight + 78});
}

}  // namespace

void MakeTableHud(Ref<Object> root, DealerEntity& dealer, Ref<AlertPopupScript> alert, Ref<GiftScreenScript> gifts) {
  dealer.chatScreenScript = MakeChatPanel(root);
  dealer.emojiScreenScript = MakeEmojiPanel(root);
  // The bottom bar fills the seat's action buttons, and the top bar adds the seat's info button
  // afterwards.
  AddBottomBar(root, dealer);
  AddTopBar(root, dealer, alert, gifts);
}

}  // namespace skarnel::tablegame
