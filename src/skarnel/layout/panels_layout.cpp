/*
 * Builds the panels that lie over the table: the bid screen, the score board, the tutorial's
 * pop-up and the question before leaving the tutorial. Each function makes the objects, then hands
 * references to them to the script that will drive them, so this code decides on places and looks
 * and not on the course of play. Two small components keep adjusting the tutorial pop-up: one fits
 * its message to the Next button, the other moves the pop-up when the window is too short.
 */
#include <fmt/format.h>

#include "engine/scene/screen.h"
#include "engine/shared_state.h"
#include "skarnel/layout/skarnel_layout.h"
#include "skarnel/panels/sk_make_bid_screen.h"
#include "skarnel/panels/sk_show_score_board_screen.h"
#include "skarnel/panels/tutorial_msg_popup_script.h"
#include "skarnel/table/sk_in_game_manager.h"
#include "widgets/popup_layout.h"

namespace skarnel {
namespace {

constexpr float kFirstRowY = 168;
constexpr float kRowStep = 78;
constexpr float kTotalY = -236;
constexpr float kCaptionX = -264;

// Rounds count from 0 and go downwards: 168, 90, 12 and so on. Row backgrounds and the players'
// points both use it, which keeps them level.
float RowY(int round) { return kFirstRowY - kRowStep * static_cast<float>(round); }

constexpr Vec2 kBidFrame{436, 448};
constexpr Vec2 kBidFrameAt{0, 70};

// The tutorial's pop-up and the tab above it, placed from the top edge. The top seat reaches 238 below that edge; the
// centre's top card, raised as a trick's winner, starts 404 below it on the shortest window.
constexpr Vec2 kMessagePanel{688, 132};
constexpr Vec2 kMessageBox{628, 112};
constexpr float kTabOverhang = 30;
constexpr float kTabHeight = 44;
// The message stands below the part of the tab that reaches into the pop-up.
constexpr float kMessageDrop = 6;
constexpr float kTopSeatDepth = 238;
constexpr float kGap = 3;
// The centre lies 238 + 3 + 30 + 66 = 337 below the top edge. The tab then starts at 241, just
// under the seat, and the panel ends at 403, just above the raised card. A change to any of these
// sizes has to keep both gaps.
constexpr Vec2 kOverTable{0, -(kTopSeatDepth + kGap + kTabOverhang + kMessagePanel.y / 2)};
// Over the top seat's face and name, but not its bid.
constexpr Vec2 kOverTopSeat{0, -(2 + kTabOverhang + kMessagePanel.y / 2)};

// Makes one player's column: picture, name, a label for each round, and the total with its rank
// badge. Columns 0 to 3 stand at -136, -5, 126 and 257. Names are 124 wide, so the last one ends
// at 319, inside the row's edge at 324. Column 0 has its name in gold.
SK_ShowScoreBoardScreen::Column MakeColumn(Ref<Object> frame, int index) {
  const Ref<Object> group = MakeGroup(frame, fmt::format("Column{}", index), {-136 + 131 * index, 0});
  SK_ShowScoreBoardScreen::Column column;
  column.PlayeriCon = MakeSprite(group, "PlayeriCon", "UserIcon_-1", {0, 312}, Vec2(93));
  // A long name takes a second line rather than shrinking out of reach.
  column.lbl_PlayerName =
      MakeLabel(group, "lbl_PlayerName", "", theme::Wrapped(theme::Body(23, index == 0 ? theme::kGold : theme::kIvory)),
                {0, 236}, {124, 56});
  for (int round = 0; round < cards::kRoundsPerGame; ++round) {
    column.lbl_Round_Point.at(round) = MakeLabel(group, fmt::format("lbl_Round_{}_Point", round + 1), "",
                                                 theme::Heavy(30), {0, RowY(round)}, {110, 50});
  }
  column.lbl_Total_Point = MakeLabel(group, "lbl_Total_Point", "", theme::Heavy(30), {0, kTotalY}, {66, 50});
  column.Rank = MakeSprite(column.lbl_Total_Point, "Rank", "Rank_1", {-52, 0}, Vec2(38));
  column.Rank->SetDepth(1);
  column.Rank->SetActive(false);
  return column;
}

// Gives the message the room of the Next button whenever that is hidden.
class MessageFit final : public Component {
 public:
  MessageFit(Ref<Label> message, Ref<Object> button) : m_message(message), m_button(button) {}

