/*
 * Builds the plate with the player's name and portrait, and gives the picture the two tweens that
 * PlayerHudScript replays whenever a picture arrives.
 */
#include "engine/ui/tween.h"
#include "foundation/profile/player_profile.h"
#include "screens/extras/player_hud_script.h"
#include "widgets/layout.h"

namespace skarnel {
namespace {

template <class Kind, class Value>
void AddEntrance(Ref<Object> picture, Value from) {
  const Ref<Kind> tween = picture->Add<Kind>();
  tween->from = from;
  // Zero is the resting angle and position, so any start value ends with the picture upright and
  // centred in the portrait.
  tween->to = Value(0);
  tween->duration = 0.5f;
  tween->ease = Ease::kOut;
  // Stays off until the script replays it for a loaded picture.
  tween->SetEnabled(false);
}

}  // namespace

Ref<PlayerHudScript> MakePlayerHud(Ref<Object> parent, Vec2 position) {
  const Ref<Object> root = MakeGroup(parent, "PlayerHud", position);
  const Ref<PlayerHudScript> hud = root->Add<PlayerHudScript>();
  MakeSprite(root, "Plate", "pill", {25, 0}, {350, 68}, theme::kPill);
  hud->m_PlayerName = MakeLabel(root, "PlayerName", PlayerProfile::PlayerName(),
                                theme::Aligned(Align::kLeft, theme::Heavy(30)), {54, 0}, {248, 56});

  const Ref<Object> portrait = MakeSprite(root, "Portrait", "UserIcon_-1", {-140, 0}, Vec2(108));
  hud->m_FacebookPicture = MakeGroup(portrait, "Picture")->Add<Texture>(Vec2(100), true);
  AddEntrance<TweenRotation>(hud->m_FacebookPicture, 180.0f);
  // Together the two bring the picture in from 140 to the left while it turns from 180 to 0.
  AddEntrance<TweenPosition>(hud->m_FacebookPicture, Vec2(-140, 0));
  MakeSprite(portrait, "Rim", "avatar_rim", Vec2(0), Vec2(108));
  return hud;
}

}  // namespace skarnel
