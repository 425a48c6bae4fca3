/*
 * Bakes small sources in a temporary folder and checks the files that come out: pixels of the
 * sprite sheets, the joined sprite index, error messages, and the samples of a looped sound.
 * Sprite tests run Atlas first, which writes one source and returns the path of its sprite list,
 * then Index, which joins such lists and hands back the parsed sprites, and last PixelOf, which
 * looks a sprite up in its sheet. The packer is tested directly, without files.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>

#include "bake/atlas.h"
#include "bake/image.h"
#include "bake/packer.h"
#include "bake/sound.h"
#include "support/temp_dir.h"

namespace skarnel::bake {
namespace {

using Json = nlohmann::json;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Baking the same name twice in one test works on the same output folder, which is what the tests
// of changed sources rely on.
class Bake : public testing::Test {
 protected:
  // Bakes an atlas from one file, and returns its sprite list.
  Path Atlas(const std::string& name, const std::string& fileName, const std::string& content) {
    // The build's asset folder lies beside the folder of its programs.
    const Path font = canonical(Path("/proc/self/exe")).parent_path() / "../share/skarnel/fonts/emoji.ttf";
    WriteFile(m_folder / fileName, content);
    BakeAtlas({name, m_folder, m_folder / name, font, {m_folder / fileName}});
    return m_folder / name / "sprites.json";
  }

  // The order of the lists is the order in which the caller baked them: a braced list is evaluated
  // from left to right, so an atlas that borrows sprites must stand after the one it borrows from.
  Json Index(const std::vector<Path>& lists) {
    BakeIndex(m_folder / "index.json", lists);
    return Json::parse(ReadFile(m_folder / "index.json"))["sprites"];
  }

  // Takes x and y from the sprite's corner in the sheet of that scale, in pixels of that sheet.
  // Negative values, or values past the width, reach into the padding around the sprite.
  Pixel PixelOf(const Json& sprite, const std::string& scale, int x, int y) {
    const Image sheet = Image::Load(m_folder / (sprite["atlas"].get<std::string>() + "@" + scale + ".png"));
    return sheet.At(sprite["rects"][scale][0].get<int>() + x, sprite["rects"][scale][1].get<int>() + y);
  }

  // Must stay above m_folder, whose initialiser asks it for the path; members are built in the
  // order of declaration.
  test::TempDir m_temp;
  Path m_folder = m_temp.Path();
};

TEST_F(Bake, VariantsBecomePaddedSpritesWithBledColour) {
  const Json sprites = Index({Atlas("a", "flags.svg", R"(<svg>
    <defs><rect id="half" width="8" height="8"/></defs>
    <svg id="flag_{name}" width="16" height="8" data-border="1 2 3 4">
      <variant name="red" color="#f00"/><variant name="blue" color="#00f"/>
      <use href="#half" fill="{color}"/>
    </svg></svg>)")});

  const Json& blue = sprites.at("flag_blue");
  EXPECT_EQ(blue["size"], Json({16, 8}));
  EXPECT_EQ(blue["border"], Json({1, 2, 3, 4}));
  // The drawing is 16 wide, so the scales give 16 * 0.5 = 8, 16 and 32 pixels. The first pair
  // spells out its type so that the bare ones after it can take it over.
  for (const auto& [scale, width] : {std::pair{"0.5", 8}, {"1", 16}, {"2", 32}}) {
    EXPECT_EQ(blue["rects"][scale][2], width);
    // Two pixels outside the corner the padding repeats the opaque blue of the edge.
    EXPECT_THAT(PixelOf(blue, scale, -2, -2), FieldsAre(0, 0, 255, 255));
    // The rectangle fills 8 of the 16 units, so the right edge is transparent. Its padding must be
    // blue at alpha 0 all the same, or smooth scaling would mix another colour into the rim.
    EXPECT_THAT(PixelOf(blue, scale, width + 1, 0), FieldsAre(0, 0, 255, 0));
    EXPECT_THAT(PixelOf(sprites.at("flag_red"), scale, 0, 0), FieldsAre(255, 0, 0, 255));
  }
}

TEST_F(Bake, AChangedSourceIsDrawnAgain) {
  Atlas("a", "dot.svg", R"(<svg width="4" height="4"><rect width="4" height="4" fill="#f00"/></svg>)");
  // Same atlas, same file name and same length as before: just the colour differs, so neither the
  // name nor the size can reveal the change.
  const Path list =
      Atlas("a", "dot.svg", R"(<svg width="4" height="4"><rect width="4" height="4" fill="#0f0"/></svg>)");
  EXPECT_THAT(PixelOf(Index({list}).at("dot"), "1", 1, 1), FieldsAre(0, 255, 0, 255));
}

TEST_F(Bake, EmojiComeInColourWithNumberedFrames) {
  const Json sprites = Index({Atlas("a", "list.json", R"({"defaults": {"size": 32}, "pictures": [
    {"name": "Ball", "emoji": "🔴", "prefix": "Ball-", "motion": "bounce", "frames": 3}]})")});

  // One still picture and three frames, Ball-01 to Ball-03.
  EXPECT_EQ(sprites.size(), 4u);
  for (const char* name : {"Ball", "Ball-01", "Ball-03"}) {
    const Pixel middle = PixelOf(sprites.at(name), "1", 16, 16);
    // A glyph drawn in grey has equal channels and would fail here.
    EXPECT_GT(middle.r, middle.b + 100) << name;
  }
}

TEST_F(Bake, ASpriteMayDrawOneOfAnotherAtlasTintedAndFollowsItsChanges) {
  const auto dot = [&](const char* colour) {
    return Atlas("a", "dot.svg",
                 fmt::format(R"(<svg width="4" height="4"><rect width="4" height="4" fill="{}"/></svg>)", colour));
  };
  const auto borrow = [&] {
    return Atlas("b", "copies.svg", R"(<svg>
      <svg id="plain" width="4" height="4"><sprite name="dot"/></svg>
      <svg id="inked" width="4" height="4"><sprite name="dot" fill="#00f"/></svg></svg>)");
  };
  Json sprites = Index({dot("#fff"), borrow()});
  EXPECT_THAT(PixelOf(sprites.at("plain"), "1", 1, 1), FieldsAre(255, 255, 255, 255));
  // White times the tint gives the pure tint. At scale 2 the sprite is 8 pixels wide, so (3, 3)
  // lies inside it.
  EXPECT_THAT(PixelOf(sprites.at("inked"), "2", 3, 3), FieldsAre(0, 0, 255, 255));

  // The source of atlas b is written again word for word. What changed lies in atlas a, and b must
  // still be redrawn.
  sprites = Index({dot("#0f0"), borrow()});
  EXPECT_THAT(PixelOf(sprites.at("plain"), "1", 1, 1), FieldsAre(0, 255, 0, 255));
}

TEST_F(Bake, MistakesFailWithTheirCause) {
  // File name, content, and a part of the message that must come out. The third row has no id, so
  // its sprite is called 'x' after the file.
  const std::string mistakes[][3] = {
      {"x.svg", "<svg>\n<g></svg>", "x.svg: line 2"},
      {"x.svg", "<svg/>", "needs an id, a width and a height"},
      {"x.svg", R"(<svg width="8" height="8" data-border="5"/>)", "border of 'x'"},
      {"x.json", R"({"pictures": [{"prefix": "p", "emoji": "🔴", "size": 8, "motion": "melt"}]})", "motion 'melt'"},
      {"x.json", R"({"pictures": [{"name": "p", "emoji": "Ж", "size": 8}]})", "x.json"},
      {"x.svg", R"(<svg width="8" height="8"><sprite name="nowhere"/></svg>)",
       "no other atlas has drawn a sprite 'nowhere'"},
  };
  for (const auto& mistake : mistakes) {
    EXPECT_THAT([&] { Atlas("a", mistake[0], mistake[1]); }, ThrowsMessage<std::runtime_error>(HasSubstr(mistake[2])));
  }

  const std::string dot = R"(<svg width="4" height="4"/>)";
  // Both atlases bake without complaint, as a name has to be unique only across the joined lists.
  // They are therefore made outside the checked call.
  const std::vector<Path> lists{Atlas("a", "dot.svg", dot), Atlas("b", "dot.svg", dot)};
  EXPECT_THAT([&] { Index(lists); }, ThrowsMessage<std::runtime_error>(HasSubstr("'dot' is defined twice")));
}

TEST_F(Bake, ANoteThatCrossesTheEndOfALoopRingsOnAtItsStart) {
  WriteFile(m_folder / "loop.json", R"({"peak": -6, "loop": 1, "voices": [
    {"sox": "synth 0.5 sine {note} fade h 0.1 0.5 0.1", "play": ["0.751:A2"]}]})");
  BakeSound(m_folder / "loop.json", m_folder / "loop.wav", m_folder);

  constexpr size_t kHeaderBytes = 44;
  const std::string bytes = ReadFile(m_folder / "loop.wav").substr(kHeaderBytes);
  // One second of 16 bit mono at 44100 samples, 88200 bytes.
  std::vector<int16_t> samples(44100);
  ASSERT_EQ(bytes.size(), samples.size() * sizeof(int16_t));
  std::memcpy(samples.data(), bytes.data(), bytes.size());
  // A peak of -6 dB is 32767 * 10^(-6/20), about 16423.
  EXPECT_NEAR(std::ranges::max(samples), 16423, 20);
  EXPECT_GT(std::abs(samples.front()), 5000);
  // The last sample and the first are neighbours when the loop repeats, so a large step between
  // them would be heard as a click.
  EXPECT_NEAR(samples.front(), samples.back(), 300);
}

TEST(Packer, BoxesStayApartAndInsideATightSheet) {
  std::vector<Box> boxes;
  // Widths run from 20 to 219 and heights from 20 to 169, mixed but the same on each run. For i =
  // 6 the box is 20 + 222 % 200 = 42 wide and 20 + 318 % 150 = 38 high.
  for (int i = 0; i < 80; ++i) boxes.push_back({0, 0, 20 + i * 37 % 200, 20 + i * 53 % 150});
  const Box sheet = Pack(boxes);

  int area = 0;
  for (const Box& a : boxes) {
    area += a.width * a.height;
    EXPECT_TRUE(a.x + a.width <= sheet.width && a.y + a.height <= sheet.height);
    const auto overlaps = [&](const Box& b) {
      return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    };
    // The one overlap is the box with itself. Boxes that merely touch don't count, since the
    // comparisons are strict.
    EXPECT_EQ(std::ranges::count_if(boxes, overlaps), 1);
  }
  EXPECT_GT(area, 0.8 * sheet.width * sheet.height);

  // Side by side or stacked, these two need 6000 in one direction, which Pack must refuse with an
  // exception.
  std::vector<Box> tooMany(2, {0, 0, 3000, 3000});
  EXPECT_THROW(Pack(tooMany), std::runtime_error);
}

}  // namespace
}  // namespace skarnel::bake
