/*
 * Builds the screen on which the player picks a side, and fills in the WarVsSCreenScript that runs
 * it. MakeVersusScreen makes the hidden panel first, then the two side panels, the choice with its
 * timer and buttons, and the controls for waiting. The helpers hand back what they make, and the
 * script's fields keep those references. Pictures and select buttons share kPictureOffset, so a
 * change to it moves both together.
 */
#include <tuple>
#include <utility>

#include "warclash/room_layout.h"
#include "warclash/war/layout/parts_layout.h"

namespace skarnel::war {
namespace {

// From the middle to either picture. The script's moves count on it.
constexpr float kPictureOffset = 200;
constexpr float kButtonHeight = -250;

// Gives the panel and its mark.
std::pair<Ref<Object>, Ref<Object>> MakeSidePanel(Ref<Object> stage, const std::string& name, const std::string& colour,
                                                  float x) {
  // The group carries no offset of its own; the picture does. Name and mark hang below the
  // picture, so moving the panel takes them all along.
  const Ref<Object> panel = MakeGroup(stage, name + "Panel");
  const Ref<Object> picture = MakeSprite(panel, "Picture", "war_shield_" + colour, {x, 0});
  MakeLabel(picture, "Name", name, theme::Title(50, theme::kIvory), {0, -84}, {200, 66});
  const Ref<Object> mark = MakeSprite(picture, name + "Selected", "war_shield_mark");
  const Ref<Object> tag = MakeSprite(mark, "Tag", "pill", {0, -166}, {180, 46}, theme::kGold);
  MakeLabel(tag, "Label", "Your side", theme::Heavy(26, theme::kOnGold), Vec2(0), {160, 40});
  return {panel, mark};
}

// A tap on the picture above it counts too.
Ref<Object> MakeSelectButton(Ref<Object> parent, std::string name, std::string caption, ButtonLook look, float x) {
  const Ref<Object> button =
      MakeButton(parent, std::move(name), std::move(caption), look, {x, kButtonHeight}, {260, 92});
  // The rectangle is relative to the button, so its top is 180 + 250 = 430 above the button, which
  // is 180 above the middle of the picture. Sideways the two areas cover -340 to -60 and 60 to
  // 340, which leaves the timer between them, from -50 to 50, free.
  button->Get<TouchArea>()->SetRect({{-140, -50}, {140, 180 - kButtonHeight}});
  return button;
}

void MakeChoice(Ref<Object> parent, WarVsSCreenScript& versus) {
  const Ref<Object> choice = versus.ChooseContainer = MakeGroup(parent, "ChooseContainer");
  MakeLabel(choice, "Title", "Choose your side", theme::Title(58), {0, 316}, {660, 80});
  MakeLabel(choice, "Hint", "The better hand pays twice your bet", theme::Body(28, theme::kMuted), {0, 252}, {660, 40});
  versus.timer = MakeSprite(choice, "timer", "button_round_dark", Vec2(0), Vec2(100));
  versus.timerLabel = MakeLabel(versus.timer, "timerLabel", "", theme::Title(56), {0, 2}, {80, 76});
  versus.BlackPlayerSelectButton =
      MakeSelectButton(choice, "BlackPlayerSelectButton", "Bet on black", ButtonLook::kDark, -kPictureOffset);
  versus.RedPlayerSelectButton =
      MakeSelectButton(choice, "RedPlayerSelectButton", "Bet on red", ButtonLook::kRed, kPictureOffset);
  versus.OkButton = MakeButton(choice, "OkButton", "OK", ButtonLook::kGold, {0, -360}, {220, 84});
}

}  // namespace

Ref<WarVsSCreenScript> MakeVersusScreen(Ref<Object> root) {
  const Ref<Object> screen = MakePanel(root, "VsScreen", kVersusOrder);
  // It stays hidden until WarBaseScript::vsShow switches it on.
  screen->SetActive(false);
  const Ref<WarVsSCreenScript> versus = screen->Add<WarVsSCreenScript>();
  versus->m_AudioSource = screen->Add<AudioSource>();
  versus->VsSoundEffect = "WarVsSound";
  versus->m_OverLay = MakeOverlay(screen, theme::kDimmer.WithAlpha(0.3f));

  // Clipped, so that a wide window does not show the panels waiting in the wings.
  const Ref<Object> stage = MakePanel(screen, "Stage", 1);
  stage->Get<Panel>()->SetClip(Rect::Centred(Vec2(0), {720, 1280}));
  std::tie(versus->VsBlueBg, versus->BlackSelected) =
      MakeSidePanel(stage, "Black", protocol::WarProp::kBlack, -kPictureOffset);
  std::tie(versus->VsRedBg, versus->RedSelected) = MakeSidePanel(stage, "Red", protocol::WarProp::kRed, kPictureOffset);
  versus->VsTextBg = MakeSprite(stage, "VsTextBg", "war_versus");
  MakeChoice(stage, *versus);
  versus->m_Animation = MakeWaitingDots(stage, "Waiting", {0, -460});
  versus->CancelButton = MakeButton(stage, "CancelButton", "Cancel", ButtonLook::kDark, {0, -480}, {220, 80});
  return versus;
}

}  // namespace skarnel::war
