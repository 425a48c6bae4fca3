/*
 * Builds the five seats around the table and fills in the references that the seat entities work
 * with. Each public function lays out a SeatPlan, lets MakeSeat create the parts that both kinds
 * of seat have, then adds its own cards and turn effects. The order matters: the player group must
 * exist before the portrait and captions, and the turn ring, made with the portrait, before the
 * spark or glow that hangs on it. Seats are numbered as displayed, with 0 for the local player at
 * the bottom.
 */
#include "tablegame/layout/seat_layout.h"

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/ui/particle_emitter.h"
#include "engine/ui/touch_area.h"
#include "engine/ui/tween.h"
#include "tablegame/hud/timer_glow_script.h"
#include "tablegame/layout/pieces_layout.h"
#include "widgets/layout.h"

namespace skarnel::tablegame {
namespace {

// Seat 1 is lower right, so that the turn, which moves to the previous seat, goes round clockwise.
constexpr std::array<Vec2, kSeats> kSeatPlaces = {{{0, -414}, {284, -82}, {284, 266}, {-284, 266}, {-284, -82}}};

// Above the avatar and the cards, below the chips.
constexpr int kBadgeDepth = 12;

// Where a seat's parts lie, seen from the middle of its avatar.
struct SeatPlan {
  float avatar;
  Vec2 plate;
  Vec2 statusTop;
  Vec2 handRank;
  Vec2 dealerMark;
  Vec2 gift;
  // How far the bubble and the winnings keep off the edge of the screen.
  float inset;
};

Ref<Sprite> MakeBadge(Ref<Object> parent, std::string name, std::string sprite, Vec2 at, Vec2 size = Vec2(0)) {
  const Ref<Sprite> badge = MakeSprite(parent, std::move(name), std::move(sprite), at, size);
  badge->SetDepth(kBadgeDepth);
  return badge;
}

// Hangs on the seat's own object and not on its player group, so hiding that group leaves the
// vacancy as it is. MakeSeat calls this before the group exists.
void AddVacancy(SeatEntity& seat, const SeatPlan& plan) {
  const Ref<Object> place = MakeSprite(seat.Owner(), "EmptySeat", "empty_seat", Vec2(0), Vec2(plan.avatar - 4));
  seat.lbl_SitHere = MakeLabel(place, "lbl_SitHere", "Open seat", theme::Body(22, theme::kMuted), {0, -68}, {130, 30});
  // A tap here has no effect, so it is not offered.
  seat.SitHereButton = MakeGroup(place, "SitHereButton")->Add<TouchArea>(Vec2(plan.avatar));
  seat.SitHereButton->SetActive(false);
}

void AddPortrait(SeatEntity& seat, const SeatPlan& plan) {
  const Ref<Object> group = seat.player;
  // The avatar has a parent of its own to come back to after a side show.
  seat.PlayerIcon = MakeSprite(MakeGroup(group, "Portrait"), "PlayerIcon", "UserIcon_-1", Vec2(0), Vec2(plan.avatar));
  seat.m_BG = MakeSprite(group, "Plate", "seat_plate", plan.plate, {140, 62});
  seat.playerNameLabel = MakeLabel(seat.m_BG, "playerNameLabel", "", theme::Body(22), {0, 13}, {128, 28});
  seat.lbl_PlayerChips = MakeLabel(seat.m_BG, "lbl_PlayerChips", "", theme::Heavy(23), {0, -13}, {128, 28});

  // The rings are sized from the avatar so that they surround it: 116 gives 132 for the turn ring
  // and 138 for the side show ring, 104 gives 120 and 126.
  seat.turnRing = MakeTurnRing(group, plan.avatar + 16);
  seat.CircularAnimation = MakeSprite(group, "CircularAnimation", "side_show_ring", Vec2(0), Vec2(plan.avatar + 22));
  Spin(seat.CircularAnimation, 2.5f);
  seat.dealerIcon = MakeBadge(group, "dealerIcon", "badge_dealer", plan.dealerMark, Vec2(36));
  seat.giftIcon = MakeTappable(MakeBadge(group, "giftIcon", "gift_badge", plan.gift, Vec2(40)));
  seat.crown = MakeBadge(group, "crown", "winner_crown", {0, plan.avatar / 2 + 16});
}

void AddCaptions(SeatEntity& seat, const SeatPlan& plan) {
  const Ref<Object> group = seat.player;
  seat.m_PlayerStatusBg = MakeSprite(group, "PlayerStatusBg", "rounded_small", plan.statusTop);
  // The pivot is on the top edge, so a status that wraps onto more lines grows downwards from
  // `statusTop`.
  seat.m_PlayerStatusBg->SetPivot({0.5f, 1});
  seat.lbl_PlayerCardStatus =
      MakeHuggedLabel(seat.m_PlayerStatusBg, "lbl_PlayerCardStatus", theme::Heavy(20), {88, 38}, {104, 94}, {8, 8});

  seat.m_HandRankBG = MakePanel(group, "HandRank", kShownCardsOrder, plan.handRank);
  seat.m_HandRankBG->Add<Sprite>("seat_plate", Vec2(166, 40));
  seat.lbl_HandRank =
      MakeLabel(seat.m_HandRankBG, "lbl_HandRank", "", theme::Heavy(22, theme::kGold), Vec2(0), {152, 30});

  // The tail is shifted back towards the avatar by 0.7 of the inset. With an inset of 48 it lies
  // 48 - 33.6 = 14.4 from the avatar's middle; with 0 it is centred under the bubble.
  const Bubble bubble =
      MakeBubble(group, "ChatMsg", "lbl_ChatMsg", {plan.inset, plan.avatar / 2 + 16}, -plan.inset * 0.7f);
  seat.m_ChatMsg = bubble.root;
  seat.lbl_ChatMsg = bubble.text;

  const Ref<Object> winnings = MakePanel(group, "Winnings", kEffectsOrder, {plan.inset / 3, 28});
  seat.lbl_PlayWinnerAmountAnim =
      MakeLabel(winnings, "lbl_PlayWinnerAmountAnim", "", theme::Heavy(32, theme::kOnGold), Vec2(0), {150, 44});
  seat.lbl_PlayWinnerAmountAnim->SetActive(false);
  // The backing is the label's child, so it shows and hides with the amount, and its negative
  // depth puts it behind the text.
  MakeSprite(seat.lbl_PlayWinnerAmountAnim, "Backing", "pill", Vec2(0), {170, 50}, theme::kGold)->SetDepth(-1);
}

// Returns the concrete seat type so that the caller can add its own parts, while the helpers work
// on the SeatEntity base. A display seat outside the table makes at() throw std::out_of_range.
template <class Seat>
Ref<Seat> MakeSeat(Ref<Object> parent, int displaySeat, const SeatPlan& plan, const TableCentre& centre) {
  const Ref<Object> object = MakeGroup(parent, "player" + std::to_string(displaySeat), kSeatPlaces.at(displaySeat));
  const Ref<Seat> seat = object->Add<Seat>();
  seat->m_AudioSource = object->Add<AudioSource>();
  seat->dealer = centre.dealer;
  seat->m_OnTableChipPoint = centre.chipPoint;
  seat->m_CardPackPoint = centre.packPoint;
  seat->prf_Chip = ChipTemplate;
  seat->prf_Card = CardTemplate;
  seat->prf_Emoji = TokenTemplate("Emoji");
  seat->prf_Gift = TokenTemplate("Gift");

  AddVacancy(*seat, plan);
  seat->player = MakeGroup(object, "player");
  AddPortrait(*seat, plan);
  AddCaptions(*seat, plan);
  return seat;
}

// Lays the cards in a row centred on the parent: offsets of -spacing, 0 and +spacing. The `i - 1`
// relies on a hand of three. Depths are 2, 4 and 6, so each card overlaps the one to its left and
// all stay below kBadgeDepth.
SeatEntity::CardViews MakeFan(Ref<Object> parent, const std::string& name, float spacing) {
  SeatEntity::CardViews views;
  for (int i = 0; i < kHandSize; ++i) {
    views[i] = MakeCard(parent, name, {static_cast<float>(i - 1) * spacing, 0});
    views[i]->UpdateDepth(2 + 2 * i);
  }
  return views;
}

// Needs the CardDeck, whose child the prompt becomes, so it moves, scales and hides with the
// cards.
void AddSeePrompt(PlayerEntity& seat) {
  const Ref<Sprite> prompt = MakeBadge(seat.CardDeck, "seeActionBg", "button_green", {0, -8}, {140, 62});
  MakeBadge(prompt, "Eye", "seen_eye", {-36, 2}, Vec2(38));
  MakeLabel(prompt, "Label", "SEE", theme::Heavy(28), {20, 2}, {70, 40})->SetDepth(kBadgeDepth);
  seat.seeActionBg = prompt;
}

// The spark sits `radius` above the middle of the arm, so turning the arm carries it round the
// ring. One full turn takes fMaxTimerToChaal, the time allowed for a move. The seat keeps a
// pointer to the tween.
void AddTimerSpark(PlayerEntity& seat, float radius) {
  const Ref<Object> arm = MakeGroup(seat.turnRing, "SparkArm");
  MakeSprite(arm, "Spark", "spark", {0, radius}, Vec2(34));
  seat.m_TimerTweenRotation = &Tween::Rotation(arm, -360, SeatEntity::fMaxTimerToChaal);
}

// The path is the ring's child, so that the glow finds the one of the seat whose turn it is. It has as many laps as
// keep the glow level with the ring's head.
void AddTimerGlow(PlayerOpponentEntity& seat, float radius) {
  constexpr int kStepsPerLap = 36;
  // The cast drops any fraction, so the path has whole laps only. A ratio of 2, for example, would
  // give 72 steps and 73 points.
  constexpr int kSteps = kStepsPerLap * static_cast<int>(TimerGlowScript::fMaxTime / SeatEntity::fMaxTimerToChaal);
  std::vector<Vec2> points;
  for (int step = 0; step <= kSteps; ++step) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(step) / kStepsPerLap;
    // Sine for x and cosine for y start the path at the top and lead it clockwise: step 0 is {0,
    // radius}, step 9 is {radius, 0}. The last step closes the lap at the top again.
    points.push_back({radius * std::sin(angle), radius * std::cos(angle)});
  }
  MakeGroup(seat.turnRing, "SparcalPath")->Add<TweenRoute>(std::move(points));
  // The radius is captured by value because the template runs after this function has returned.
  // The glow starts at the path's first point.
  seat.prf_TimerGlow = [radius](Ref<Object> ring) -> Ref<Object> {
    return MakeSprite(ring, "TimerGlow", "spark", {0, radius}, Vec2(30))->Owner()->Add<TimerGlowScript>();
  };
}

// The effect hangs on the table's parent object and not on the seat, so `at` is measured from
// there. Confetti and banner are children of one inactive panel, and neither shows until that is
// activated.
void AddWinEffect(PlayerEntity& seat, Ref<Object> parent, Vec2 at) {
  const Ref<Object> effect = MakePanel(parent, "WinnerParticalEffect", kEffectsOrder, at);
  effect->SetActive(false);
  MakeGroup(effect, "Confetti")
      ->Add<ParticleEmitter>(ParticleEmitter::Settings{.sprite = "spark",
                                                       .burst = 70,
                                                       .lifetime = 1.8f,
                                                       .size = 34,
                                                       .speed = 560,
                                                       .spread = 170,
                                                       .gravity = 520,
                                                       .colors = {theme::kGold, theme::kIvory, theme::kGreen}},
                             Vec2(200, 40));
  const Ref<Object> banner = MakeSprite(effect, "lbl_YouWin", "seat_plate", Vec2(0), {206, 70});
  MakeLabel(banner, "Label", "You Win!", theme::Title(42), {0, 2}, {186, 60});
  seat.m_WinnerParticalEffect = effect;
  seat.lbl_YouWin = banner;
}

}  // namespace

