/*
 * Plays input events and frames through a small scene and checks what the interface makes of them:
 * taps, scrolling, overlaps, tweens, text entry and printed text. The pointer tests share one
 * path: Box makes a touchable widget whose tap appends its name to tapped, Send delivers one event
 * and runs a frame, and Drag and Tap string such events together and hand the names back. Tests of
 * tweens and overlaps use tapped as a plain record of callbacks. Geometry is chosen so that a near
 * miss, such as an ignored rotation, would change the result.
 */
#include "engine/audio/audio_source.h"
#include "engine/scene/input.h"
#include "engine/scene/screen.h"
#include "engine/ui/anchor.h"
#include "engine/ui/arrangement.h"
#include "engine/ui/panel.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text_input.h"
#include "engine/ui/tween.h"
#include "support/engine_test.h"

namespace skarnel::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Kind = InputEvent::Kind;

class UiTest : public EngineTest {
 protected:
  // The tap is registered under listener, so destroying listener's owner silences each box while
  // the box itself stays in the scene.
  Ref<Object> Box(const std::string& name, Ref<Object> parent, Vec2 at, Vec2 size, int depth = 0) {
    const Ref<Object> box = Object::Create(name, parent, at);
    box->Add<Widget>(size)->SetDepth(depth);
    box->Add<TouchArea>()->AddTap(listener, [this, name] { tapped.push_back(name); });
    return box;
  }
  // The frame after the event lets a press, a move and a release be handled one by one.
  void Send(InputEvent event) {
    Shared<Input>().Send(std::move(event));
    RunFrames(1);
  }
  // The exchange empties tapped, so a result holds just the taps of this gesture and the next one
  // starts afresh.
  std::vector<std::string> Drag(Vec2 from, Vec2 to) {
    Send({Kind::kPress, from});
    Send({Kind::kMove, to});
    Send({Kind::kRelease, to});
    return std::exchange(tapped, {});
  }
  std::vector<std::string> Tap(Vec2 at) { return Drag(at, at); }

  Ref<Component> listener = Spawn();
  std::vector<std::string> tapped;
};

// The point (110, 15) lies (70, 15) from the upper card's centre, which is about (39, 60) along
// its turned axes and so within its half size of 50 by 70. Turned the other way, or not at all,
// the card would miss it. The drag starts there and ends over the lower card alone, so neither
// card is tapped.
TEST_F(UiTest, TheTopmostOfOverlappingRotatedCardsTakesTheTap) {
  const Ref<Object> upper = Box("upper", {}, {40, 0}, {100, 140}, 5);
  upper->SetRotation(-45);
  Box("lower", Object::Create("later in the hierarchy"), {0, 0}, {100, 140}, 4);

  EXPECT_THAT(Tap({20, 0}), ElementsAre("upper"));
  EXPECT_THAT(Tap({-5, 60}), ElementsAre("lower")) << "inside the upper card only before it was turned";
  EXPECT_THAT(Tap({110, 15}), ElementsAre("upper"));
  EXPECT_THAT(Drag({110, 15}, {-40, 60}), IsEmpty());
  upper->Get<TouchArea>()->SetEnabled(false);
  EXPECT_THAT(Tap({20, 0}), ElementsAre("lower"));
}

TEST_F(UiTest, APopupBlocksWhatLiesUnderItWhateverTheDepths) {
  const Ref<Object> popup = Object::Create("popup");
  popup->Add<Panel>(1);
  // The overlay has no tap action, yet it takes the touch; the card stays out of reach even at
  // depth 1000, because the popup's panel ranks before depths.
  Object::Create("overlay", popup)->Add<TouchArea>(Vec2(720, 1280));
  Box("ok", popup, {200, 0}, {80, 80});
  Box("card", {}, {0, 0}, {100, 140}, 1000);

  EXPECT_THAT(Tap({0, 0}), IsEmpty());
  EXPECT_THAT(Tap({200, 0}), ElementsAre("ok"));
  popup->SetActive(false);
  EXPECT_THAT(Tap({0, 0}), ElementsAre("card"));
  // The card is still active here; its action ends with the listener it was registered under.
  listener->Owner()->Destroy();
  EXPECT_THAT(Tap({0, 0}), IsEmpty());
}

// Four rows of 100 start at the view's top edge, y = 100, so row 1 is centred on -50, and row 2,
// centred on -150, lies outside the clip. Content of 400 in a view of 200 can scroll by 200 at
// most: the drag of 990 stops there, which brings row 3 to -50.
TEST_F(UiTest, AScrollViewClipsTouchesAndTurnsADragIntoScrolling) {
  const Ref<Object> view = Object::Create("view");
  view->Add<Panel>()->SetClip(Rect::Centred({0, 0}, {200, 200}));
  const Ref<ScrollView> scroll = view->Add<ScrollView>();
  scroll->content = Object::Create("content", view, {0, 100});
  scroll->content->Add<Table>(0);
  // The rows are all made at one place; the table has to stack them before the first tap.
  for (const char* row : {"0", "1", "2", "3"}) Box(row, scroll->content, {0, 0}, {200, 100});
  RunFrames(1);

  EXPECT_THAT(Tap({0, -50}), ElementsAre("1"));
  EXPECT_THAT(Tap({0, -150}), IsEmpty());
  EXPECT_THAT(Drag({0, -90}, {0, 900}), IsEmpty());
  EXPECT_THAT(Tap({0, -50}), ElementsAre("3"));
  Send({.kind = Kind::kWheel, .wheel = 5});
  RunSeconds(1);
  EXPECT_EQ(scroll->Offset(), 0);
}

