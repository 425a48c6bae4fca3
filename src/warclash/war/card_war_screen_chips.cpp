/*
 * Creates the flying chips and moves them: from a seat to the board, from the losing side to the
 * winning one, and from the board to a paid seat. The three share Throw, which aims at a random
 * spot around the middle of the chip's parent. Chips bet on the board are kept in activeChips for
 * sweeping and clearing later, while prize chips are not and can destroy themselves.
 */
#include "engine/scene/random.h"
#include "engine/shared_state.h"
#include "engine/ui/tween.h"
#include "foundation/startup/game_manager.h"
#include "warclash/war/card_war_screen.h"
#include "widgets/audible_script.h"
#include "widgets/chips_script.h"

namespace skarnel::war {
namespace {

// How far from the middle of its target a chip may land.
constexpr int kScatterOnBoard = 100;
constexpr int kScatter = 30;
// By then the oldest lie buried under the others.
constexpr std::size_t kMostChipsOnBoard = 200;

// The target is an offset within the parent, so the chip must already hang under its destination.
// With a scatterX of 100 it lands up to 100 to the side, but at most 30 up or down.
void Throw(Ref<Object> chip, int scatterX) {
  chip->SetScale(0.5f);
  const int x = Shared<Random>().Range(-scatterX, scatterX);
  const int y = Shared<Random>().Range(-kScatter, kScatter);
  Tween::Position(chip, Vec2(x, y), 0.5f).Eased(Ease::kOut);
}

Ref<Object> ThrowNew(const Template& make, int value, const std::string& sprite, Ref<Object> from, Ref<Object> to,
                     int scatterX) {
  const Ref<Object> chip = SpawnChip(make, to, from, value, sprite);
  Throw(chip, scatterX);
  // Follows Throw, which sets the scale to 0.5, so the chip grows from there while it flies.
  Tween::Scale(chip, 0.8f, 0.4f).Eased(Ease::kOut);
  return chip;
}

}  // namespace

// Only 20, 100 and 500 match exactly. 501 to 1000 give ChipType_4, and the rest, such as 50 or
// 2000, ChipType_5.
std::string CardWarScreen::ChipSprite(int value) {
  if (value == 20) return "ChipType_1";
  if (value == 100) return "ChipType_2";
  if (value == 500) return "ChipType_3";
  return value > 500 && value <= 1000 ? "ChipType_4" : "ChipType_5";
}

void CardWarScreen::ChipPlayerToBoardAnimation(Ref<Object> trFrom, Ref<Object> trTo, int value,
                                               const std::string& spriteImageName) {
  // The front is the oldest chip. It may be gone already, since prizes clear the board without
  // emptying the list.
  if (activeChips.size() >= kMostChipsOnBoard) {
    if (activeChips.front()) activeChips.front()->Destroy();
    activeChips.erase(activeChips.begin());
  }
  activeChips.push_back(ThrowNew(prf_Chip, value, spriteImageName, trFrom, trTo, kScatterOnBoard));
  PlaySoundFX(AudibleScript::BetOnDeskSound);
}

Routine CardWarScreen::ChipBoartToBoardAnimation(Ref<Object> goCard, float delay, Ref<Object> trFrom,
                                                 Ref<Object> trTo) {
  co_await Seconds(delay);
  // initMatch may have destroyed the chip during the delay.
  if (!goCard) co_return;
  goCard->SetParent(trTo);
  goCard->SetWorldPosition(trFrom->WorldPosition());
  Throw(goCard, kScatterOnBoard);
}

Routine CardWarScreen::ChipBoardToPlayerAnimation(float delay, Ref<Object> trFrom, Ref<Object> trTo, int value,
                                                  std::string spriteImageName, bool isDestroy) {
  co_await Seconds(delay);
  const Ref<Object> chip = ThrowNew(prf_Chip, value, spriteImageName, trFrom, trTo, kScatter);
  // The fade runs from 0.6 to 0.8 seconds, and ends just as the chip is destroyed.
  Tween::Alpha(chip, 0.4f, 0.2f).Delayed(0.6f);
  if (isDestroy) chip->DestroyAfter(0.8f);
}

}  // namespace skarnel::war
