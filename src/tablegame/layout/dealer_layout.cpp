/*
 * Builds the middle of the table and hands its parts to the scripts that move them.
 * MakeTableCentre creates the DealerEntity first, and each helper then adds one group of objects
 * and stores the references in it. Parts that belong to a moment of play start hidden, while the
 * connecting screen starts visible. The prompt, the intro and the connecting screen hang on the
 * root as panels with orders of their own; the rest lies under the dealer's object.
 */
#include "tablegame/layout/dealer_layout.h"

#include "engine/ui/panel.h"
#include "screens/helpers/connecting_animation.h"
#include "tablegame/layout/pieces_layout.h"
#include "widgets/layout.h"
#include "widgets/popup_layout.h"

namespace skarnel::tablegame {
namespace {

constexpr Vec2 kPotPlace{0, 50};
// Shared by the deck and the pack point, so that both lie on the same spot.
constexpr Vec2 kDeckPlace{0, 312};
// Under the top bar, so that the menu stays within reach of a player who gets no answer.
constexpr int kConnectingOrder = theme::kHudOrder - 10;
constexpr int kVersusOrder = theme::kHudOrder + 10;
// The question lapses, so no open panel may hide it.
constexpr int kSideShowOrder = theme::kScreenOrder + 100;

void AddHostess(DealerEntity& dealer) {
  const Ref<Object> table = dealer.Owner();
  // The picture's name begins with the prefix that ShowGirlTip plays, so a change of one needs a
  // change of the other.
  dealer.sprCasinoGirl = MakeSprite(table, "sprCasinoGirl", "CasinoGirlAnim-01", {0, 478});
  dealer.sprAnimCasinoGirl = dealer.sprCasinoGirl->Owner()->Add<SpriteAnimation>();
  dealer.m_TipButton = MakeButton(table, "TipButton", "Tip", ButtonLook::kGreen, {160, 448}, {100, 62});
  const Bubble thanks = MakeBubble(table, "TipBg", "lbl_Tip", {-184, 440}, 46);
  dealer.m_TipBg = thanks.root;
  dealer.lbl_Tip = thanks.text;
  dealer.prf_Heart = TokenTemplate("Heart", "tip_heart");
}

void AddDeck(DealerEntity& dealer) {
  dealer.prf_Card = CardTemplate;
  dealer.m_CardDeck = MakeGroup(dealer.Owner(), "Deck", kDeckPlace);
  dealer.m_CardDeck->SetScale(0.55f);
  dealer.m_DealerCards = MakeGroup(dealer.m_CardDeck, "DealerCards");
  // Only the stack is hidden; the deck object stays active as the starting place of the deal.
  dealer.m_DealerCards->SetActive(false);
  // Steps of 5 make the cards look like a pile; under the deck's scale of 0.55 each step is 2.75
  // on the table.
  for (const float lift : {-10.0f, -5.0f, 0.0f}) MakeCard(dealer.m_DealerCards, "DeckCard", {0, lift});
}

void AddPot(DealerEntity& dealer) {
  const Ref<Object> table = dealer.Owner();
  // The cup and the chips share kPotPlace, and the plate with the pot's value sits 144 above them,
  // at a height of 194.
  dealer.winnerPot = MakeGroup(table, "winnerPot", kPotPlace);
  dealer.winnerPot->SetActive(false);
  Spin(MakeSprite(dealer.winnerPot, "Rays", "winner_rays", Vec2(0), Vec2(360)), 18);
  MakeSprite(dealer.winnerPot, "Cup", "winner_cup");
  dealer.m_OnTableChipPoint = MakeGroup(table, "OnTableChipPoint", kPotPlace);

  dealer.tablePot = MakeSprite(table, "tablePot", "seat_plate", kPotPlace + Vec2(0, 144), {176, 54});
  dealer.tablePot->SetActive(false);
  MakeSprite(dealer.tablePot, "Icon", "icon_chip", {-60, 0}, Vec2(34));
  dealer.tablePotValue =
      MakeLabel(dealer.tablePot, "tablePotValue", "", theme::Heavy(32, theme::kGold), {19, 0}, {116, 44});
}

void AddSideShowPrompt(DealerEntity& dealer, Ref<Object> root) {
  // Nothing is dimmed: the player needs his cards in view to answer.
  const Ref<Object> popup = MakePanel(root, "SideShowPopup", kSideShowOrder);
  popup->SetActive(false);
  // It fits between the upper seats and the lower seats' cards.
  const Ref<Sprite> frame = MakeFrame(popup, "Frame", {420, 168}, "", {0, 76});
  MakeLabel(frame, "Title", "Side Show?", theme::Title(30), {-97, 44}, {182, 48});
  frame->Owner()->Add<TouchArea>();
  dealer.m_SideShowPopup = popup;
  dealer.lbl_RemainingTimer =
      MakeLabel(frame, "lbl_RemainingTimer", "", theme::Body(22, theme::kMuted), {97, 42}, {188, 36});
  // Both buttons are 182 wide and centred 97 from the middle, which leaves a gap of 12 between
  // them.
  dealer.m_RejectSideShowButtn = MakeButton(frame, "RejectButton", "Reject", ButtonLook::kDark, {-97, -28}, {182, 76});
  dealer.m_AcceptSideShowButton = MakeButton(frame, "AcceptButton", "Accept", ButtonLook::kGold, {97, -28}, {182, 76});
}

struct Banner {
  Ref<Object> banner;
  Ref<Object> frame;
  Ref<Object> avatarPlace;
};

// The side is -1 for left and 1 for right and mirrors the offsets: with -1 the cloth lies at -160,
// and the frame and the avatar's place at -214. All three are children of the banner, so moving
// the banner carries them along.
Banner MakeBanner(Ref<Object> stage, const std::string& name, const std::string& sprite, float side) {
  const Ref<Object> banner = MakeGroup(stage, name + "Bg");
  MakeSprite(banner, "Cloth", sprite, {side * 160, 0});
  const Ref<Object> frame = MakeSprite(banner, name + "ParentBg", "glow", {side * 214, 0}, Vec2(250), theme::kIvory);
  const Ref<Object> avatarPlace = MakeGroup(banner, name + "Parent", {side * 214, -10});
  avatarPlace->SetScale(1.45f);
  return {banner, frame, avatarPlace};
}

Ref<VsScreenScript> MakeVersusIntro(Ref<Object> root) {
  const Ref<Object> object = MakePanel(root, "VsScreen", kVersusOrder);
  // Hidden before the script is added, because the intro plays whenever its object is shown.
  object->SetActive(false);
  const Ref<VsScreenScript> intro = object->Add<VsScreenScript>();
  intro->m_AudioSource = object->Add<AudioSource>();
  intro->m_OverLay = MakeOverlay(object, theme::kDimmer.WithAlpha(0.6f));

  // A wide window must not show the banners waiting in the wings.
  const Ref<Object> stage = MakePanel(object, "Stage", 1, kPotPlace);
  // The clip reaches 360 to either side. A waiting banner is moved out by 500, which puts its
  // frame's centre at 714 and its inner edge at 589, well outside.
  stage->Get<Panel>()->SetClip(Rect::Centred(Vec2(0), {720, 1280}));
  const Banner blue = MakeBanner(stage, "VsBlue", "versus_blue", -1);
  const Banner red = MakeBanner(stage, "VsRed", "versus_red", 1);
  intro->VsBlueBg = blue.banner;
  intro->VsBlueParentBg = blue.frame;
  intro->VsBlueParent = blue.avatarPlace;
  intro->VsRedBg = red.banner;
  intro->VsRedParentBg = red.frame;
  intro->VsRedParent = red.avatarPlace;
  intro->VsTextBg = MakeSprite(stage, "VsTextBg", "versus_emblem", Vec2(0), Vec2(220));
  // Needs the banners and the emblem assigned above, and puts them in their starting pose before
  // the first showing.
  intro->Reset();
  return intro;
}

Ref<Object> MakeConnectingScreen(Ref<Object> root) {
  // Left active, so it covers the table until the dealer's ShowTableInfoPopup hides it.
  const Ref<Object> screen = MakePanel(root, "ConnectingScreen", kConnectingOrder);
  MakeOverlay(screen);
  MakeConnectingAnimation(screen, {0, 70});
  MakeLabel(screen, "Label", "Connecting...", theme::Body(34), {0, -10}, {500, 48});
  return screen;
}

}  // namespace

TableCentre MakeTableCentre(Ref<Object> root) {
  const Ref<Object> table = MakeGroup(root, "Dealer");
  const Ref<DealerEntity> dealer = table->Add<DealerEntity>();
  dealer->m_AudioSource = table->Add<AudioSource>();
  MakeSprite(table, "Table", "betting_table", {0, -8});
  AddHostess(*dealer);
  AddDeck(*dealer);
  AddPot(*dealer);
  AddSideShowPrompt(*dealer, root);
  dealer->vsScreenScript = MakeVersusIntro(root);
  dealer->m_ConnectingScreen = MakeConnectingScreen(root);

  const Ref<Object> packPoint = MakeGroup(table, "CardPackPoint", kDeckPlace);
  // The same scale as the deck, so a card that takes on this point's size matches the cards in the
  // pile.
  packPoint->SetScale(0.55f);
  return {dealer, dealer->m_OnTableChipPoint, packPoint};
}

}  // namespace skarnel::tablegame