Ref<PlayerEntity> MakeOwnSeat(Ref<Object> parent, const TableCentre& centre) {
  const SeatPlan plan{.avatar = 116,
                      .plate = {142, -12},
                      .statusTop = {-126, 22},
                      .handRank = {0, 262},
                      .dealerMark = {50, 44},
                      .gift = {-50, 44},
                      .inset = 0};
  const Ref<PlayerEntity> seat = MakeSeat<PlayerEntity>(parent, 0, plan, centre);
  seat->turnRing->vibrates = true;
  // The ring outlives this function, so the callback holds its own copy of the seat's reference.
  seat->turnRing->onTimeOut = [seat] { seat->stopTimer(); };
  AddTimerSpark(*seat, plan.avatar / 2 + 4);

  seat->CardDeck = MakeGroup(seat->player, "CardDeck", {0, 162});
  seat->CardDeck->SetScale(0.94f);
  // Three cards whose centres are one spacing apart cover one card's width plus two spacings, so
  // the whole row takes the tap.
  seat->CardDeck->Add<TouchArea>(CardScript::kSize + Vec2(2 * PlayerEntity::kCardSpacing, 0));
  seat->CardsArray = MakeFan(seat->CardDeck, "Card", PlayerEntity::kCardSpacing);
  AddSeePrompt(*seat);
  AddWinEffect(*seat, parent, {0, 190});
  return seat;
}