// The squares first share a corner of 5 by 5, from 45 to 50 on both axes. Turned by 45 degrees,
// the card reaches only 50 along the diagonal, while the slot's corner is about 64 away. Their
// upright bounding boxes would still overlap, so the exit shows that the turned shape is what
// counts.
TEST_F(UiTest, OverlapsFollowRotationAndEnd) {
  const Ref<Object> card = Box("card", {}, {0, 0}, {100, 100});
  const Ref<TouchArea> area = card->Get<TouchArea>();
  area->ReportOverlaps();
  area->onOverlapStay = [&](Ref<TouchArea> other) { tapped = {other->Owner()->Name()}; };
  area->onOverlapExit = [&](Ref<TouchArea>) { tapped = {"exit"}; };
  Box("slot", {}, {95, 95}, {100, 100})->Get<TouchArea>()->ReportOverlaps();
  RunFrames(1);
  EXPECT_THAT(tapped, ElementsAre("slot"));
  card->SetRotation(45);
  RunFrames(1);
  EXPECT_THAT(tapped, ElementsAre("exit"));
}

// The second tween starts from (50, 0), where the first had got to. One second later it has waited
// for half and moved for half; easing in gives 0.5 * 0.5 = 0.25 of the way, so y is 25 while x
// stays at 50. The replaced tween's Then does not run.
TEST_F(UiTest, ANewTweenReplacesTheOldFromTheCurrentValue) {
  const Ref<Object> object = Object::Create("moving");
  Tween::Position(object, {100, 0}, 1).Then([&] { tapped.emplace_back("replaced"); });
  RunSeconds(0.5);
  Tween::Position(object, {50, 100}, 1).Delayed(0.5f).Eased(Ease::kIn).Then([&] { tapped.emplace_back("done"); });
  RunSeconds(1);
  EXPECT_NEAR(object->Position().x, 50, 0.01);
  EXPECT_NEAR(object->Position().y, 25, 0.01);
  RunSeconds(0.5);
  EXPECT_EQ(object->Position(), Vec2(50, 100));
  EXPECT_THAT(tapped, ElementsAre("done"));

  Tween::Scale(object, 3, 1);
  // A duration of 0 sets the value at once, without a frame.
  Tween::Scale(object, 2, 0);
  EXPECT_EQ(object->Scale(), Vec2(2));
  Tween::Alpha(object, 0, 1).Then([&] { tapped.emplace_back("destroyed"); });
  // The object goes halfway through the fade, and the fade's Then goes with it.
  object->DestroyAfter(0.5f);
  RunSeconds(2);
  EXPECT_THAT(tapped, ElementsAre("done"));
}

// The route is 100 + 300 = 400 long, so half the time covers 200: the first leg and 100 of the
// second. The route's own position adds 10 to y. Equal time for each leg would leave the dot at
// the corner, y = 10.
TEST_F(UiTest, APathIsFollowedAtAnEvenPace) {
  Object::Create("route", {}, {0, 10})->Add<TweenRoute>(std::vector<Vec2>{{0, 0}, {100, 0}, {100, 300}});
  const Ref<Object> dot = Object::Create("dot");
  Tween::Path(dot, "route", 2);
  RunSeconds(1);
  EXPECT_NEAR(dot->Position().x, 100, 0.01);
  EXPECT_NEAR(dot->Position().y, 110, 0.01);
}

TEST_F(UiTest, AStillSceneHasNothingToDrawUntilTheWindowGrows) {
  const Ref<Anchor> top = Spawn<Anchor>(Anchor::Edge::kTop, Vec2(0, -40));
  RunFrames(1);
  // Discards the change that spawning made, so the next call tells only of the second that
  // follows.
  Shared<World>().TakeChanged();
  RunSeconds(1);
  EXPECT_FALSE(Shared<World>().TakeChanged());
  Shared<Screen>().SetPixelSize(360, 800);
  RunFrames(1);
  EXPECT_TRUE(Shared<World>().TakeChanged());
  // At 360 by 800 pixels a width of 720 units makes the height 1600, so the top edge is at 800 and
  // the anchor 40 below it.
  EXPECT_EQ(top->Owner()->Position(), Vec2(0, 760));
}

