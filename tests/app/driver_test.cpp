/*
 * Sends command lines to the driver and checks its JSON replies against a small scene: a gold
 * button that opens an alert, and a text input. The fixture registers and loads that scene in a
 * 360 by 640 window; Run carries out one line, and Item picks one entry from a fresh look.
 */
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/driver/commands.h"
#include "engine/scene/world.h"
#include "player/player.h"
#include "widgets/popup_layout.h"

namespace skarnel::test {
namespace {

using nlohmann::json;

class DriverTest : public ::testing::Test {
 protected:
  DriverTest() {
    Shared<World>().AddScene("Sample", [this](Ref<Object> root) {
      MakeBackground(root, theme::kFelt);
      const Ref<Object> button = MakeButton(root, "Go", "Go on", ButtonLook::kGold, {0, 200}, {200, 100});
      input = MakeInput(root, "Name", {0, -200}, {400, 80}, 16);
      const Ref<AlertPopupScript> alert = MakeAlertPopup(root);
      BindTap(button, input.Get(), [alert] {
        alert->SetActive(true);
        alert->SetMessage("Hello अर्जुन 🦊", "", nullptr, "Yes", nullptr, "No", nullptr);
      });
    });
    LoadScene("Sample");
    Run("wait 0.1");
  }

  json Run(const std::string& line) { return json::parse(Execute(player.Drive(), line)); }
  // Gives the first item of that name, or null if there is none.
  json Item(const std::string& name) {
    const json view = Run("look");
    const auto found = std::ranges::find(view["items"], json(name), [](const json& item) { return item["name"]; });
    return found == view["items"].end() ? json() : *found;
  }

  Player player{{.size = PixelSize{360, 640}}};
  Ref<TextInput> input;
};

TEST_F(DriverTest, LookTellsWhereATapLandsUntilSomethingCoversIt) {
  // The scene is 720 units wide here, so a unit is half a pixel: the middle at (0, 200) lands on
  // (180, 320 - 100), and 200 by 100 becomes 100 by 50.
  EXPECT_EQ(
      Item("Go"),
      json::parse(R"({"name":"Go","box":[130,195,100,50],"color":[1,1,1,1],"sprite":"button_gold","tap":[180,220]})"));
  EXPECT_EQ(Run("tap 180 220"), json::parse(R"({"ok":true})"));
  Run("wait 0.5");
  EXPECT_EQ(Item("lbl_Msg")["text"], "Hello अर्जुन 🦊");
  EXPECT_FALSE(Item("Go").contains("tap"));
  player.Shot("alert");
}

TEST_F(DriverTest, TypesIntoTheFocusedInput) {
  // No input has the focus yet.
  EXPECT_TRUE(Run("type early").contains("error"));
  player.Tap("Name");
  Run("type two words");
  EXPECT_EQ(input->Value(), "two words");
  Run("erase");
  EXPECT_EQ(input->Value(), "");
}

TEST_F(DriverTest, AShotIsThePictureOfTheScene) {
  const TempDir folder;
  const std::filesystem::path file = folder.Path() / "a shot.png";
  // The space in the name shows that a path runs to the end of the line.
  Run("shot " + file.string());
  std::ifstream stream(file, std::ios::binary);
  const Picture picture = Picture::Decode(std::string(std::istreambuf_iterator<char>(stream), {})).value();
  EXPECT_EQ(picture.Size(), Vec2(360, 640));
  const auto [goldRed, goldGreen, goldBlue, goldAlpha] = picture.At(140, 220);
  EXPECT_TRUE(goldRed > 200 && goldBlue < 140);
  // Bare felt between the button, which ends at 245, and the input, which starts at 400.
  const auto [feltRed, feltGreen, feltBlue, feltAlpha] = picture.At(180, 300);
  EXPECT_TRUE(feltRed < 40 && feltGreen > 100);
}

TEST_F(DriverTest, BadLinesGetAnErrorAndChangeNothing) {
  const json before = Run("look");
  for (const char* line : {"", "jump", "tap 1", "tap 180 220 3", "tap a b", "wait -1", "wait 1e99", "type", "back now",
                           "shot /no/such/folder/x.png", "\xFF"}) {
    EXPECT_TRUE(Run(line).contains("error")) << line;
  }
  // A tap with a number too many, for one, would open the alert if its first two were obeyed.
  EXPECT_EQ(Run("look"), before);
}

}  // namespace
}  // namespace skarnel::test
