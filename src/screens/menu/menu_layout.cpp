/*
 * Builds the in-game menu in code: a dimmed overlay, a clipped column and a board with a title, a
 * close button and a stack of entries. The finished widgets are handed to the MenuButtonScript on
 * the root, which from then on moves the board and handles taps. The caller supplies the screens
 * that the buttons open.
 */
#include "screens/menu/menu_layout.h"

#include "engine/scene/screen.h"
#include "widgets/popup_layout.h"

namespace skarnel {
namespace {

constexpr float kBoardWidth = 376;
constexpr float kRowPitch = 108;

Ref<Object> MakeEntry(Ref<Object> board, std::string name, std::string caption, std::string icon, ButtonLook look,
                      float y) {
  const Ref<Object> button = MakeButton(board, std::move(name), std::move(caption), look, {0, y}, {308, 92});
  MakeSprite(button, "Icon", std::move(icon), {-106, 2}, Vec2(42), theme::kIvory);
  const Ref<Label> label = button->GetInChildren<Label>();
  // The caption sits right of the icon: 204 wide and centred at 34, it starts at -68, while the
  // icon ends at -85.
  label->SetStyle(theme::Aligned(Align::kLeft, theme::Heavy(32)));
  label->SetSize({204, 80});
  label->Owner()->SetPosition({34, 2});
  return button;
}

}  // namespace

Ref<MenuButtonScript> MakeInGameMenu(Ref<Object> parent, Ref<SettingsScript> settings, Ref<AlertPopupScript> alert,
                                     Ref<MenuScoreBoard> scoreBoard) {
  const Ref<Object> root = MakePanel(parent, "InGameMenu", theme::kMenuOrder);
  // The root goes inactive before the script is added, because OnEnable uses m_MenuBG, which is
  // set further down.
  root->SetActive(false);
  MakeOverlay(root, theme::kDimmer.WithAlpha(0.55f));
  const Ref<MenuButtonScript> menu = root->Add<MenuButtonScript>();
  menu->settingsScript = settings;
  menu->alertPopupScript = alert;
  menu->sk_ShowScoreBoardScreen = scoreBoard;

  // In a wide window the board would otherwise be seen waiting beside the table.
  const Ref<Object> column = MakePanel(root, "Column", 1);
  column->Get<Panel>()->SetClip(Rect::Centred(Vec2(0), {Screen::kDesignWidth, Screen::kDesignHeight}));

  // Three rows make the board 472 high, two make it 364.
  const Vec2 size(kBoardWidth, 148 + kRowPitch * (scoreBoard ? 3 : 2));
  const Ref<Sprite> board = MakeSprite(column, "MenuBG", "panel", MenuButtonScript::posFrom, size);
  menu->m_MenuBG = board;
  MakeLabel(board, "Title", "Menu", theme::Title(), {0, size.y / 2 - 62}, {240, 64});
  menu->m_CloseButton = MakeCloseButton(board);

  // Rows are placed from the top edge down. With a score board they lie at 72, -36 and -144,
  // without one at 18 and -90, which leaves 46 below the last button either way.
  float y = size.y / 2 - 164;
  // Gives the current row and moves y to the next one.
  const auto nextRow = [&y] { return std::exchange(y, y - kRowPitch); };
  if (scoreBoard) {
    menu->m_ScoreButton = MakeEntry(board, "ScoreButton", "Score", "icon_score", ButtonLook::kDark, nextRow());
  }
  menu->m_SettingsButton = MakeEntry(board, "SettingsButton", "Settings", "icon_gear", ButtonLook::kDark, nextRow());
  menu->m_ExitLobbyButton = MakeEntry(board, "ExitLobbyButton", "Exit", "icon_exit", ButtonLook::kRed, nextRow());
  return menu;
}

}  // namespace skarnel
