/*
 * Puts the whole war scene together under one root. MakeWarScene first creates the board and the
 * screen controller and links them to each other, then lets the part builders write the objects
 * they make into the fields of both. The wait modal, the result pop-up and the versus screen
 * follow, and the versus screen is given the controller and the pop-up, so it has to come after
 * them. MakeTag is shared with the other layout code.
 */
#include "warclash/war/layout/war_layout.h"

#include "engine/ui/particle_emitter.h"
#include "engine/ui/tween.h"
#include "warclash/room_layout.h"
#include "warclash/war/layout/parts_layout.h"
#include "widgets/chips_script.h"
#include "widgets/popup_layout.h"

namespace skarnel::war {
namespace {

constexpr float kChipDiameter = 84;

// Rays behind the pop-up's frame, and confetti that flies out from behind its crest.
Ref<Object> MakeCelebration(Ref<Object> popup) {
  const Ref<Object> group = MakeGroup(popup, "Celebration", {0, 150});
  const Ref<Object> rays = MakeSprite(group, "Rays", "war_rays", Vec2(0), Vec2(900), theme::kGold.WithAlpha(0.35f));
  // One full turn in 40 seconds, or 9 degrees a second. A whole turn ends at the angle where it
  // began, so the loop shows no jump.
  Tween::Rotation(rays, -360, 40).Repeated(Tweener::Style::kLoop);
  const ParticleEmitter::Settings confetti{.sprite = "white",
                                           .burst = 120,
                                           .rate = 45,
                                           .lifetime = 2.4f,
                                           .size = 18,
                                           .speed = 700,
                                           .spread = 130,
                                           .gravity = 520,
                                           .colors = {theme::kGold, theme::kIvory, theme::kCardRed, theme::kGreen}};
  MakeGroup(group, "Confetti")->Add<ParticleEmitter>(confetti, Vec2(160, 20));
  return group;
}

Ref<WarWinScreenScript> MakeResultPopup(Ref<Object> root) {
  const Ref<Object> popup = MakePanel(root, "WinScreen", kResultOrder);
  // WarBaseScript::ShowResult switches it on once its delay is over.
  popup->SetActive(false);
  const Ref<WarWinScreenScript> result = popup->Add<WarWinScreenScript>();
  result->m_Celebration = MakeCelebration(popup);

  const Ref<Sprite> frame = MakeFrame(popup, "Frame", {560, 440}, "", {0, -40});
  result->m_Crest = MakeSprite(frame, "Crest", "war_crest", {0, 236});
  result->lbl_WinStatus = MakeLabel(frame, "lbl_WinStatus", "", theme::Title(80), {0, 76}, {500, 104});
  result->lbl_WinPrize = MakePill(frame, "lbl_WinPrize", "", theme::Heavy(44), {0, -30}, {420, 80});
  result->m_Animation = MakeGroup(frame, "NextMatch", {0, -140});
  MakeLabel(result->m_Animation, "Label", "Next match", theme::Body(26, theme::kMuted), {0, 16}, {400, 36});
  MakeWaitingDots(result->m_Animation, "Dots", {0, -24});
  return result;
}

// It leaves the table in view, and lies over the chips that cannot be used yet.
Ref<Object> MakeWaitModal(Ref<Object> root) {
  const Ref<Object> modal = MakePanel(root, "WaitModal", kWaitOrder);
  modal->SetActive(false);
  MakeOverlay(modal, theme::kDimmer.WithAlpha(0.35f));
  // The frame is 240 high around a point 140 over the bottom edge, so it covers 20 to 260. The
  // chip buttons, 108 high around 90, reach from 36 to 144 and lie behind it.
  const Ref<Object> frame = MakeFrame(MakeBottomAnchor(modal, "Bottom", {0, 140}), "Frame", {700, 240});
  MakeLabel(frame, "Title", "A match is under way", theme::Title(42), {0, 54}, {620, 60});
  MakeLabel(frame, "Label", "You will join the next one", theme::Body(28), {0, -4}, {620, 40});
  MakeWaitingDots(frame, "Dots", {0, -62});
  return modal;
}

}  // namespace

Ref<Label> MakeTag(Ref<Object> parent, std::string name, const TextStyle& style, Vec2 at, Vec2 size, int depth) {
  // The text gets less width than the capsule, by half the height, to keep it off the round ends:
  // a tag of 100 by 34 leaves 83 for the text.
  const Ref<Label> label = MakeLabel(parent, std::move(name), "", style, at, size - Vec2(size.y / 2, 0));
  MakeSprite(label, "Capsule", "pill", Vec2(0), size, theme::kPill)->SetDepth(depth);
  // The text must lie one step above its capsule. The capsule is a child of the label, so
  // switching the label on or off takes both along.
  label->SetDepth(depth + 1);
  label->SetActive(false);
  return label;
}

void MakeWarScene(Ref<Object> root) {
  MakeBackground(root, theme::kNight);
  const Ref<WarBaseScript> board = MakeGroup(root, "WarBase")->Add<WarBaseScript>();
  const Ref<CardWarScreen> screen = MakeGroup(root, "CardWarScreen")->Add<CardWarScreen>();
  board->cardWarScreen = screen;
  screen->baseScript = board;
  // The controller makes its chips through this function, so their size is settled here alone.
  screen->prf_Chip = [](Ref<Object> parent) { return Ref<Object>(MakeChip(parent, kChipDiameter)); };

  // Both scripts must exist by now, because the builders fill their fields. WarBaseScript::Awake
  // and Start read those fields, so none may be left out.
  MakeBoard(root, *board, *screen);
  MakeSeats(root, *board, *screen);
  screen->m_WaitModal = MakeWaitModal(root);
  board->winScreenScript = MakeResultPopup(root);
  board->warVsSCreenScript = MakeVersusScreen(root);
  board->warVsSCreenScript->room = screen;
  board->warVsSCreenScript->warWinScreenScript = board->winScreenScript;
  MakeRoomControls(root, screen, theme::kNight);
}

}  // namespace skarnel::war
