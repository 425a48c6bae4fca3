/*
 * Builds the board and stores its parts in the fields of WarBaseScript and CardWarScreen, which
 * the rest of the screen works with. MakeBoard first makes the central area, since everything else
 * hangs under it, then the two sides, the row of hand levels, the player's own bets, the banner
 * and the status line. Both sides come from MakeSide and differ in their colour and Heights.
 * Positions are relative to the parent, with y pointing up. Parts such as the ribbons, the banner
 * and the own bets start hidden.
 */
#include "warclash/war/layout/parts_layout.h"

namespace skarnel::war {
namespace {

constexpr Vec2 kBoardCentre{0, 44};
constexpr Vec2 kSideSize{460, 400};
// A side is 400 high, so the upper one reaches from 25 to 425 and the lower one from -25 to -425.
// The strip of 50 between them holds the status line.
constexpr float kSideHeight = 225;
constexpr float kCardPitch = 114;
constexpr Vec2 kSeatCell{124, 112};

// Where things lie in the upper and in the lower side: the cards outside, the chips towards the middle.
struct Heights {
  // side is measured from the middle of the board, the others from the middle of their side. The
  // upper cards thus lie at 225 + 112 = 337 and the coins at 225 - 116 = 109.
  float side, cards, ribbon, pot, coins;
};
constexpr Heights kUpper{kSideHeight, 112, 44, -12, -116};
constexpr Heights kLower{-kSideHeight, -96, -164, 6, 112};

// Carries the parts from MakeSide to MakeRedSide and MakeBlackSide, which store them under the
// board's separate names for each colour.
struct Side {
  Ref<Object> area, betOn, deck, icon, coins, ratio;
  Ref<Sprite> background, ribbon;
  Ref<Label> pot, handName;
  WarBaseScript::Hand hand;
  Ref<Arrangement> left, right;
};

// Starts 2 * 112 = 224 above the middle of the side, half the height of four cells, so that a full
// column of four seats is centred on it.
Ref<Arrangement> MakeColumn(Ref<Object> side, std::string name, float x) {
  return MakeGroup(side, std::move(name), {x, 2 * kSeatCell.y})->Add<Grid>(1, kSeatCell);
}

// The colour is the protocol's own value for the side and also ends the names of its sprites, so a
// change to that value needs sprites renamed to match.
Side MakeSide(Ref<Object> parent, std::string name, const std::string& colour, const Heights& heights) {
  Side side;
  side.area = MakeGroup(parent, std::move(name), {0, heights.side});
  side.betOn = MakeSprite(side.area, "Felt", "war_felt_" + colour, Vec2(0), kSideSize);
  side.betOn->Add<TouchArea>();
  side.background = MakeSprite(side.area, "Bg", "war_light_" + colour);
  // A negative height marks the lower side, whose light is turned upside down to face the other
  // way.
  side.background->SetMirrored(false, heights.side < 0);

  side.icon = MakeSprite(side.area, "PlayerIcon", "war_badge_" + colour, {-180, heights.coins});
  side.ratio = MakeLabel(side.area, "RewardRatio", "×2", theme::Title(40, theme::kGold.WithAlpha(0.75f)),
                         {180, heights.coins}, {80, 56});
  side.coins = MakeGroup(side.area, "CoinArea", {0, heights.coins});
  side.pot = MakeTag(side.area, "lbl_Pot", theme::Body(26, theme::kGold), {0, heights.pot}, {230, 42});

  side.deck = MakeGroup(side.area, "CardDeck", {0, heights.cards});
  for (int i = 0; i < std::ssize(side.hand); ++i) {
    // Indexes 0, 1 and 2 give -114, 0 and 114, which centres the middle card on the deck.
    const Vec2 at(static_cast<float>(i - 1) * kCardPitch, 0);
    MakeSprite(side.deck, "Place", "card_slot", at, Vec2(0), Color().WithAlpha(0.5f));
    side.hand.at(i) = MakeCard(side.deck, "Card" + std::to_string(i), at);
    side.hand.at(i)->UpdateDepth(kCardDepth);
  }

  side.ribbon = MakeSprite(side.area, "HandRankBg", "looser ranking ribbon", {0, heights.ribbon}, {284, 60});
  // The label below gets the same depth, so that chips cover neither the ribbon nor the name on
  // it.
  side.ribbon->SetDepth(kAboveChipsDepth);
  side.ribbon->SetActive(false);
  side.handName = MakeLabel(side.ribbon, "lbl_HandRank", "", theme::Title(28, theme::kIvory), {0, 5}, {216, 40});
  side.handName->SetDepth(kAboveChipsDepth);

  // Just clear of the felt: a seat cell is 124 wide, so its inner edge lies at 295 - 62 = 233, and
  // the felt ends at 230.
  side.left = MakeColumn(side.area, "LeftTable", -295);
  side.right = MakeColumn(side.area, "RightTable", 295);
  return side;
}

void MakeRedSide(WarBaseScript& board, CardWarScreen& screen) {
  const Side side = MakeSide(board.CenterPlayableArea, "RedPlayer", protocol::WarProp::kRed, kUpper);
  board.RedPlayer = side.area;
  board.betOnReds = side.betOn;
  board.m_RedBg = side.background;
  board.m_RedCardDeck = side.deck;
  board.redCrads = side.hand;
  board.m_RedPlayerIcon = side.icon;
  // Both fields refer to the same label.
  board.m_lbl_RedPot = board.lbl_redPot = side.pot;
  board.m_RedCoinArea = side.coins;
  board.m_lbl_RedRewardRatio = side.ratio;
  board.m_RedHandRankBg = side.ribbon;
  board.lbl_RedHandRank = side.handName;
  // The columns go to the screen and not to the board, because SitePlayerDependeOnColor moves the
  // seats into them.
  screen.RedLeftTable = side.left;
  screen.RedRightTable = side.right;
}

void MakeBlackSide(WarBaseScript& board, CardWarScreen& screen) {
  const Side side = MakeSide(board.CenterPlayableArea, "BlackPlayer", protocol::WarProp::kBlack, kLower);
  board.BlackPlayer = side.area;
  board.betOnBlacks = side.betOn;
  board.m_BlackBg = side.background;
  board.m_BlackCardDeck = side.deck;
  board.blackCrads = side.hand;
  board.m_BlackPlayerIcon = side.icon;
  board.m_lbl_BlackPot = board.lbl_blackPot = side.pot;
  board.m_BlackCoinArea = side.coins;
  board.m_lbl_BlackRewardRatio = side.ratio;
  board.m_BlackHandRankBg = side.ribbon;
  board.lbl_BlackHandRank = side.handName;
  screen.BlackLeftTable = side.left;
  screen.BlackRightTable = side.right;
}

// The player cannot bet on these, so they pass for a reminder of which hand beats which.
void MakeHandLevels(WarBaseScript& board) {
  const Ref<Object> row = MakeGroup(board.CenterPlayableArea, "HandLevels", {0, 452});
  const TextStyle style = theme::Body(20, theme::kMuted.WithAlpha(0.75f));
  // Half the width of the row: the captions take 50 + 138 + 94 + 66 + 44 = 392 and the four gaps
  // 72, together 464. A change to a caption's width needs a new start here to keep the row
  // centred.
  float left = -232;
  const auto add = [&](std::string name, std::string caption, float width) {
    constexpr float kGap = 18;
    // Before the first caption the row is still empty, so the sign stands only between two
    // captions, in the middle of the gap.
    if (row->ChildCount() > 0) MakeLabel(row, "Beats", "›", style, {left - kGap / 2, 0}, {kGap, 28});
    const Vec2 at(left + width / 2, 0);
    // Moves on to the left edge of the next caption: after the first one, -232 + 50 + 18 = -164.
    left += width + kGap;
    MakeLabel(row, "Level", std::move(caption), style, at, {width, 28});
    // Small, so that the chips stay near their word.
    const Ref<Object> area = MakeGroup(row, std::move(name), at);
    area->SetScale(0.5f);
    // Twice the caption's size, which makes up for the scale of 0.5 and leaves a touch area as
    // large as the word.
    area->Add<TouchArea>(2.0f * Vec2(width, 28));
    return area;
  };
  board.betOnTrail = add("betOnTrail", "Trail", 50);
  board.betOnPureSequence = add("betOnPureSequence", "Pure sequence", 138);
  board.betOnSequence = add("betOnSequence", "Sequence", 94);
  board.betOnColor = add("betOnColor", "Colour", 66);
  board.betOnPair = add("betOnPair", "Pair", 44);

  board.lbl_handPot = MakeLabel(row, "lbl_handPot", "", theme::Aligned(Align::kLeft, style), {86, 34}, {100, 28});
  // A child of the pot's label, so the two are shown and hidden together. Its right edge lies at
  // 86 - 116 + 60 = 30, and the amount begins at 86 - 50 = 36.
  MakeLabel(board.lbl_handPot, "Caption", "Side bets :", theme::Aligned(Align::kRight, style), {-116, 0}, {120, 28});
  board.lbl_handPot->SetActive(false);
  board.lbl_myHandPot = MakeLabel(row, "lbl_myHandPot", "", theme::Body(20, theme::kGold), {0, 62}, {240, 28});
}

// Centres whichever of its labels have a text, and fits its capsule round them.
class BetRow final : public Component {
  // Lays the row out as soon as it appears, without waiting for the next Update.
  void OnEnable() override { Update(); }
  void Update() override {
    std::vector<Ref<Object>> labels = Owner()->Children();
    // Every child must have a Label, as its text is read without a test.
    std::erase_if(labels, [](const Ref<Object>& label) { return label->Get<Label>()->Text().empty(); });
    constexpr float kPitch = 220;
    const auto count = static_cast<float>(labels.size());
    // Two labels stand at -110 and 110 in a capsule of 2 * 220 + 20 = 460. A single one stands at
    // 0 in a capsule of 240, the width that MakeMyBet gives it.
    float x = -(count - 1) * kPitch / 2;
    for (const Ref<Object>& label : labels) label->SetPosition({std::exchange(x, x + kPitch), 0});
    const Ref<Sprite> capsule = Owner()->Get<Sprite>();
    capsule->SetSize({count * kPitch + 20, capsule->Height()});
  }
};

void MakeMyBet(WarBaseScript& board) {
  board.MyBetBg = MakeSprite(board.CenterPlayableArea, "MyBetBg", "pill", {0, -468}, {240, 50}, theme::kPill);
  const TextStyle style = theme::Heavy(28, theme::kGold);
  // Both labels start at the same point, and BetRow moves them apart once they have a text.
  board.lbl_myRedPot = MakeLabel(board.MyBetBg, "lbl_myRedPot", "", style, Vec2(0), {210, 44});
  board.lbl_myBlackPot = MakeLabel(board.MyBetBg, "lbl_myBlackPot", "", style, Vec2(0), {210, 44});
  board.MyBetBg->Add<BetRow>();
  board.MyBetBg->SetActive(false);
}

void MakeBanner(WarBaseScript& board) {
  const Ref<Object> banner = MakePanel(board.CenterPlayableArea, "Banner", kBannerOrder);
  board.m_BettingStatusBg = MakeSprite(banner, "BettingStatusBg", "war_banner");
  board.m_BettingNow = MakeLabel(banner, "BettingNow", "Place your bets", theme::Title(46), Vec2(0), {420, 70});
  board.m_BettingClose =
      MakeLabel(banner, "BettingClose", "Betting closed", theme::Title(46, theme::kIvory), Vec2(0), {420, 70});
  // Hides the parts made so far; one added after this loop would start out visible.
  for (const Ref<Object>& part : banner->Children()) part->SetActive(false);
}

}  // namespace

void MakeBoard(Ref<Object> root, WarBaseScript& board, CardWarScreen& screen) {
  board.CenterPlayableArea = MakeGroup(root, "CenterPlayableArea", kBoardCentre);
  MakeRedSide(board, screen);
  MakeBlackSide(board, screen);
  MakeHandLevels(board);
  MakeMyBet(board);
  MakeBanner(board);
  board.lbl_status = MakeTag(board.CenterPlayableArea, "lbl_status", theme::Body(26), Vec2(0), {300, 42});
  // Right of the status line, which ends at 150; the timer begins at 192 - 35 = 157.
  board.timerLabel = MakeLabel(board.CenterPlayableArea, "timerLabel", "", theme::Title(40), {192, 0}, {70, 54});
}

}  // namespace skarnel::war
