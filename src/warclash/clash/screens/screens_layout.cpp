#include "warclash/clash/screens/screens_layout.h"

#include "engine/ui/particle_emitter.h"
#include "warclash/room_layout.h"
#include "widgets/layout.h"

namespace skarnel::clash {
namespace {

// Lower than the order of the room's corner buttons, so that these stay on top of both screens.
constexpr int kOrder = theme::kHudOrder / 2;
constexpr float kSideX = 166;
constexpr float kFaceX = 194;
// The search script lights at most five dots, its kMostDotsLit. With more dots here, the last ones
// would never light up.
constexpr int kDots = 5;

Ref<Object> MakeHiddenPanel(Ref<Object> parent, std::string name) {
  const Ref<Object> panel = MakePanel(parent, std::move(name), kOrder);
  // Hidden before the caller adds the script, because OnEnable of the search screen uses
  // references that are filled in only afterwards.
  panel->SetActive(false);
  return panel;
}

Ref<Object> MakeCover(Ref<Object> screen) {
  const Ref<Object> cover = MakeBackground(screen, theme::kRoyal);
  // Takes the taps that would otherwise go through to the board underneath.
  cover->Add<TouchArea>();
  return cover;
}

// Returns the label, not the pill, since only the text changes later. The icon reaches from -88 to
// -52 and the label from -48 to 80, so they stay 4 apart inside a pill that ends at 95 on either
// side.
Ref<Label> MakeChipsPill(Ref<Object> parent, const std::string& name, Vec2 at) {
  const Ref<Object> pill = MakeSprite(parent, name + "Bg", "pill", at, {190, 48}, theme::kPill);
  MakeSprite(pill, "ChipIcon", "icon_chip", {-70, 0}, Vec2(36));
  return MakeLabel(pill, name, "", theme::Heavy(26, theme::kGold), {16, 0}, {128, 40});
}

Ref<Sprite> MakeFace(Ref<Object> side, std::string name) {
  // The glow is 290 wide and the face 190, which leaves a rim of 50 all round.
  MakeSprite(side, "Glow", "glow", {0, 78}, Vec2(290), Color::Hex(0xFFFFFF, 0.3f));
  return MakeSprite(side, std::move(name), "UserIcon_-1", {0, 78}, Vec2(ClashVsSCreenScript::kAvatarSize));
}

Ref<Label> MakeName(Ref<Object> side, std::string name, std::string text = "") {
  return MakeLabel(side, std::move(name), std::move(text), theme::Heavy(34), {0, -72}, {264, 48});
}

// The groups of both halves rest at the centre of the stage, and their children carry the offsets
// to the left and right. The script slides the groups to position zero, so an offset on a group
// itself would be lost with the first animation.
void MakeSides(Ref<Object> stage, ClashVsSCreenScript& screen) {
  const Vec2 below{0, -140};
  screen.VsBlueBg = MakeGroup(stage, "VsBlueBg");
  MakeSprite(screen.VsBlueBg, "Side", "clash_side_blue", {-kSideX, 0});
  const Ref<Object> blue = MakeGroup(screen.VsBlueBg, "BluePlayer", {-kFaceX, 0});
  screen.BluePlayerIcon = MakeFace(blue, "BluePlayerIcon");
  screen.lbl_BlueName = MakeName(blue, "lbl_BlueName");
  screen.lbl_BluePot = MakeChipsPill(blue, "lbl_BluePot", below);

  screen.VsRedBg = MakeGroup(stage, "VsRedBg");
  MakeSprite(screen.VsRedBg, "Side", "clash_side_red", {kSideX, 0});
  const Ref<Object> red = screen.m_RedPlayerContainer = MakeGroup(screen.VsRedBg, "RedPlayer", {kFaceX, 0});
  screen.RedPlayerIcon = MakeFace(red, "RedPlayerIcon");
  screen.lbl_RedName = MakeName(red, "lbl_RedName");
  screen.lbl_RedPot = MakeChipsPill(red, "lbl_RedPot", below);

  // Shares its place with the red player's group, and inside the same half, so that it slides
  // along. Neither is hidden here: the script shows one and hides the other.
  const Ref<Object> search = screen.m_SearchContainer = MakeGroup(screen.VsRedBg, "Search", {kFaceX, 0});
  screen.spr_SearchPlayerIcon = MakeFace(search, "SearchPlayerIcon");
  MakeName(search, "lbl_Searching", "Searching");
  for (int k = 0; k < kDots; ++k) {
    // Whole-number division makes the middle dot the zero point: the five stand at -64, -32, 0, 32
    // and 64. An even count would sit off centre.
    const Vec2 at = below + Vec2((k - kDots / 2) * 32, 0);
    screen.arrDots.push_back(MakeSprite(search, "Dot", "circle", at, Vec2(18), theme::kIvory));
    screen.arrDots.back()->SetAlpha(0.5f);
  }
  screen.VsTextBg = MakeSprite(stage, "VsTextBg", "clash_versus");
}

Ref<Object> MakeWinnersBadge(Ref<Object> panel) {
  const Ref<Object> badge = MakeSprite(panel, "Rabbin", "clash_winner_badge", {0, 222});
  // Designated initializers must keep the order in which Settings declares its fields.
  const ParticleEmitter::Settings sparks{.sprite = "spark",
                                         .burst = 24,
                                         .rate = 8,
                                         .lifetime = 1.3f,
                                         .speed = 170,
                                         .spread = 170,
                                         .gravity = 140,
                                         .colors = {theme::kGold, theme::kIvory}};
  // As a child of the badge, the emitter is switched on and off together with it.
  MakeGroup(badge, "Sparks")->Add<ParticleEmitter>(sparks, Vec2(140, 20))->SetDepth(-1);
  return badge;
}

// Both cards stand 168 from the middle and are 268 wide, so there are 68 between them. The
// winner's card grows to 1.2 times its size, which brings its inner edge to about 7 from the
// middle, still clear of the other card.
ClashWinScreenScript::Side MakeResultSide(Ref<Object> screen, std::string name, float x) {
  ClashWinScreenScript::Side side;
  const Ref<Object> panel = side.panel = MakeSprite(screen, std::move(name), "clash_result_card", {x, 90}, {268, 388});
  side.PlayerIcon = MakeSprite(panel, "PlayerIcon", "UserIcon_-1", {0, 106}, Vec2(ClashWinScreenScript::kAvatarSize));
  side.lbl_Name = MakeLabel(panel, "lbl_Name", "", theme::Heavy(30), {0, 26}, {240, 42});
  side.lbl_Chip = MakeChipsPill(panel, "lbl_Chip", {0, -26});
  side.RewardBg = MakeSprite(panel, "RewardBg", "even ranking ribbon", {0, -100});
  side.lbl_RewardPoint =
      MakeLabel(side.RewardBg, "lbl_RewardPoint", "", theme::Title(34, theme::kIvory), {0, 6}, {216, 48});
  side.lbl_ScorePoint = MakeLabel(panel, "lbl_ScorePoint", "", theme::Heavy(26, theme::kGold), {0, -158}, {220, 36});
  side.Rabbin = MakeWinnersBadge(panel);
  return side;
}

}  // namespace

Ref<ClashVsSCreenScript> MakeVsScreen(Ref<Object> parent, Ref<RoomScreen> room) {
  const Ref<Object> root = MakeHiddenPanel(parent, "VsScreen");
  const Ref<ClashVsSCreenScript> screen = root->Add<ClashVsSCreenScript>();
  screen->room = room;
  screen->m_AudioSource = root->Add<AudioSource>();
  screen->m_OverLay = MakeCover(root);
  MakeLabel(root, "Title", "Clash", theme::Title(104), {0, 410}, {480, 140});
  MakeLabel(root, "Motto", "Build the better three-card hand in each column", theme::Body(27, theme::kMuted), {0, 322},
            {660, 40});
  MakeSides(MakeGroup(root, "Stage", {0, 10}), *screen);
  // Outside the stage, because the button does not slide with the halves; the script fades it in.
  screen->CancelButton = MakeButton(root, "CancelButton", "Cancel", ButtonLook::kDark, {0, -360}, {280, 88});
  return screen;
}

Ref<ClashWinScreenScript> MakeWinScreen(Ref<Object> parent, Ref<RoomScreen> room) {
  const Ref<Object> root = MakeHiddenPanel(parent, "WinScreen");
  const Ref<ClashWinScreenScript> screen = root->Add<ClashWinScreenScript>();
  screen->room = room;
  MakeCover(root);
  MakeLabel(root, "Title", "Match Result", theme::Title(60), {0, 480}, {480, 84});
  screen->m_You = MakeResultSide(root, "You", -168);
  screen->m_Opponent = MakeResultSide(root, "Opponent", 168);

  MakeLabel(root, "NextMatch", "Next match in", theme::Body(28, theme::kMuted), {0, -204}, {400, 40});
  const Ref<Object> clock = MakeSprite(root, "Clock", "circle", {0, -284}, Vec2(96), theme::kPill);
  MakeSprite(clock, "Rim", "ring", Vec2(0), Vec2(100), theme::kGold);
  screen->lbl_Timer = MakeLabel(clock, "lbl_Timer", "", theme::Title(46, theme::kIvory), {0, 2}, Vec2(76));

  screen->ExitToLobbyButton = MakeButton(root, "ExitToLobbyButton", "Exit", ButtonLook::kDark, {-160, -430}, {280, 92});
  screen->ContinueButton = MakeButton(root, "ContinueButton", "Continue", ButtonLook::kGold, {160, -430}, {280, 92});
  // At the height of the two buttons, whose place it takes once the player has chosen to continue.
  // It is the script's Start that hides it at first.
  screen->m_Animation = MakeWaitingDots(root, "Waiting", {0, -430});
  return screen;
}

}  // namespace skarnel::clash
