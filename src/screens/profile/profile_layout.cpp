/*
 * Builds the widgets of the three profile screens: the first-run screen, the avatar picker and the
 * profile itself. Each Make function adds the screen's script to its root and fills in the
 * references that the script works with. The cell builders serve as templates, called once for
 * each avatar when a screen fills its grid. MakeAvatar is shared by the picker's cells and the
 * profile, so both can switch between a sprite and a downloaded picture.
 */
#include "screens/profile/profile_layout.h"

#include <tuple>

#include "screens/home/decor_layout.h"
#include "screens/profile/avatar_display.h"
#include "screens/profile/name_rule.h"
#include "widgets/popup_layout.h"

namespace skarnel {
namespace {

// The side on which avatar scales are based: a wanted diameter divided by it gives the scale, so
// 176 becomes 1.1.
constexpr float kAvatarSpriteSide = 160;

Ref<Object> MakeTick(Ref<Object> parent, Vec2 at) {
  const Ref<Object> tick = MakeSprite(parent, "Tick", "button_round_gold", at, Vec2(42));
  MakeSprite(tick, "Icon", "icon_check", {0, 1}, Vec2(26), theme::kOnGold);
  return tick;
}

Ref<Object> MakeFirstRunCell(Ref<Object> parent) {
  const Ref<Object> cell = MakeGroup(parent, "AvatarCell");
  const Ref<AvatarNickNameItemScript> script = cell->Add<AvatarNickNameItemScript>();
  script->m_Bg = cell;
  cell->Add<Button>(Vec2(126));
  script->m_AvatarIcon = MakeSprite(cell, "Avatar", kSocialAvatar);
  // The avatar is fitted by scale, here 0.7, because ShowAvatarSprite sets the sprite back to its
  // natural size whenever the image changes.
  script->m_AvatarIcon->Owner()->SetScale(112 / kAvatarSpriteSide);
  script->SelecteBg = MakeSprite(cell, "Selected", "ring", Vec2(0), Vec2(126), theme::kGold);
  // Hidden until the screen marks a cell. The picker's cell needs no such line, as its UpdateUI
  // sets the mark.
  script->SelecteBg->SetActive(false);
  MakeTick(script->SelecteBg, {40, -40});
  return cell;
}

Ref<Object> MakePickerCell(Ref<Object> parent) {
  // The size is left at zero, and the button below gets none, because UpdateUI sets both from the
  // side of the cell.
  const Ref<Sprite> cell = MakeSprite(parent, "AvatarCell", "rounded", Vec2(0), Vec2(0), theme::kRow);
  const Ref<AvatarItemScript> script = cell->Owner()->Add<AvatarItemScript>();
  script->m_BG = cell;
  script->boxCollider = cell->Owner()->Add<Button>();
  const AvatarWidgets avatar = MakeAvatar(cell, {0, 17}, 108);
  script->m_AvatarIcon = avatar.icon;
  script->m_FacebookPicture = avatar.picture;
  script->lbl_AvatarName = MakeLabel(cell, "lbl_AvatarName", "", theme::Body(24), {0, -58}, {146, 34});
  // 163 is the picker's cell side of 173 less the gap of 10 that UpdateUI leaves, so the outline
  // follows the edge of the tile. It has to change along with either number.
  script->SelecteBg = MakeSprite(cell, "Selected", "rounded_outline", Vec2(0), Vec2(163), theme::kGold);
  MakeTick(script->SelecteBg, {55, 55});
  return cell;
}

void MakeIdentity(Ref<PlayerProfileScript> profile, Ref<Object> frame) {
  MakeSprite(frame, "Glow", "glow", {0, 290}, Vec2(330), theme::kGold.WithAlpha(0.16f));
  const AvatarWidgets avatar = MakeAvatar(frame, {0, 290}, 176);
  profile->m_PlayerIcon = avatar.icon;
  profile->m_FacebookPicture = avatar.picture;
  // Either widget can be the visible one, so both must accept taps.
  MakeTappable(avatar.icon);
  MakeTappable(avatar.picture);
  const Ref<Object> badge = MakeSprite(frame, "EditBadge", "button_round_green", {62, 230}, Vec2(54));
  MakeSprite(badge, "Icon", "icon_edit", {0, 1}, Vec2(30), theme::kIvory);

  const Vec2 namePlace(-90, 140);
  const Vec2 nameSize(380, 80);
  MakeSprite(frame, "NamePlate", "rounded", namePlace, nameSize, theme::kRow);
  // The label and the input share one place on the plate, because ToggleChangeButton shows one and
  // hides the other. The label is 348 by 72, which keeps long names off the plate's edge.
  profile->lbl_PlayerName = MakeLabel(frame, "lbl_PlayerName", "", theme::Heavy(36), namePlace, nameSize - Vec2(32, 8));
  profile->InputName = MakeInput(frame, "InputName", namePlace, nameSize, kLongestName);
  profile->m_EditNameButton = MakeButton(frame, "EditNameButton", "", ButtonLook::kGreen, {197, 139}, {166, 82});
  // The button is made with an empty caption, and ToggleChangeButton writes "Change" or "Ok" into
  // this label.
  profile->lbl_EditName = profile->m_EditNameButton->GetInChildren<Label>();
}

// Gives the labels of the count and of its share.
std::pair<Ref<Label>, Ref<Label>> MakeRecord(Ref<Object> frame, const std::string& what, float x) {
  // Tiles 272 wide at -144 and 144 run from -280 to -8 and from 8 to 280. That leaves 16 between
  // them and lines their outer edges up with the best-hand tile, which is 560 wide.
  const Ref<Object> tile = MakeSprite(frame, what, "rounded", {x, -112}, {272, 180}, theme::kRow);
  MakeLabel(tile, "Heading", what + " won", theme::Body(26, theme::kMuted), {0, 58}, {240, 36});
  return {MakeLabel(tile, "lbl_Total" + what + "Win", "", theme::Title(56, theme::kIvory), {0, 4}, {240, 72}),
          MakeLabel(tile, "lbl_" + what + "WinPer", "", theme::Heavy(28, theme::kGreen), {0, -56}, {240, 38})};
}

void MakeBestHand(Ref<PlayerProfileScript> profile, Ref<Object> frame) {
  const Ref<Object> tile = MakeSprite(frame, "BestHand", "rounded", {0, -338}, {560, 240}, theme::kRow);
  MakeLabel(tile, "Heading", "Best hand", theme::Body(26, theme::kMuted), {-156, 24}, {210, 36});
  profile->lbl_BestHandString = MakeLabel(tile, "lbl_BestHandString", "", theme::Title(34), {-156, -22}, {220, 50});
  // Fans the cards around the middle one. Cards 1, 2 and 3 get the places -1, 0 and 1, which puts
  // them at x 34, 112 and 190 and at y -4, 6 and -4, turned by 11, 0 and -11. Their depths are 2,
  // 4 and 6, so no two cards share one.
  const auto card = [&tile](int number) {
    const auto place = static_cast<float>(number - 2);
    const Ref<CardScript> view =
        MakeCard(tile, "Card" + std::to_string(number), {112 + place * 78, 6 - place * place * 10});
    view->Owner()->SetRotation(-place * 11);
    view->UpdateDepth(2 * number);
    return view;
  };
  profile->m_Card1 = card(1);
  profile->m_Card2 = card(2);
  profile->m_Card3 = card(3);
}

}  // namespace

AvatarWidgets MakeAvatar(Ref<Object> parent, Vec2 at, float diameter) {
  // The picture is 100 wide, and has to reach just under the rim.
  constexpr float kPictureScale = 1.5f;
  const Ref<Object> portrait = MakeGroup(parent, "Portrait", at);
  // The parts inside keep fixed sizes, and this one scale fits them all: a diameter of 108 gives
  // 0.675.
  portrait->SetScale(diameter / kAvatarSpriteSide);
  MakeSprite(portrait, "Backing", "circle", Vec2(0), Vec2(140), theme::kPill);
  // The neutral face is a placeholder until ShowAvatar sets the real image.
  const Ref<Sprite> icon = MakeSprite(portrait, "Avatar", kSocialAvatar);
  const Ref<Texture> picture = MakeGroup(portrait, "FacebookPicture")->Add<Texture>(Vec2(100), true);
  picture->SetActive(false);
  // Scaling the holder leaves the picture's own size at the 100 that ShowLoadedPicture sets, so a
  // finished download does not disturb the fit. On screen that makes 150 inside a rim of 160,
  // before the portrait's scale.
  picture->Owner()->SetScale(kPictureScale);
  // The rim is a child of the picture, so it is hidden along with it, but it also takes on the
  // scale of 1.5. Dividing by that scale first brings it back to 160.
  MakeSprite(picture, "Rim", "avatar_rim", Vec2(0), Vec2(kAvatarSpriteSide / kPictureScale));
  return {icon, picture};
}

Ref<AvatarNickNameScript> MakeFirstRunScreen(Ref<Object> parent) {
  // Its order is above those of the profile and of the picker, which is at 20 over the profile.
  const Ref<Object> root = MakeFullScreen(parent, "FirstRunScreen", theme::kScreenOrder + 100);
  const Ref<AvatarNickNameScript> screen = root->Add<AvatarNickNameScript>();
  MakeLabel(root, "Title", "Take a seat", theme::Title(64), {0, 540}, {640, 90});
  const Ref<Object> frame = MakeFrame(root, "Frame", {660, 888}, "", {0, 22});
  const TextStyle heading = theme::Body(28, theme::kMuted);

  MakeLabel(frame, "Heading", "What shall we call you?", heading, {0, 386}, {600, 40});
  screen->m_PlayerInput = MakeInput(frame, "PlayerInput", {0, 312}, {560, 84}, kLongestName);
  screen->m_PlayerInput->SetPlaceholder("Your name");
  screen->lbl_AlertMsg = MakeLabel(frame, "lbl_AlertMsg", "", theme::Body(26, theme::kWarning), {0, 240}, {600, 38});
  screen->lbl_AlertMsg->SetActive(false);

  MakeLabel(frame, "Heading", "Pick your avatar", heading, {0, 170}, {600, 40});
  const Ref<ScrollView> view = MakeScrollView(frame, "AvatarScrollView", {0, -138}, {600, 532});
  // Four columns of 146 take 584 of the view's 600.
  screen->m_Grid = view->content->Add<Grid>(4, Vec2(146, 132));
  // The template is the builder function itself, and DisplayAvatars instantiates it under the
  // grid.
  screen->prfb_AvatarItem = MakeFirstRunCell;
  screen->m_CloseButton = MakeButton(root, "ConfirmButton", "Let's play", ButtonLook::kGold, {0, -516}, {460, 108});
  return screen;
}

Ref<AvatarScreenScript> MakeAvatarPicker(Ref<Object> parent) {
  constexpr int kColumns = 3;
  constexpr float kSide = AvatarScreenScript::kCellSide;
  const Popup popup = MakePopup(parent, "AvatarPicker", theme::kScreenOrder + 20, {640, 1000}, "Pick your avatar");
  const Ref<AvatarScreenScript> picker = popup.root->Add<AvatarScreenScript>();
  picker->m_CloseButton = MakeCloseButton(popup.frame);
  // Three columns of 173 and 8 to spare make the view 527 wide.
  const Ref<ScrollView> view = MakeScrollView(popup.frame, "AvatarScrollView", {0, -42}, {kColumns * kSide + 8, 846});
  picker->m_Grid = view->content->Add<Grid>(kColumns, Vec2(kSide));
  picker->prfb_AvatarItem = MakePickerCell;
  return picker;
}

Ref<PlayerProfileScript> MakeProfileScreen(Ref<Object> parent, Ref<AvatarScreenScript> picker,
                                           Ref<AlertPopupScript> alert) {
  const Popup popup = MakePopup(parent, "ProfileScreen", theme::kScreenOrder, {640, 1000}, "Profile");
  const Ref<PlayerProfileScript> profile = popup.root->Add<PlayerProfileScript>();
  // The picker has to exist before the profile, whose Start hangs its callback on it.
  profile->avatarScreenScript = picker;
  profile->alertPopupScript = alert;
  profile->m_CloseButton = MakeCloseButton(popup.frame);
  MakeIdentity(profile, popup.frame);
  // The balances use the same width and centres as the record tiles, so the two rows line up in
  // columns.
  profile->lbl_Chips = MakeBalance(popup.frame, "lbl_Chips", "icon_chip", {-144, 38}, 272);
  profile->lbl_Gold = MakeBalance(popup.frame, "lbl_Gold", "icon_diamond", {144, 38}, 272);
  // MakeRecord gives the count first and the share second, and the order in the tie must match, as
  // both are labels and a swap would still compile.
  std::tie(profile->lbl_TotalHandsWin, profile->lbl_HandsWinPer) = MakeRecord(popup.frame, "Hands", -144);
  std::tie(profile->lbl_TotalGamesWin, profile->lbl_GamesWinPer) = MakeRecord(popup.frame, "Games", 144);
  MakeBestHand(profile, popup.frame);
  return profile;
}

}  // namespace skarnel
