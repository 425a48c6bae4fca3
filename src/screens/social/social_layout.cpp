/*
 * Builds the chat, emoji and gift panels and wires their parts into the script of each. Chat and
 * emoji share MakeSheet, which returns the root, the close button and the sliding body; the gift
 * panel is a popup instead. Rows and cells are handed over as factory functions, and the scripts
 * make the real ones later.
 */
#include "screens/social/chat_item_script.h"
#include "screens/social/chat_screen_script.h"
#include "screens/social/emoji_screen_script.h"
#include "screens/social/gift_screen_script.h"
#include "widgets/popup_layout.h"

namespace skarnel {
namespace {

constexpr float kSheetWidth = 700;
// A sheet in view keeps its lower corners this far under the window's edge.
constexpr float kSheetTuck = 40;
// The tabs, the lists and the input line of the chat sheet all end at half of this, 308, on either
// side.
constexpr float kListWidth = 616;

struct Sheet {
  Ref<Object> root;
  Ref<Object> closeButton;
  Ref<Sprite> body;
};

// A body that slides up from the bottom edge. It starts out of view, and is in view at the local height `shownY`.
// All that it leaves uncovered is its close button.
Sheet MakeSheet(Ref<Object> parent, std::string name, float height, float shownY) {
  // The rail is placed so that the body's centre, in view, is at height / 2 - 40 above the
  // window's edge. For the chat sheet, 660 high with shownY 0, the rail is at 290 and the body
  // moves from -660 to 0. For the emoji sheet, 540 with shownY 540, the rail is at -310 and the
  // body moves from 0 to 540. Both end with the lower edge at -40.
  const Ref<Object> root = MakePanel(parent, std::move(name), theme::kPopupOrder);
  // Switched off before the callers add their scripts and fill in the fields, so that OnEnable
  // waits for the first opening.
  root->SetActive(false);

  const Ref<Object> close = MakeOverlay(root, theme::kDimmer.WithAlpha(0.5f));
  close->SetName("CloseButton");
  // The disc's centre is 50 above the top edge of a sheet in view; with a radius of 38 that leaves
  // a gap of 12.
  const Ref<Object> corner = MakeBottomAnchor(close, "Corner", {kSheetWidth / 2 - 48, height - kSheetTuck + 50});
  MakeSprite(corner, "Disc", "button_round_dark", Vec2(0), Vec2(76));
  MakeSprite(corner, "Icon", "icon_close", {0, 1}, Vec2(43), theme::kIvory);

  const Ref<Object> rail = MakeBottomAnchor(root, "Rail", {0, height / 2 - kSheetTuck - shownY});
  const Ref<Sprite> body = MakeSprite(rail, "Body", "panel", {0, shownY - height}, {kSheetWidth, height});
  // Lets the body take its own taps, which would otherwise reach the close button behind it.
  body->Owner()->Add<TouchArea>();
  return {root, close, body};
}

Ref<Object> MakeChatRow(Ref<Object> parent) {
  const Vec2 size(kListWidth, theme::kLeastTouch);
  const Ref<Object> row = MakeTappable(MakeSprite(parent, "Row", "rounded", Vec2(0), size, theme::kRow));
  row->Add<ChatItemScript>()->lbl_Lext =
      MakeLabel(row, "lbl_Lext", "", theme::Aligned(Align::kLeft, theme::Body(30)), Vec2(0), size - Vec2(48, 8));
  return row;
}

// Sprite name and size stay open because AddItemCell sets them. It also looks up a TouchArea on
// the cell, so the Button has to stay.
Ref<Object> MakeItemCell(Ref<Object> parent) { return MakeSprite(parent, "Cell", "")->Owner()->Add<Button>(); }

// The grid scrolls when the catalogue outgrows it.
Ref<Grid> MakeItemGrid(Ref<Object> parent, Vec2 at, int columns, int rows, Vec2 cell) {
  // For the emoji grid, 4 by 3 cells of 154 by 140 give a view of 616 by 420, and the tray shows 4
  // beyond it on each side.
  const Vec2 size = cell * Vec2(columns, rows);
  MakeSprite(parent, "Tray", "rounded", at, size + Vec2(8), theme::kRow);
  return MakeGroup(MakeScrollView(parent, "Items", at, size)->content, "Grid")->Add<Grid>(columns, cell);
}

}  // namespace

Ref<ChatScreenScript> MakeChatPanel(Ref<Object> parent) {
  const Sheet sheet = MakeSheet(parent, "ChatPanel", 660, 0);
  const Ref<ChatScreenScript> chat = sheet.root->Add<ChatScreenScript>();
  chat->spr_StoreBG = sheet.body;
  chat->m_CloseButton = sheet.closeButton;

  const Vec2 tab(300, 76);
  chat->m_DefaulChatButton = MakeButton(sheet.body, "DefaultTab", "Phrases", ButtonLook::kGreen, {-158, 262}, tab);
  chat->m_HistoryChatButton = MakeButton(sheet.body, "HistoryTab", "History", ButtonLook::kGreen, {158, 262}, tab);

  const Vec2 listAt(0, 26);
  // Both lists take the same place, so only one of them can be on show at a time. They reach from
  // -156 to 208, between the input line and the tabs.
  const Vec2 listSize(kListWidth, 364);
  chat->prfb_DefaultChatItem = MakeChatRow;
  chat->m_DefaultScrollView = MakeScrollView(sheet.body, "DefaultList", listAt, listSize);
  chat->m_DefaultTable = MakeGroup(chat->m_DefaultScrollView->content, "Table")->Add<Table>(8);
  chat->m_DefaultVerticaleBar = chat->m_DefaultScrollView->barTrack;
  chat->prfb_HistoriChatItem = MakeChatRow;
  chat->m_HistoryScrollView = MakeScrollView(sheet.body, "HistoryList", listAt, listSize);
  chat->m_HistoryTable = MakeGroup(chat->m_HistoryScrollView->content, "Table")->Add<Table>(8);
  chat->m_HistoryVerticaleBar = chat->m_HistoryScrollView->barTrack;

  chat->m_ChatInput = MakeInput(sheet.body, "ChatInput", {-48, -216}, {520, 80}, 60);
  chat->m_SendButton = MakeRoundButton(sheet.body, "SendButton", "icon_send", {268, -216}, ButtonLook::kGold, 80);
  return chat;
}

Ref<EmojiScreenScript> MakeEmojiPanel(Ref<Object> parent) {
  constexpr float kHeight = 540;
  // The height is also the shown position, because InAnimation moves the body to its own height.
  const Sheet sheet = MakeSheet(parent, "EmojiPanel", kHeight, kHeight);
  const Ref<EmojiScreenScript> emoji = sheet.root->Add<EmojiScreenScript>();
  emoji->spr_StoreBG = sheet.body;
  emoji->m_CloseButton = sheet.closeButton;
  emoji->prfb_EmojiItem = MakeItemCell;
  emoji->m_Grid = MakeItemGrid(sheet.body, {0, 22}, 4, 3, {154, 140});
  return emoji;
}

Ref<GiftScreenScript> MakeGiftPanel(Ref<Object> parent) {
  const Popup popup = MakePopup(parent, "GiftPanel", theme::kPopupOrder, {560, 640}, "Send a gift");
  // The nameOfPlayer function is left for the panel's owner to assign.
  const Ref<GiftScreenScript> gift = popup.root->Add<GiftScreenScript>();
  gift->lbl_PlayerName = MakePill(popup.frame, "lbl_PlayerName", "", theme::Heavy(30), {0, 184}, {400, 56});
  gift->m_CloseButton = MakeCloseButton(popup.frame);
  gift->prfb_GiftItem = MakeItemCell;
  gift->m_Grid = MakeItemGrid(popup.frame, {0, -76}, 3, 3, {160, 136});
  return gift;
}

}  // namespace skarnel
