/*
 * Puts the whole table scene together under one root. MakeSkarnelScene makes the game manager
 * first, then lets each helper build a part and store its references in the manager, which is how
 * the game later reaches its cards, labels, buttons and panels. The order matters where a later
 * part is built from references that an earlier one has stored.
 */
#include "skarnel/layout/skarnel_layout.h"

#include <fmt/format.h>

#include "screens/helpers/connecting_animation.h"
#include "screens/menu/menu_layout.h"
#include "screens/settings/settings_layout.h"
#include "skarnel/panels/sk_make_bid_screen.h"
#include "skarnel/panels/sk_show_score_board_screen.h"
#include "skarnel/table/sk_in_game_manager.h"
#include "widgets/popup_layout.h"

namespace skarnel {
namespace {

constexpr Vec2 kTableCentre{0, 56};
// By scene seat: bottom, left, top, right, the same order as the seats, so each card lies on its
// player's side.
constexpr std::array<Vec2, cards::kSeats> kSlots = {{{0, -100}, {-122, 0}, {0, 100}, {122, 0}}};

void MakeCentre(Ref<Object> root, SK_InGameManager& game) {
  const Ref<Object> centre = MakeGroup(root, "Centre", kTableCentre);
  MakeSprite(centre, "Ring", "table_ring", Vec2(0), Vec2(500));
  MakeSprite(centre, "Trumps", "suit_spade", Vec2(0), Vec2(130), theme::kInk.WithAlpha(0.12f));
  for (int seat = 0; seat < cards::kSeats; ++seat) {
    game.Center_player_Card.at(seat) = MakeGroup(centre, fmt::format("Center_player_Card_{}", seat), kSlots.at(seat));
  }
  game.m_OnTableDealerPos = MakeGroup(centre, "DealerPos");
  game.m_UI_Widget = MakeGroup(root, "TableArea")->Add<Widget>(Vec2(680, 0));
  // A function in place of a ready-made object: it makes a card under whichever parent the caller
  // passes.
  game.prf_Empty_Card = [](Ref<Object> parent) -> Ref<Object> { return MakeCard(parent); };
}

// The back button and the round caption move down for the advert above them.
void MakeTopBar(Ref<Object> root, SK_InGameManager& game) {
  const Ref<Object> hud = MakePanel(root, "Hud", theme::kHudOrder);
  const Ref<Object> left = MakeTopAnchor(hud, "TopLeft", {-352, -14});
  game.m_BackButton = MakeRoundButton(left, "BackButton", "icon_menu", {50, -50});
  game.m_ShowResultScreenButton = MakeRoundButton(left, "ShowResultScreenButton", "icon_score", {50, -220});
  game.m_ShowResultScreenButton->SetActive(false);

  // The anchor's 162 and the caption's -226 add up to 64 below the top edge, level with the back
  // button at 14 + 50. Changing one offset alone breaks that line.
  const Ref<Object> right = MakeTopAnchor(hud, "TopRight", {262, 162});
  game.lbl_Round = MakePill(right, "lbl_Round", "", theme::Body(24), {0, -226}, {152, 44});
  // MakePill returns the label, so its owner's parent is what has to be hidden for the pill to go
  // with the text.
  game.lbl_Round->Owner()->Parent()->SetActive(false);
}

void MakeNotices(Ref<Object> root, SK_InGameManager& game) {
  const Ref<Object> notices = MakePanel(root, "Notices", theme::kHudOrder, kTableCentre);
  const Ref<Object> bannerTrack = MakeGroup(notices, "BannerTrack");
  // The scale also applies to the children, so the banner of 260 by 56 shows as 390 by 84.
  bannerTrack->SetScale(1.5f);
  game.m_RoundAnim = MakeSprite(bannerTrack, "RoundAnim", "banner", Vec2(0), {260, 56});
  game.lbl_RoundAnim = MakeLabel(game.m_RoundAnim, "lbl_RoundAnim", "", theme::Title(23), Vec2(0), Vec2(0));
  game.m_WaitingAnimation = MakeConnectingAnimation(notices, Vec2(0));

  const TextStyle note = theme::Wrapped(theme::Body(26));
  game.waitingScreen = MakeLabel(notices, "waitingScreen", "Waiting for others to join", note, {0, -84}, {400, 40});
  game.reasonString = MakeLabel(notices, "reasonString", "", note, {0, -330}, {640, 120});
  // Keeps the pill's object and not the label, so that switching it on or off takes the background
  // along.
  game.spectatorMessage = MakePill(notices, "spectatorMessage", "You are watching. You will join the next game.", note,
                                   {0, -320}, {640, 60})
                              ->Owner()
                              ->Parent();
  game.waitingScreenInvitee =
      MakePill(notices, "waitingScreenInvitee", "Waiting for the host to start the game", note, {0, -390}, {640, 60})
          ->Owner()
          ->Parent();
  // These start hidden. The reason text is left out, since it is empty until someone sets it.
  for (const Ref<Object>& hidden :
       std::initializer_list<Ref<Object>>{game.m_RoundAnim, game.m_WaitingAnimation, game.waitingScreen,
                                          game.spectatorMessage, game.waitingScreenInvitee}) {
    hidden->SetActive(false);
  }
}

}  // namespace

void MakeSkarnelScene(Ref<Object> root) {
  MakeBackground(root, theme::kFelt);
  const Ref<Object> table = MakeGroup(root, "Table");
  const Ref<SK_InGameManager> game = MakeGroup(root, "SK_InGameManager")->Add<SK_InGameManager>();
  MakeCentre(table, *game);
  // Seats are added in order, so an index into arrayPlayer is also the scene seat.
  for (int seat = 0; seat < cards::kSeats; ++seat) game->arrayPlayer.push_back(MakeSeat(table, seat, game));
  game->cardEngine = MakeGroup(table, "SK_CardEngine")->Add<SK_CardEngine>();
  MakeTopBar(root, *game);
  MakeNotices(root, *game);

  // The local seat is asked for only now that the seats are made. The tutorial below copies the
  // reference stored here, so this has to come before it.
  game->sk_MakeBitScreen = MakeBidScreen(root, game->LocalSeat());
  game->sk_ShowScoreBoardScreen = MakeScoreBoard(root, game);
  MakeTutorialPopups(root, game);
  game->alertPopupScript = MakeAlertPopup(root);
  game->settingsScript = MakeSettingsPanel(root);
  // Comes last because it takes the settings, the alert and the score board by the references
  // stored above.
  game->menuButtonScript =
      MakeInGameMenu(root, game->settingsScript, game->alertPopupScript, game->sk_ShowScoreBoardScreen);
}

}  // namespace skarnel
