/*
 * Builds the settings panel's help and about pages from two constant tables of headed sections.
 * Both pages pass through MakeText, which stacks the sections in a scroll view, and both store
 * their widgets in SettingsScript, which binds the buttons and switches the pages. The text lives
 * only in the tables, so adding a section needs no layout code.
 */
#include "screens/settings/reading_pages_layout.h"

#include <span>

#include "engine/ui/arrangement.h"
#include "widgets/popup_layout.h"

namespace skarnel {
namespace {

struct Section {
  const char* heading;
  const char* text;
};

// The scoring examples must agree with the rule above them: a bid of 3 with 5 wins has 2 extra
// hands, so 3 + 2 * 0.1 = 3.2.
constexpr Section kHelp[] = {
    {"The goal",
     "Four players get 13 cards each. Say how many hands you will win, then win them. The best total after five "
     "rounds takes the game."},
    {"Bidding",
     "Look at your cards and bid from 1 to 8 hands. Aces, kings and a long run of spades are your likely winners. Tap "
     "Hint if you are unsure."},
    {"Playing a hand",
     "Everyone plays one card. Follow the suit that was led. With none of it, you must play a spade that beats every "
     "spade on the table, if you have one; otherwise play any card. Cards that you may not play are dimmed."},
    {"Spades are trumps",
     "The highest spade wins the hand. If there is none, the highest card of the suit that was led wins. Aces are high "
     "and twos are low. The winner leads next."},
    {"Scoring",
     "Make your bid and you score it, plus 0.1 for each extra hand. Fall short and you lose your whole bid.\n\n"
     "Bid 3 and win 3: you score 3\nBid 3 and win 5: you score 3.2\nBid 3 and win 2: you score -3"},
    {"Ways to play",
     "Play Now seats you with three computer players. Play Live finds you a table on the server. The tutorial, in "
     "Settings, takes you through your first hands."},
};

// SettingsScript scrolls this text by itself up to the fixed offset kCreditsEnd, which is not
// derived from the table. Check that offset when the credits grow or shrink.
constexpr Section kCredits[] = {
    {"Skarnel", "A game of bids, trumps and nerve.\nIts pictures, sounds and music\nwere made for it."},
    {"Typefaces",
     "Roboto Slab, by Christian Robertson\nLato, by Łukasz Dziedzic\nLohit Devanagari, by the Lohit project\n"
     "Noto Color Emoji, by the Noto project,\nwhich also gives the avatars their faces"},
    {"Picture and sound", "SDL, SDL_image, SDL_mixer and SDL_ttf\nFreeType and HarfBuzz\nGLM\nlibrsvg and SoX"},
    {"Network", "Asio\nOpenSSL\nlibcurl"},
    {"Data", "SQLite and SQLiteCpp\nJSON for Modern C++\npugixml"},
    {"Workshop", "{fmt} and spdlog\nCLI11\nGoogleTest and Google Benchmark\ncpp-httplib"},
    {"Thank you", "to all who make and share these,\nand to you for playing."},
};

// On a page 640 wide this leaves a margin of 50 on either side.
constexpr float kTextWidth = 540;

Ref<ScrollView> MakeText(Ref<Sprite> page, const std::string& name, std::span<const Section> sections, Align align) {
  // The view is 156 shorter than the page and sits 42 below its centre, which leaves 120 free
  // above it for the title and 36 below. The help page, 1000 high, gets a view of 844.
  const Ref<ScrollView> view = MakeScrollView(page, name, {0, -42}, {kTextWidth, page->Height() - 156});
  view->content->Add<Table>(30);
  const TextStyle heading = theme::Aligned(align, theme::Title(32));
  const TextStyle body = theme::Aligned(align, theme::Wrapped(theme::Body(27)));
  for (const Section& section : sections) {
    const Ref<Object> block = MakeGroup(view->content, "Section");
    MakeLabel(block, "Heading", section.heading, heading, {0, 26}, {kTextWidth, 46});
    // The height is given as 0 because it depends on how the text wraps. With the pivot at the top
    // edge, the text grows downward from y 0 and stays clear of its heading.
    MakeLabel(block, "Text", section.text, body, Vec2(0), {kTextWidth, 0})->SetPivot({0.5f, 1});
  }
  return view;
}

}  // namespace

void MakeHelpPage(Ref<SettingsScript> settings) {
  const Ref<Sprite> page = MakeFrame(settings, "HelpBG", {640, 1000}, "How to play");
  page->SetActive(false);
  settings->m_HelpBG = page;
  settings->m_HelpCloseButton = MakeCloseButton(page, "HelpCloseButton");
  MakeText(page, "HelpScrollView", kHelp, Align::kLeft);
}

void MakeAboutPage(Ref<SettingsScript> settings) {
  const Ref<Sprite> page = MakeFrame(settings, "AboutBG", {640, 936}, "About");
  page->SetActive(false);
  settings->m_AboutBG = page;
  settings->m_AboutCloseButton = MakeCloseButton(page, "AboutCloseButton");
  // This view is kept, unlike the one on the help page, because SettingsScript moves it from code.
  settings->m_AboutScrollView = MakeText(page, "AboutScrollView", kCredits, Align::kCentre);
}

}  // namespace skarnel