Ref<PlayerOpponentEntity> MakeOpponentSeat(Ref<Object> parent, int displaySeat, const TableCentre& centre) {
  // Offsets along x are multiplied by this, so one plan serves both sides of the table. Seats 1
  // and 2 on the right get -1, seats 3 and 4 on the left get 1. The status of seat 1 thus lies at
  // 284 - 125 = 159, that of seat 4 at -284 + 125 = -159.
  const float inwards = kSeatPlaces.at(displaySeat).x > 0 ? -1 : 1;
  const SeatPlan plan{.avatar = 104,
                      .plate = {0, -82},
                      .statusTop = {inwards * 125, -34},
                      .handRank = {inwards * 132, 116},
                      .dealerMark = {inwards * 42, 42},
                      .gift = {inwards * -46, -32},
                      .inset = inwards * 48};
  const Ref<PlayerOpponentEntity> seat = MakeSeat<PlayerOpponentEntity>(parent, displaySeat, plan, centre);
  AddTimerGlow(*seat, plan.avatar / 2 + 4);

  seat->CardDeck = MakeGroup(seat->player, "CardDeck", {inwards * 128, 18});
  seat->CardDeck->SetScale(0.52f);
  seat->CardsArray = MakeFan(seat->CardDeck, "Card", 36);
  // Tilts the outer cards, indices 0 and 2, by 12 and -12 degrees and lowers them by 6, which
  // makes the row a fan. The middle card stays upright.
  for (const int side : {-1, 1}) {
    const Ref<Object> card = seat->CardsArray.at(1 + side);
    card->SetRotation(static_cast<float>(-12 * side));
    card->SetPosition(card->Position() - Vec2(0, 6));
  }
  seat->m_SeenBg = MakeBadge(seat->player, "SeenBg", "seen_eye", {inwards * 168, 50}, Vec2(36));

  // A second set of cards, apart from the small deck: larger, at a scale of 0.82 against 0.52, and
  // on a panel above the table so that neighbouring pieces do not cover it.
  seat->CardSeeBG = MakePanel(seat->player, "CardSeeBG", kShownCardsOrder, {inwards * 138, 33});
  seat->CardSeeBG->SetScale(0.82f);
  seat->SeeCardsArray = MakeFan(seat->CardSeeBG, "ShownCard", PlayerOpponentEntity::kCardSpacing);
  return seat;
}

}  // namespace skarnel::tablegame
