/*
 * Builds the objects of the Clash board and hands them to the ClashBaseScript that later animates
 * them. MakeBoard is the entry: it makes the view and both seats, then fills one playing area with
 * the slots, the hand, the pot and the scoring. The seats have to come before the hand, because
 * MakeHand passes the player's seat on to each card. Most positions in the playing area come from
 * a grid of rounds and rows, which CellAt turns into coordinates with y growing upwards.
 */
#include "warclash/clash/board/board_layout.h"

#include <fmt/format.h>

#include "warclash/clash/clash_support.h"
#include "widgets/chips_script.h"
#include "widgets/layout.h"

namespace skarnel::clash {
namespace {

using Board = ClashBaseScript;

// Scales both sides by the same factor, so a board card is CARD_HEIGHT tall and keeps the
// proportions of CardScript::kSize.
constexpr Vec2 kCardSize = CardScript::kSize * (CARD_HEIGHT / CardScript::kSize.y);
// A card's place with its share of the gaps. Five rows of these make the board.
constexpr Vec2 kCell{Board::kColumnPitch, 134};
// 5 * 134 + 4 = 674, so a bracket reaches 2 beyond the outer rows at the top and at the bottom.
constexpr float kBoardHeight = 5 * kCell.y + 4;
// Mirrors the top points about the centre line: 2 * 64 - 436 = -308, which is as far below 64 as
// 436 is above it.
constexpr float kBottomPointsHeight = 2 * Board::kCentreHeight - Board::kTopPointsHeight;
constexpr float kHandHeight = -372;
constexpr float kHandPitch = 104;

constexpr int kBracketDepth = -1;
constexpr int kMarkerDepth = 30;
constexpr int kPrizeDepth = 1000;

// Row 0 is the centre, and the local player's rows are below it.
Vec2 CellAt(int round, int row) {
  // With the centre at 64, row 2 lies at 64 + 2 * 134 = 332 and row -2 at -204.
  return {Board::ColumnX(round), Board::kCentreHeight + static_cast<float>(row) * kCell.y};
}

Ref<CardScript> MakeBoardCard(Ref<Object> parent, std::string name) {
  const Ref<CardScript> card = MakeCard(parent, std::move(name));
  card->spr_Base->SetSize(kCardSize);
  return card;
}

Ref<Object> MakePlace(Ref<Object> area, std::string name, Vec2 at) {
  return MakeSprite(area, std::move(name), "card_slot", at, kCardSize);
}

// Its whole cell, and along the board's edges a little more, for a card that is let go short of its slot.
Ref<TouchArea> MakeDropArea(Ref<Object> place, int round, int row) {
  constexpr float kGrace = 28;
  // A cell is as large as the grid's pitch, so neighbouring areas meet without overlapping. The
  // grace is added only on sides where no other drop area adjoins, which keeps it that way.
  Rect reach = Rect::Centred(Vec2(0), kCell);
  if (round == 0) reach.min.x -= kGrace;
  if (round == cards::kClashRounds - 1) reach.max.x += kGrace;
  if (row == 0) reach.max.y += kGrace;
  if (row == 1) reach.min.y -= kGrace;
  const Ref<TouchArea> area = place->Add<TouchArea>();
  area->SetRect(reach);
  area->ReportOverlaps();
  return area;
}

Ref<TweenRotation> MakeTimerSpark(Ref<Object> ring) {
  const Ref<Object> spark = MakeSprite(ring, "Spark", "clash_timer_spark");
  const Ref<TweenRotation> turn = spark->Add<TweenRotation>();
  // The spark goes round the ring once in kTurnSeconds.
  turn->to = -360;
  turn->duration = protocol::ClashCommands::kTurnSeconds;
  return turn;
}

// Its origin is the middle of the face.
Ref<ClashPlayerScript> MakeSeat(Ref<Object> edge, std::string name, float height) {
  const Ref<Object> root = MakeGroup(edge, std::move(name), {-132, height});
  const Ref<ClashPlayerScript> seat = root->Add<ClashPlayerScript>();
  // Starts at the middle of the face, 168 - 336 / 2 = 0, and runs 336 to the right.
  MakeSprite(root, "Plate", "pill", {168, 0}, {336, 80}, theme::kPill.WithAlpha(0.45f));
  seat->PlayerIcon = MakeSprite(root, "PlayerIcon", "UserIcon_-1", Vec2(0), Vec2(90));
  seat->Timerbg = MakeTurnRing(root, 111);
  seat->m_TimerTweenRotation = MakeTimerSpark(seat->Timerbg);

  const auto left = [](const TextStyle& style) { return theme::Aligned(Align::kLeft, style); };
  // Labels are placed by their middles. Name and score share a left edge, as 192 - 248 / 2 and 128
  // - 120 / 2 are both 68.
  seat->lbl_PlayerName = MakeLabel(root, "lbl_PlayerName", "", left(theme::Body(27)), {192, 17}, {248, 36});
  seat->lbl_Score = MakeLabel(root, "lbl_Score", "", left(theme::Heavy(22, theme::kGold)), {128, -17}, {120, 30});
  MakeSprite(root, "ChipIcon", "icon_chip", {205, -17}, Vec2(24));
  seat->lbl_PlayerPot = MakeLabel(root, "lbl_PlayerPot", "", left(theme::Body(22)), {272, -17}, {98, 30});
  // Beside the way that the chips take to the face.
  seat->lbl_Prize =
      MakeLabel(MakeGroup(root, "Prize", {190, 10}), "lbl_Prize", "", theme::Title(56), Vec2(0), {260, 72});
  // Far above the chips, whose base depth is set to 100 when they are laid.
  seat->lbl_Prize->SetDepth(kPrizeDepth);
  return seat;
}

void MakePlaces(Ref<Object> area, Board& board) {
  // Lies at depth -2, behind the brackets at -1.
  MakeSprite(area, "CentreBand", "rounded", CellAt(1, 0), {3 * kCell.x + 44, kCell.y + 2}, Color::Hex(0xFFFFFF, 0.12f))
      ->SetDepth(kBracketDepth - 1);
  for (int round = 0; round < cards::kClashRounds; ++round) {
    board.CenterCards[round] = MakeBoardCard(MakeGroup(area, fmt::format("C_{}", round), CellAt(round, 0)), "Card");
  }
  for (int number = 0; number < cards::kClashSlots; ++number) {
    // Slots are numbered row by row. With three rounds, slot 4 is in round 1 and row 1.
    const int round = number % cards::kClashRounds;
    const int row = number / cards::kClashRounds;
    // Both sides count their rows downwards. Row 0 is therefore the outer row of the top side, at
    // 2, but the inner row of the bottom side, at -1.
    board.TopCards[number] =
        MakeBoardCard(MakePlace(area, fmt::format("T_{}", number), CellAt(round, 2 - row)), "Card");

    const Ref<Object> place = MakePlace(area, fmt::format("B_{}", number), CellAt(round, -1 - row));
    const Ref<DropSlot> slot = board.BottomCards[number] = place->Add<DropSlot>();
    // The slot carries its own index in BottomCards.
    slot->number = number;
    slot->area = MakeDropArea(place, round, row);
    slot->card = MakeBoardCard(place, "Card");
  }
}

void MakeHand(Ref<Object> area, Board& board) {
  board.m_PlayerCardsContainer = MakeGroup(area, "Hand", {0, kHandHeight});
  for (int i = 0; i < cards::kClashOffer; ++i) {
    // Centres the hand on x = 0. An offer of four would lie at -156, -52, 52 and 156.
    const float x = (static_cast<float>(i) - (cards::kClashOffer - 1) / 2.0f) * kHandPitch;
    // Each card hangs in a group of its own that marks its resting place, so getPlayerCards can
    // bring it home with a move to Vec2(0).
    const Ref<Object> rest = MakeGroup(board.m_PlayerCardsContainer, "Rest", {x, 0});
    const Ref<Object> card = MakeBoardCard(rest, fmt::format("PlayerCard_{}", i));
    card->Add<TouchArea>();
    const Ref<PlayerCardScript> script = board.PlayerCards[i] = card->Add<PlayerCardScript>();
    script->clashPlayerScript = board.CPS_Player;
    script->ReSetCard();
    // Stays hidden until getPlayerCards deals it.
    card->SetActive(false);
  }
}

void MakeBoot(Ref<Object> area, Board& board) {
  // The chips land 12 to 25 below their point, so raising that point by 19 centres the heap on
  // this spot.
  const Vec2 middle{-272, Board::kCentreHeight};
  MakeSprite(area, "BootSpot", "circle", middle, Vec2(132), theme::kPill.WithAlpha(0.25f));
  // The chips scatter below their point.
  board.m_OnBootChipPoint = MakeGroup(area, "BootChips", middle + Vec2(0, 19));
  board.lbl_TotalBet =
      MakeLabel(area, "lbl_TotalBet", "", theme::Heavy(30, theme::kGold), middle - Vec2(0, 90), {150, 40});
  // The template is a function that builds a fresh chip under the given parent.
  board.prf_Chip = [](Ref<Object> parent) -> Ref<Object> { return MakeChip(parent, 96); };
}

Ref<ResultBracket> MakeBracket(Ref<Object> area, std::string name, std::string sprite, float x, float width) {
  const Ref<Sprite> frame = MakeSprite(area, std::move(name), std::move(sprite));
  frame->SetDepth(kBracketDepth);
  const Ref<ResultBracket> bracket = frame->Owner()->Add<ResultBracket>();
  // Centred on the centre row, a height of 674 reaches from -273 to 401 and so ends short of the
  // points at -308 and 436.
  bracket->fullLine = Rect::Centred({x, Board::kCentreHeight}, {width, kBoardHeight});
  bracket->SetAnchors(0, 1);
  return bracket;
}

Ref<ResultBracket> MakeWinBracket(Ref<Object> area, std::string name, float x, float width) {
  const Ref<ResultBracket> bracket = MakeBracket(area, std::move(name), "clash_bracket_win", x, width);
  const Ref<Sprite> marker = MakeSprite(bracket, "fx_ClashWinAnim", "clash_marker");
  marker->SetDepth(kMarkerDepth);
  bracket->fx_ClashWinAnim = marker;
  return bracket;
}

Ref<Object> MakeBonusTag(Ref<Object> parent, std::string name, std::string text, Vec2 at, float width) {
  const Ref<Object> tag = MakeSprite(parent, std::move(name), "clash_bonus", at, {width, 56});
  MakeLabel(tag, "Label", std::move(text), theme::Heavy(32, theme::kOnGold), Vec2(0), {width - 20, 44});
  return tag;
}

void MakeScoring(Ref<Object> area, Board& board) {
  // Points and bonus tags hang in a panel of their own, while the brackets lie directly in the
  // area.
  const Ref<Object> above = MakePanel(area, "Points", 1);
  const TextStyle roundStyle = theme::Wrapped(theme::Heavy(22, Color()));
  const Vec2 roundBox{kCell.x - 4, 60};
  for (int round = 0; round < cards::kClashRounds; ++round) {
    const float x = Board::ColumnX(round);
    const auto named = [round](const char* name) { return fmt::format("{}_{}", name, round); };
    // The plain and the winning bracket get the same position and width, so they cover the same
    // rectangle.
    board.ResultBracketFull[round] = MakeBracket(area, named("ResultBracketFull"), "clash_bracket", x, kCell.x);
    board.ResultBracketWin[round] = MakeWinBracket(area, named("ResultBracketWin"), x, kCell.x);
    board.lbl_TopPoints[round] =
        MakeLabel(above, named("lbl_TopPoints"), "", roundStyle, {x, Board::kTopPointsHeight}, roundBox);
    board.lbl_BottomPoints[round] =
        MakeLabel(above, named("lbl_BottomPoints"), "", roundStyle, {x, kBottomPointsHeight}, roundBox);
    board.lbl_WinColumns[round] =
        MakeBonusTag(above, named("lbl_WinColumns"), fmt::format("+{}", cards::kClashRoundBonus), CellAt(round, 0), 72);
  }
  // Spans three columns, 3 * 111.2225 + 8 = 341.6675, around the middle one at x = 0.
  const float width = 3 * kCell.x + 8;
  const TextStyle matchStyle = theme::Title(44, Color());
  board.Finale_ResultBracketFull = MakeBracket(area, "Finale_ResultBracketFull", "clash_bracket", 0, width);
  board.Finale_ResultBracketWin = MakeWinBracket(area, "Finale_ResultBracketWin", 0, width);
  board.Finale_lbl_TopPoints =
      MakeLabel(above, "Finale_lbl_TopPoints", "", matchStyle, {0, Board::kTopPointsHeight}, {width, 60});
  board.Finale_lbl_BottomPoints =
      MakeLabel(above, "Finale_lbl_BottomPoints", "", matchStyle, {0, kBottomPointsHeight}, {width, 60});
  board.lbl_PerfectWin =
      MakeBonusTag(above, "lbl_PerfectWin", fmt::format("PERFECT +{}", cards::kClashPerfectBonus), CellAt(1, 0), 250);
}

}  // namespace

void MakeBoard(Ref<Object> root, Ref<ClashWarScreen> screen) {
  const Ref<Object> view = MakeGroup(root, "Board");
  screen->baseView = view->Add<Board>();
  Board& board = *screen->baseView;

  screen->_Opponent = MakeTopAnchor(view, "TopEdge");
  screen->_Player = MakeBottomAnchor(view, "BottomEdge");
  // Container and script belong to the same object, so switching the container acts on the whole
  // seat.
  board.m_OpponentContainer = board.CPS_Opponent = MakeSeat(screen->_Opponent, "OpponentSeat", -104);
  board.m_PlayerContainer = board.CPS_Player = MakeSeat(screen->_Player, "PlayerSeat", 96);
  board.CPS_Player->isYou = true;

  const Ref<Object> area = board.m_CenterPlayableArea = MakeGroup(view, "PlayableArea", {0, -24});
  MakePlaces(area, board);
  MakeHand(area, board);
  MakeBoot(area, board);
  MakeScoring(area, board);
}

}  // namespace skarnel::clash
