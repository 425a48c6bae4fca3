/*
 * Builds the store screen and fills in the fields of its StoreScript. The header hangs from the
 * top of the window and holds the balances and the close button. The shelf stretches between two
 * edges and holds the tab, the scrolling list and the note. Pack rows are not made here: the
 * script gets MakeRow and calls on it for each pack.
 */
#include "screens/store/store_layout.h"

#include "screens/home/decor_layout.h"
#include "screens/store/store_item_script.h"
#include "widgets/layout.h"

namespace skarnel {
namespace {

constexpr Vec2 kRowSize{596, 146};
// Leaves a gap of 14 between rows that are 146 high.
constexpr float kRowPitch = 160;

Ref<Object> MakeRow(Ref<Object> parent) {
  const Ref<Object> row = MakeSprite(parent, "StoreItem", "rounded", Vec2(0), kRowSize, theme::kRow);
  const Ref<StoreItemScript> script = row->Add<StoreItemScript>();
  MakeSprite(row, "Glow", "glow", {-216, 0}, Vec2(136), theme::kGold.WithAlpha(0.22f));
  // The pack and its badge start without picture or size; StoreItemScript sets both when it gets
  // its item.
  script->m_iCon = MakeSprite(row, "Pack", "", {-216, 0});
  script->Top_iCon = MakeSprite(row, "Badge", "", {-274, 49});
  script->ValueText =
      MakeLabel(row, "ValueText", "", theme::Aligned(Align::kLeft, theme::Heavy(38)), {-22, 16}, {228, 50});
  MakeLabel(row, "Unit", "chips", theme::Aligned(Align::kLeft, theme::Body(24, theme::kMuted)), {-22, -26}, {228, 34});

  script->m_BuyButton = MakeButton(row, "BuyButton", "", ButtonLook::kGreen, {190, -1}, {180, 88});
  script->Gold_iCon = MakeSprite(script->m_BuyButton, "Diamond", "icon_diamond", {-50, 2}, Vec2(48));
  // The button's own label serves as the price. It is narrowed and moved right to start at -24,
  // just clear of the diamond, which ends at -26.
  script->m_BuyButtonText = script->m_BuyButton->GetInChildren<Label>();
  script->m_BuyButtonText->SetSize({100, 60});
  script->m_BuyButtonText->Owner()->SetPosition({26, 2});
  return row;
}

void MakeHeader(Ref<StoreScript> store) {
  // Above the list, which the flying chips cross.
  const Ref<Object> header = MakeTopAnchor(MakePanel(store, "Header", 2), "Top");
  MakeLabel(header, "Title", "Store", theme::Title(56), {0, -76}, {400, 80});
  store->m_CloseButton = MakeRoundButton(header, "CloseButton", "icon_close", {292, -76});
  store->lbl_GoldCount = MakeBalance(header, "lbl_GoldCount", "icon_diamond", {150, -184}, 260);
  store->lbl_ChipsCount = MakeBalance(header, "lbl_ChipsCount", "icon_chip", {-150, -184}, 260);
  // The target of the flying icons is the chip balance's picture, found by its child name "Icon";
  // a change of that name in MakeBalance must be made here too.
  store->m_GoldIcon = store->lbl_ChipsCount->Owner()->Parent()->FindChild("Icon");
  store->prb_Gold = [](Ref<Object> parent) { return MakeSprite(parent, "FlyingChip", "icon_chip", Vec2(0), Vec2(96)); };
}

void MakeShelf(Ref<StoreScript> store) {
  // The height of 0 is a placeholder: EdgeSpan sets the real one when it places the shelf.
  const Ref<Object> shelf = MakeSprite(store, "Shelf", "panel", Vec2(0), {660, 0});
  store->_Bg_2 = shelf->Add<EdgeSpan>(40, -300);
  // Head and foot follow the shelf's upper and lower edges, so the tab, centred on the upper edge,
  // and the note, 44 above the lower one, stay in place at any window height.
  const Ref<Object> head = store->_Bg_2->head = MakeGroup(shelf, "Head");
  const Ref<Object> foot = store->_Bg_2->foot = MakeGroup(shelf, "Foot");

  store->m_ChipButton = MakeTappable(MakeSprite(head, "ChipButton", "button_dark", Vec2(0), {240, 72}));
  MakeLabel(store->m_ChipButton, "Label", "Chips", theme::Heavy(32, Color()), Vec2(0), {200, 60});
  MakeLabel(foot, "Note", "Chips are for play, and have no cash value.", theme::Body(22, theme::kMuted), {0, 44},
            {580, 34});

  // Five rows are in view, 800 in all, and further packs scroll. The list keeps this height when
  // the shelf stretches.
  const Vec2 size(kRowSize.x + 4, 5 * kRowPitch);
  const Ref<ScrollView> list = MakeScrollView(shelf, "ChipScrollView", {0, 16}, size);
  store->m_Chip_ScrollView_l3 = list;
  store->m_ChipVerticaleBar_l4 = list->barTrack;
  store->m_GridChip = list->content->Add<Grid>(1, Vec2(size.x, kRowPitch));
  store->prfb_StoreItem = MakeRow;
}

}  // namespace

Ref<StoreScript> MakeStoreScreen(Ref<Object> parent) {
  const Ref<StoreScript> store = MakeFullScreen(parent, "StoreScreen", theme::kScreenOrder)->Add<StoreScript>();
  MakeHeader(store);
  MakeShelf(store);
  return store;
}

}  // namespace skarnel
