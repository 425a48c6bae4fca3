/*
 * Builds one player's seat, with its picture, hand, turn ring, badges, name, trick count and bid
 * bubble. MakeSeat picks a plan of sizes and offsets by scene seat, places the seat's root object,
 * and fills in the player script's references as it makes each part. Offsets in a plan are
 * relative to the seat, so moving a seat in PlaceSeat takes its parts along.
 */
#include <fmt/format.h>

#include "skarnel/layout/skarnel_layout.h"
#include "skarnel/seat/sk_player.h"
#include "widgets/layout.h"

namespace skarnel {
namespace {

constexpr int kBadgeDepth = 10;
constexpr int kBubbleDepth = 2000;

struct SeatPlan {
  float avatar;
  Vec2 name;
  Vec2 nameBox;
  Vec2 tricks;
  Vec2 tricksSize;
  // Where the bid bubble grows from.
  Vec2 bubble;
  // 1 when the table lies to the right of the seat.
  float facing;
};

constexpr SeatPlan kOwnSeat{150, {0, -106}, {420, 40}, {152, 0}, {108, 52}, {-92, -34}, -1};
constexpr SeatPlan kLeftSeat{106, {0, -82}, {136, 34}, {0, -122}, {92, 42}, {30, 0}, 1};
constexpr SeatPlan kTopSeat{106, {0, -82}, {300, 34}, {0, -122}, {92, 42}, {38, -20}, 1};
constexpr SeatPlan kRightSeat{106, {0, -82}, {136, 34}, {0, -122}, {92, 42}, {-30, 0}, -1};
// Indexed by scene seat: own, left, top, right. The order must match the places in PlaceSeat, and
// at() throws for a seat outside 0 to 3.
constexpr std::array kPlans = {kOwnSeat, kLeftSeat, kTopSeat, kRightSeat};

// The own seat hangs on the bottom edge and the top seat on the top edge, so these two follow the
// window's height. The side seats keep their distance from the parent's centre.
Ref<Object> PlaceSeat(Ref<Object> parent, int sceneSeat) {
  const std::string name = fmt::format("Seat{}", sceneSeat);
  switch (sceneSeat) {
    case 0: return MakeBottomAnchor(parent, name, {0, 142});
    case 2: return MakeTopAnchor(parent, name, {0, -95});
    default: return MakeGroup(parent, name, {sceneSeat == 1 ? -286 : 286, 96});
  }
}

Ref<SK_CardDeckManager> MakeHand(Ref<Object> seat, const SeatPlan& plan) {
  const Ref<SK_CardDeckManager> hand = MakeGroup(seat, "Hand", {0, 134})->Add<SK_CardDeckManager>();
  hand->m_CardDeck = MakeGroup(hand, "CardDeck");

  const float ring = plan.avatar * 1.14f;
  hand->turnRing = MakeTurnRing(seat, ring);
  const Ref<Object> arm = MakeGroup(seat, "TimerArm");
  // The bead stands off the arm's pivot, so turning the arm carries it round the ring. For the own
  // seat the ring is 150 * 1.14 = 171 wide and the bead about 80 from its centre.
  MakeSprite(arm, "Bead", "circle", {0, ring * 0.468f}, Vec2(ring * 0.1f), theme::kIvory);
  arm->SetActive(false);
  hand->m_TimerTweenRotation = arm->Add<TweenRotation>();
  hand->m_TimerTweenRotation->to = -360;
  return hand;
}

void MakeBidBubble(SK_Player& player, const SeatPlan& plan) {
  const Ref<Sprite> bubble =
      MakeSprite(MakeGroup(player.Owner(), "Bid", plan.bubble), "BidBg", "bubble", Vec2(0), {132, 60});
  // The tail goes on the side away from the table. With the table to the right it is at -72,
  // turned by -90, and its 16 of width overlap the bubble's edge at -66 by 2.
  const Ref<Sprite> tail = MakeSprite(bubble, "Tail", "bubble_tail", {-72 * plan.facing, 0}, {26, 16});
  tail->Owner()->SetRotation(-90 * plan.facing);
  player.m_iBidBg = bubble;
  player.lbl_iBid = MakeLabel(bubble, "lbl_iBid", "", theme::Heavy(28, theme::kInk), Vec2(0), {116, 48});
  bubble->SetDepth(kBubbleDepth);
  tail->SetDepth(kBubbleDepth);
  // One step above the bubble and tail, so that they do not cover the number.
  player.lbl_iBid->SetDepth(kBubbleDepth + 1);
}

}  // namespace

Ref<SK_Player> MakeSeat(Ref<Object> parent, int sceneSeat, Ref<SK_InGameManager> game) {
  const SeatPlan& plan = kPlans.at(sceneSeat);
  const Ref<Object> seat = PlaceSeat(parent, sceneSeat);
  const Ref<SK_Player> player = seat->Add<SK_Player>();
  player->sceneSeat = sceneSeat;
  player->skarnelInGame = game;
  if (player->isMe()) {
    player->m_YourTurnBg = MakeSprite(seat, "YourTurnBg", "glow", Vec2(0), Vec2(330), theme::kGold.WithAlpha(0.7f));
  }
  player->m_PlayeriCon = MakeSprite(seat, "PlayeriCon", "UserIcon_-1", Vec2(0), Vec2(plan.avatar));
  player->cardDeckManagerScript = MakeHand(seat, plan);
  player->cardDeckManagerScript->skarnelPlayer = player;

  const float corner = plan.avatar * 0.39f;
  // The badge sits on the upper corner nearer the table: about 41 to the right on the left seat,
  // 41 to the left on the right one. The own seat is the exception and has it on the right,
  // although its plan faces left.
  const Ref<Sprite> dealer =
      MakeSprite(seat, "iConDealer", "badge_dealer", {corner * (player->isMe() ? 1 : plan.facing), corner}, Vec2(42));
  dealer->SetDepth(kBadgeDepth);
  player->m_iConDealer = dealer;
  player->m_iConStatus = MakeSprite(seat, "iConStatus", "status_dot", {corner, -corner}, Vec2(24));

  const bool isOwn = player->isMe();
  player->lbl_Name = MakeLabel(seat, "lbl_Name", "", theme::Body(isOwn ? 28 : 25), plan.name, plan.nameBox);
  player->lbl_Hand =
      MakePill(seat, "lbl_Hand", "", theme::Heavy(isOwn ? 30 : 25, theme::kGold), plan.tricks, plan.tricksSize);
  MakeBidBubble(*player, plan);
  return player;
}

}  // namespace skarnel