TEST_F(UiTest, AnInputEditsWholeCharactersUpToItsLimit) {
  const Ref<Object> field = Box("field", {}, {0, 0}, {300, 80});
  const Ref<TextInput> input = field->Add<TextInput>();
  input->label = Object::Create("text", field)->Add<Label>("", TextStyle(), Vec2(280, 60));
  input->caret = Object::Create("caret", input->label);
  input->limit = 4;
  // Text that comes before the field is tapped is dropped.
  Send({.kind = Kind::kText, .text = "unfocused"});
  Tap({0, 0});
  // The line break is skipped and the stray byte becomes U+FFFD, which makes four characters and
  // fills the limit. The literal is split because "be" would otherwise be read as more hex digits
  // of the escape.
  Send({.kind = Kind::kText,
        .text = "é\n🦊क\xFF"
                "beyond"});
  EXPECT_EQ(input->Value(), "é🦊क\uFFFD");
  // From the end, left and delete remove U+FFFD; left and backspace then remove the fox, leaving
  // the caret between the other two letters, where "x" goes in.
  for (const auto key :
       {InputEvent::Key::kLeft, InputEvent::Key::kDelete, InputEvent::Key::kLeft, InputEvent::Key::kBackspace}) {
    Send({.kind = Kind::kKey, .key = key});
  }
  Send({.kind = Kind::kText, .text = "x"});
  EXPECT_EQ(input->Value(), "éxक");
  Tap({0, 300});
  EXPECT_FALSE(input->HasFocus());
}

TEST_F(UiTest, AnUnknownSpriteOrSoundIsAFault) {
  Spawn<Sprite>("no_such_sprite");
  const Ref<AudioSource> source = Spawn<AudioSource>();
  source->SetClip("no_such_sound");
  source->Play();
  EXPECT_FALSE(source->IsPlaying());
  // SetClip and Play together report the missing sound once.
  EXPECT_THAT(Shared<Faults>().Take(), ElementsAre("unknown sprite: no_such_sprite", "unknown sound: no_such_sound"));
}

TEST_F(UiTest, AnyTextFitsItsBox) {
  const Vec2 box(140, 60);
  for (const std::string& text :
       {std::string("WWWWWWWWWWWWWWWW"), std::string("अर्जुन 🦊 अर्जुन अर्जुन"),
        std::string(5000, 'x'), std::string("a\nb\nc\nd\ne"), std::string("some words that have to be wrapped")}) {
    for (const bool wraps : {false, true}) {
      const Vec2 printed = Spawn<Label>(text, TextStyle{.size = 40, .wraps = wraps}, box)->PrintedSize();
      // Just the first 20 bytes go into the message, since one of the texts has 5000 letters.
      EXPECT_TRUE(printed.x > 0 && printed.x <= box.x + 0.01f && printed.y <= box.y) << text.substr(0, 20);
    }
  }
}

// Letters never shrink below 20 units: a text takes a second line where the box has room for one, or ends in "…".
TEST_F(UiTest, ALongTextStaysLegibleAndWrapsOrEndsInAnEllipsis) {
  // A marker for Case::printed, compared by its content: the text must come out whole, on two
  // lines.
  constexpr char kTwoLines[] = "two whole lines";
  const std::string w16(16, 'W');
  const std::string hindi = "अर्जुन 🦊 अर्जुन";
  struct Case {
    std::string text;
    TextStyle style;
    Vec2 box;
    std::string printed;  // or "…" for a text that ends in one
  } const cases[] = {
      {w16, {.typeface = Typeface::kHeavy, .size = 32}, {276, 60}, kTwoLines},
      {w16, {.typeface = Typeface::kBody, .size = 27}, {248, 36}, "…"},
      {hindi, {.typeface = Typeface::kHeavy, .size = 32}, {100, 60}, kTwoLines},
      {hindi + " " + hindi, {.typeface = Typeface::kBody, .size = 25}, {120, 34}, "…"},
      {"Ace4821", {.typeface = Typeface::kHeavy, .size = 32}, {276, 60}, "Ace4821"},
      {"Some words", {.size = 16}, {60, 20}, "…"},
      {"19,200", {.typeface = Typeface::kHeavy, .size = 20, .squeezes = true}, {56, 32}, "19,200"},
  };
  // A wrap may turn a space into a line break or split a long word, as with the 16 letters W, so
  // texts are compared without either.
  const auto withoutBreaks = [](std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
  };
  for (const Case& c : cases) {
    const Ref<Label> label = Spawn<Label>(c.text, c.style, c.box);
    const std::string printed = label->PrintedText();
    SCOPED_TRACE(c.text + " printed as " + printed);
    if (!c.style.squeezes) {
      // A style set smaller than 20 must keep its own size: for 16 the bound is min(16, 20) = 16.
      EXPECT_GE(label->LetterSize(), std::min(c.style.size, 20.0f) - 0.01f);
    }
    EXPECT_TRUE(label->PrintedSize().x <= c.box.x + 0.01f && label->PrintedSize().y <= c.box.y + 0.01f);
    if (c.printed == kTwoLines) {
      EXPECT_EQ(std::ranges::count(printed, '\n'), 1);
      EXPECT_EQ(withoutBreaks(printed), withoutBreaks(c.text));
    } else if (c.printed == "…") {
      EXPECT_TRUE(printed.ends_with("…"));
    } else {
      EXPECT_EQ(printed, c.printed);
    }
  }
}

}  // namespace
}  // namespace skarnel::test
