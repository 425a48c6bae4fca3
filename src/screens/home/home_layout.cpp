/*
 * Builds the splash and home scenes and hands their widgets to the scripts that run them.
 * MakeHomeScene creates MainMenuScript first, then adds the backdrop, hero, play buttons, bars and
 * connecting screen, and last the popups and the further screens. On the way it stores in the
 * script's fields whatever the script has to drive. MainMenuScript::Start later binds taps to
 * those fields, so the whole scene has to be built before Start runs.
 */
#include "screens/home/home_layout.h"

#include <fmt/format.h>

#include "engine/ui/tween.h"
#include "screens/helpers/connecting_animation.h"
#include "screens/home/decor_layout.h"
#include "screens/home/splash_script.h"
#include "screens/profile/profile_layout.h"
#include "screens/settings/settings_layout.h"
#include "screens/store/store_layout.h"
#include "widgets/popup_layout.h"

namespace skarnel {
namespace {

// Cards that spread about a point below them when they are first shown. `at` is the middle of the middle one. Each
// card is one picture of the home atlas, so the table's cards sheet stays unloaded here.
void MakeFan(Ref<Object> parent, std::initializer_list<std::string_view> cards, Vec2 at, float scale) {
  constexpr float kRadius = 330;
  constexpr float kDegreesApart = 10;
  // The group is the pivot of the fan, one scaled radius below `at`. For the hero that is 54 - 330
  // * 1.55 = -457.5, and an arm at zero degrees puts its card exactly on `at`.
  const Ref<Object> fan = MakeGroup(parent, "Fan", at - Vec2(0, kRadius * scale));
  fan->SetScale(scale);
  // Half of the whole spread, so that the fan is symmetric: five cards start at 20 degrees and end
  // at -20, three start at 10 and end at -10.
  float degrees = kDegreesApart * static_cast<float>(cards.size() - 1) / 2;
  int depth = 0;
  for (const std::string_view card : cards) {
    const Ref<Object> arm = MakeGroup(fan, "Arm");
    // Depths run on through the loop, 1 and 2 for the first arm, 3 and 4 for the second. Each card
    // thus lies over its own shadow, and that shadow over the card before.
    MakeSprite(arm, "Shadow", "home_card_shadow", {-1, kRadius - 3})->SetDepth(++depth);
    MakeSprite(arm, "FanCard", fmt::format("home_card_{}", card), {0, kRadius})->SetDepth(++depth);
    // The exchange passes on this arm's angle and lowers it for the next one.
    Tween::Rotation(arm, std::exchange(degrees, degrees - kDegreesApart), 0.5f).Eased(Ease::kOut);
  }
}

void MakeHero(Ref<Object> root) {
  const Ref<Object> hero = MakeGroup(root, "Hero", {0, 250});
  MakeSprite(hero, "Rays", "home_rays", {0, -30}, Vec2(880));
  MakeFan(hero, {"10S", "JS", "QS", "KS", "AS"}, {0, 54}, 1.55f);

  // A panel of its own with a higher order keeps the chips, glints and title apart from the depths
  // that the fan hands out.
  const Ref<Object> front = MakePanel(hero, "Front", 1);
  const auto chip = [&front](const char* sprite, Vec2 at, float size, float degrees) {
    MakeSprite(front, "Chip", sprite, at, Vec2(size))->Owner()->SetRotation(degrees);
  };
  chip("home_chip_green", {-300, -64}, 84, 12);
  chip("home_chip_red", {-250, -98}, 100, -14);
  chip("home_chip_blue", {272, -88}, 96, 18);
  const auto glint = [&front](Vec2 at, float size) {
    MakeSprite(front, "Glint", "spark", at, Vec2(size), theme::kGold);
  };
  glint({-240, 176}, 36);
  glint({-290, 136}, 20);
  glint({226, 184}, 26);
  glint({286, 144}, 40);
  MakeSprite(front, "Title", "home_title", {0, -186});
  MakeMotto(front, -290);
}

// Turns a plain button into one with two lines of text and an icon. The caption label that
// MakeButton made is restyled and moved up by 20, which frees the lower half for the detail line.
Ref<Object> MakePlayButton(Ref<Object> root, std::string name, std::string caption, std::string detail,
                           std::string icon, ButtonLook look, float y) {
  const Vec2 size(500, 128);
  // Made before the button, as its sibling and not its child. It is 44 larger both ways and 10
  // lower, so it shows 22 at the sides, 12 above and 32 below.
  MakeSprite(root, "Shadow", "shadow", {0, y - 10}, size + 44.0f, Color().WithAlpha(0.6f));
  const Ref<Object> button = MakeButton(root, std::move(name), std::move(caption), look, {0, y}, size);
  const Ref<Label> label = button->GetInChildren<Label>();
  // The look decides the text colour, so it is read from the label before the new style replaces
  // it. The detail line and the icon then use the same ink.
  const Color ink = label->Style().color;
  label->SetStyle(theme::Aligned(Align::kLeft, theme::Heavy(46, ink)));
  // Caption and detail share the width of 330 and the middle of 60, so both begin at -105, clear
  // of the disc, which ends at -130.
  label->SetSize({330, 60});
  label->Owner()->SetPosition({60, 20});
  MakeLabel(button, "Detail", std::move(detail), theme::Aligned(Align::kLeft, theme::Body(24, ink)), {60, -25},
            {330, 34});
  MakeSprite(button, "Disc", "circle", {-174, 2}, Vec2(88), theme::kInk.WithAlpha(0.14f));
  MakeSprite(button, "Icon", std::move(icon), {-174, 2}, Vec2(56), ink);
  return button;
}

// Fills the script's fields for the top and bottom bars. The two anchors are stored as well,
// because MainMenuScript::ShowBars switches them as wholes.
void MakeBars(Ref<Object> root, Ref<MainMenuScript> home) {
  const Ref<Object> hud = MakePanel(root, "HUD", theme::kHudOrder);
  // 72 is half the height of the bar, so the bar touches the top of its anchor and the "Edge" line
  // at -72 runs along its lower side. A change to one of the three numbers needs the others
  // changed too.
  const Ref<Object> top = home->m_HUD_Top = MakeTopAnchor(hud, "HUD_Top", {0, -72});
  const auto band = [&top](std::string name, float y, float height, Color color) {
    MakeSprite(top, std::move(name), "white", {0, y}, {720, height}, color)
        ->Owner()
        ->Add<Stretch>(Stretch::Axes::kWidth);
  };
  band("Bar", 0, 144, theme::kInk.WithAlpha(0.6f));
  band("Edge", -72, 2, theme::kGold.WithAlpha(0.35f));
  const AvatarWidgets avatar = MakeAvatar(top, {-286, 0}, 108);
  home->m_AvatarIconButton = avatar.icon;
  home->m_FacebookPicture = avatar.picture;
  MakeTappable(avatar.icon);
  MakeTappable(avatar.picture);
  home->PlayerName =
      MakeLabel(top, "PlayerName", "", theme::Aligned(Align::kLeft, theme::Heavy(32)), {-80, 0}, {276, 60});
  home->lbl_ChipsCount = MakeBalance(top, "lbl_ChipsCount", "icon_chip", {204, 0}, 268);
  // Narrows the 176 that MakeBalance gave the text to 134 and centres it on -2, so it ends at 65.
  // The add button covers the capsule's right end, with its middle at 306 - 204 = 102.
  home->lbl_ChipsCount->SetSize({134, 60});
  home->lbl_ChipsCount->Owner()->SetPosition({-2, 0});
  home->m_AddChipsButton =
      MakeRoundButton(top, "AddChipsButton", "icon_plus", {306, 0}, ButtonLook::kGreen, theme::kLeastTouch);

  home->m_HUD_Bottom = MakeBottomAnchor(hud, "HUD_Bottom", {0, 128});
  home->m_SettingButton =
      MakeRoundButton(home->m_HUD_Bottom, "SettingButton", "icon_gear", Vec2(0), ButtonLook::kDark, 88);
}

// Lies at popup order, above the bars and play buttons. The label and the animation are stored
// because the connection handlers change them as the attempt goes on.
void MakeConnectingScreen(Ref<Object> root, Ref<MainMenuScript> home) {
  const Ref<Object> screen = home->m_ConnectingScreen = MakeFullScreen(root, "ConnectingScreen", theme::kPopupOrder);
  MakeTitleCard(screen);
  home->m_ConnectingAnimation = MakeConnectingAnimation(screen, {0, -240});
  home->lbl_ConnectingInfo =
      MakeLabel(screen, "lbl_ConnectingInfo", "Connecting", theme::Body(32), {0, -330}, {640, 50});
  // Built visible; MainMenuScript::Start hides it until an attempt has failed.
  home->m_ReConnectButton = MakeButton(screen, "ReConnectButton", "Reconnect", ButtonLook::kGold, {0, -440}, {360, 96});
}

Ref<WelComeTutorialScript> MakeWelcomePopup(Ref<Object> root) {
  const Popup popup = MakePopup(root, "WelcomePopup", theme::kScreenOrder + 200, {620, 620}, "Welcome!");
  const Ref<WelComeTutorialScript> welcome = popup.root->Add<WelComeTutorialScript>();
  MakeSprite(popup.frame, "Glow", "glow", {0, 100}, Vec2(360), theme::kGold.WithAlpha(0.16f));
  MakeFan(popup.frame, {"QD", "KH", "AS"}, {0, 108}, 1.1f);
  MakeLabel(popup.frame, "Message", "New to Skarnel? Learn it in a few guided hands. Play the tutorial now?",
            theme::Wrapped(theme::Body(30)), {0, -76}, {520, 130});
  // The two buttons are 254 wide and centred 137 from the middle, which leaves a gap of 20 between
  // them and 46 to either side of the frame.
  welcome->m_NoButton = MakeButton(popup.frame, "NoButton", "No", ButtonLook::kDark, {-137, -220}, {254, 88});
  welcome->m_YesButton = MakeButton(popup.frame, "YesButton", "Yes", ButtonLook::kGold, {137, -220}, {254, 88});
  return welcome;
}

}  // namespace

void MakeSplashScene(Ref<Object> root) {
  MakeBackdrop(root);
  MakeTitleCard(root);
  // Left-aligned, so that the word stands still while its dots come and go.
  root->Add<SplashScript>()->lbl_Loading =
      MakeLabel(root, "lbl_Loading", "Loading", theme::Aligned(Align::kLeft, theme::Body(32)), {40, -330}, {200, 50});
}

Ref<MainMenuScript> MakeHomeScene(Ref<Object> root) {
  // Created before the widgets so that the helpers below have fields to fill.
  const Ref<MainMenuScript> home = MakeGroup(root, "MainMenu")->Add<MainMenuScript>();
  MakeBackdrop(root);
  MakeHero(root);
  home->m_PlayNowButton =
      MakePlayButton(root, "PlayNowButton", "Play Now", "Against the computer", "icon_cards", ButtonLook::kGold, -180);
  home->m_PlayOnelineButton = MakePlayButton(root, "PlayLiveButton", "Play Live", "Join a table of four",
                                             "icon_players", ButtonLook::kGreen, -336);
  MakeBars(root, home);
  MakeConnectingScreen(root, home);

  home->alertPopupScript = MakeAlertPopup(root);
  home->m_WelComeTutorialScript = MakeWelcomePopup(root);
  home->storeScript = MakeStoreScreen(root);
  home->settingsScript = MakeSettingsPanel(root);
  home->avatarScreenScript = MakeAvatarPicker(root);
  // Takes the avatar picker and the alert as arguments, so both must have been made by now.
  home->playerProfileScript = MakeProfileScreen(root, home->avatarScreenScript, home->alertPopupScript);
  home->avatarNickNameScript = MakeFirstRunScreen(root);
  return home;
}

}  // namespace skarnel