 private:
  void Update() override {
    // The left edge of the text stays at -314 either way. With the button the box is 464 wide
    // around -82 and ends at 150, which leaves 20 before the button's edge at 170. Without it the
    // box is 628 wide around 0.
    const float room = m_button->IsActive() ? 164 : 0;
    m_message->SetSize({kMessageBox.x - room, kMessageBox.y});
    m_message->Owner()->SetPosition({-room / 2, -kMessageDrop});
  }

  Ref<Label> m_message;
  Ref<Object> m_button;
};

// On a short window the bid screen takes the room over the table, and the pop-up goes over the top seat's face instead.
class TutorialPlaces final : public Component {
 public:
  explicit TutorialPlaces(Ref<TutorialMsgPopupScript> messages) : m_messages(messages) {}

 private:
  void Update() override {
    // Both depths are measured down from the top edge. The bid frame's top is 70 + 224 = 294 above
    // the centre, and the pop-up over the table needs 337 + 66 + 3 = 406. A height of 1400 gives
    // 700 - 294 = 406 and just fits; 1280 gives 346, so the pop-up moves over the top seat.
    const float bidScreenDepth = Shared<Screen>().Size().y / 2 - kBidFrameAt.y - kBidFrame.y / 2;
    const float overTableDepth = -kOverTable.y + kMessagePanel.y / 2 + kGap;
    m_messages->aboveBidScreen = bidScreenDepth >= overTableDepth ? kOverTable : kOverTopSeat;
  }

