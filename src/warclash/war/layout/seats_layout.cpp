#include <tuple>
#include <utility>

#include "warclash/war/layout/parts_layout.h"

namespace skarnel::war {
namespace {

constexpr float kBarHeight = 90;  // Of its middle, over the bottom edge.
constexpr float kChipButtonSize = 108;
// The prize tag rises from here, by a fixed height, onto the winner's face. From higher up it would cover the name of
// the seat above in a column.
constexpr float kPrizeStartBelowFace = 47;

struct SeatShape {
  Vec2 avatar, plate, plateSize;
  float textSize;
};
// The others sit four to a column, so their plates overlap their faces.
constexpr SeatShape kOtherSeat{{0, 11}, {0, -32}, {120, 47}, 20};
constexpr SeatShape kOwnSeat{{0, 0}, {136, 0}, {160, 76}, 26};

Ref<SlotScript> MakeSeat(Ref<Object> parent, int number, const SeatShape& shape, Vec2 at) {
  const Ref<Object> seat = MakeGroup(parent, "slot_" + std::to_string(number), at);
  const Ref<SlotScript> slot = seat->Add<SlotScript>();
  slot->m_avata = MakeSprite(seat, "Avatar", "UserIcon_0", shape.avatar);
  slot->PlayerBg = MakeSprite(seat, "PlayerBg", "playerProfileBg_none", shape.plate, shape.plateSize);

  const Vec2 line(shape.plateSize.x - 12, shape.textSize + 8);
  const Vec2 half(0, shape.plateSize.y * 0.21f);
  slot->lbl_PlayerName = MakeLabel(seat, "lbl_PlayerName", "", theme::Body(shape.textSize), shape.plate + half, line);
  slot->potValue =
      MakeLabel(seat, "potValue", "", theme::Heavy(shape.textSize, theme::kGold), shape.plate - half, line);

  const Ref<Object> rise = MakeGroup(seat, "PrizeRise", shape.avatar - Vec2(0, kPrizeStartBelowFace));
  slot->lbl_Prize = MakeTag(rise, "lbl_Prize", theme::Heavy(24, theme::kOnGold), Vec2(0), {100, 34}, kAboveChipsDepth);
  slot->lbl_Prize->Owner()->GetInChildren<Sprite>()->SetColor(theme::kGold);
  return slot;
}

// Sinks like a Button, but leaves its dimming to the controller.
class ChipButton final : public TouchArea {
 public:
  using TouchArea::TouchArea;

 private:
  void Update() override { Owner()->SetScale(IsPressed() ? 0.92f : 1); }
};

// Gives the button and its glow.
std::pair<Ref<Object>, Ref<Object>> MakeChipButton(Ref<Object> bar, int value, const char* sprite, float x) {
  const Ref<Object> button = MakeGroup(bar, "bet" + std::to_string(value), {x, 0});
  button->Add<ChipButton>(Vec2(kChipButtonSize + 10));
  const Ref<Object> glow = MakeSprite(button, "SelectedGlow", "war_chip_glow");
  glow->SetActive(false);
  MakeSprite(button, "Face", sprite, Vec2(0), Vec2(kChipButtonSize));
  MakeLabel(button, "Label", std::to_string(value), theme::Heavy(32), Vec2(0), {70, 50});
  return {button, glow};
}

}  // namespace

void MakeSeats(Ref<Object> root, WarBaseScript& board, CardWarScreen& screen) {
  board.PlayerPos = MakeGroup(root, "PlayerPos");
  for (int i = 0; i < CardWarScreen::kOtherSeats; ++i) {
    screen.otherSlots.at(i) = MakeSeat(board.PlayerPos, i + 1, kOtherSeat, Vec2(0));
  }

  board._Player = MakeBottomAnchor(board.PlayerPos, "Player", {0, kBarHeight});
  // It reaches below the edge, for the screens on which the bar is lifted.
  const Ref<Object> shelf = MakeSprite(board._Player, "Bar", "white", {0, -50}, {720, 260}, theme::kPill);
  shelf->Add<Stretch>(Stretch::Axes::kWidth);
  screen.slot_0 = MakeSeat(board._Player, 0, kOwnSeat, {-294, 0});
  screen.slot_0->isYou = true;
  std::tie(board.bet20, board.bet20SelectedGlow) = MakeChipButton(board._Player, 20, "ChipType_1", 16);
  std::tie(board.bet100, board.bet100SelectedGlow) = MakeChipButton(board._Player, 100, "ChipType_2", 148);
  std::tie(board.bet500, board.bet500SelectedGlow) = MakeChipButton(board._Player, 500, "ChipType_3", 280);
}

}  // namespace skarnel::war