  Ref<TutorialMsgPopupScript> m_messages;
};

}  // namespace

// It lies between the seats, so the hand and the others' bids stay in view.
Ref<SK_MakeBidScreen> MakeBidScreen(Ref<Object> parent, Ref<SK_Player> me) {
  const Ref<Object> root = MakeGroup(MakePanel(parent, "BidLayer", theme::kHudOrder), "BidScreen");
  root->SetActive(false);
  const Ref<SK_MakeBidScreen> screen = root->Add<SK_MakeBidScreen>();
  const Ref<Object> frame = MakeFrame(root, "Frame", kBidFrame, "Make your bid", kBidFrameAt);
  screen->sk_Me_Player = me;
  for (int i = 0; i < cards::kMaxBid; ++i) {
    // Four buttons to a row, with gaps of 8 both ways. Index 0 is at (-148.5, 76) and index 5, the
    // bid of 6, at (-49.5, -18). The division by 4 is meant to drop the remainder, since it gives
    // the row.
    const Vec2 at(-148.5f + 99 * static_cast<float>(i % 4), 76 - 94 * (i / 4));
    const Ref<Object> button =
        MakeButton(frame, fmt::format("Button_{}", i + 1), std::to_string(i + 1), ButtonLook::kGreen, at, {91, 86});
    button->GetInChildren<Label>()->SetStyle(theme::Heavy(38));
    // The index is the bid less one, as the buttons start at a bid of 1.
    screen->m_Button.at(i) = button->Get<Sprite>();
  }
  screen->lbl_BitMSG = MakeLabel(frame, "lbl_BitMSG", "", theme::Body(26), {0, -92}, {380, 40});
  screen->m_HintButton = MakeButton(frame, "HintButton", "Hint", ButtonLook::kDark, {-101, -160}, {186, 80});
  screen->m_OkButton = MakeButton(frame, "OkButton", "OK", ButtonLook::kGold, {101, -160}, {186, 80});
  screen->lbl_OkButton = screen->m_OkButton->GetInChildren<Label>();
  return screen;
}

Ref<SK_ShowScoreBoardScreen> MakeScoreBoard(Ref<Object> parent, Ref<SK_InGameManager> game) {
  const Popup popup = MakePopup(parent, "ScoreBoard", theme::kPopupOrder, {688, 940}, "Score Board");
  const Ref<SK_ShowScoreBoardScreen> board = popup.root->Add<SK_ShowScoreBoardScreen>();
  board->sk_InGameManager = game;
  for (int round = 0; round < cards::kRoundsPerGame; ++round) {
    const Ref<Object> row = MakeSprite(popup.frame, "Row", "rounded_small", {0, RowY(round)}, {648, 70}, theme::kRow);
    MakeLabel(row, fmt::format("lbl_Round_{}", round + 1), fmt::format("Round {}", round + 1),
              theme::Body(23, theme::kMuted), {kCaptionX, 0}, {104, 40});
    board->Cln_Round.at(round) = row;
  }
  const Ref<Object> total =
      MakeSprite(popup.frame, "TotalRow", "rounded_small", {0, kTotalY}, {648, 86}, theme::kGold.WithAlpha(0.15f));
  MakeLabel(total, "lbl_Total", "Total", theme::Heavy(26, theme::kGold), {kCaptionX, 0}, {104, 40});
  // Columns hang on the frame and not in the rows. They line up only because both take their
  // heights from RowY and kTotalY.
  for (int index = 0; index < cards::kSeats; ++index) board->listClnPlayer.at(index) = MakeColumn(popup.frame, index);

  const Vec2 at(0, -372);
  const Vec2 size(400, 98);
  // The three buttons share one place and size, so no more than one of them should be active at a
  // time.
  board->m_NextRoundButton = MakeButton(popup.frame, "NextRoundButton", "", ButtonLook::kGold, at, size);
  board->m_NewGameButton = MakeButton(popup.frame, "NewGameButton", "New Game", ButtonLook::kGold, at, size);
  board->m_LobbyButton = MakeButton(popup.frame, "LobbyButton", "Lobby", ButtonLook::kDark, at, size);
  // This button is made without a caption, and the board gets its label to fill in.
  board->lbl_OkButton = board->m_NextRoundButton->GetInChildren<Label>();
  return board;
}

void MakeTutorialPopups(Ref<Object> parent, Ref<SK_InGameManager> game) {
  const Ref<Object> top = MakeTopAnchor(MakePanel(parent, "Tutorial", theme::kPopupOrder), "Top");
  const Ref<TutorialMsgPopupScript> messages = top->Add<TutorialMsgPopupScript>();
  const Ref<Object> panel = MakeSprite(top, "TutorialPopup", "panel", kOverTable, kMessagePanel);
  panel->SetActive(false);
  // The tab's centre is 66 + 30 - 22 = 74 above the panel's. It spans 52 to 96, so 30 stand out
  // over the panel's edge at 66 and 14 reach into it. The message box ends at 50, just below.
  const Ref<Object> tab =
      MakeSprite(panel, "Tab", "banner", {0, kMessagePanel.y / 2 + kTabOverhang - kTabHeight / 2}, {190, kTabHeight});
  MakeLabel(tab, "Title", "Tutorial", theme::Title(26), Vec2(0), {160, 40});
  messages->m_TutorialPopup = panel;
  // Copied here once, so the bid screen must have been made and stored in the game before this
  // call.
  messages->m_BidScreen = game->sk_MakeBitScreen;
  messages->overTable = kOverTable;
  // Sits on the anchor and not on the panel, which starts out inactive.
  top->Add<TutorialPlaces>(messages);
  messages->lbl_TutorialMsg =
      MakeLabel(panel, "lbl_TutorialMsg", "", theme::Wrapped(theme::Body(30)), {0, -kMessageDrop}, kMessageBox);
  messages->m_NextButton = MakeButton(panel, "NextButton", "Next", ButtonLook::kGold, {244, 0}, {148, 84});
  panel->Add<MessageFit>(messages->lbl_TutorialMsg, messages->m_NextButton);

  const Popup exit = MakePopup(parent, "ExitTutorialPopup", theme::kMenuOrder, {600, 380}, "Tutorial");
  MakeLabel(exit.frame, "Question", "Do you want to leave the tutorial?", theme::Wrapped(theme::Body(32)), {0, 22},
            {520, 100});
  game->m_ExitTutorialPopup = exit.root;
  game->m_ExitTutorialNoButton = MakeButton(exit.frame, "NoButton", "No", ButtonLook::kDark, {-135, -108}, {250, 88});
  game->m_ExitTutorialYesButton = MakeButton(exit.frame, "YesButton", "Yes", ButtonLook::kGold, {135, -108}, {250, 88});
}

}  // namespace skarnel
