/*
 * Exercises the Util helpers, from plain text and list functions to those that reach files,
 * sprites, the web, rooms and the device. The pure helpers are compared with fixed results. The
 * others run inside the fixture's engine, where frames advance the clock and files go to a data
 * folder of the test's own. Platform services are swapped for small recording or scripted ones
 * through Provide, so a test can see which calls got through and decide what they answer.
 */
#include "foundation/util/util.h"

#include <numeric>

#include "engine/assets.h"
#include "engine/scene/world.h"
#include "foundation/connection/connector.h"
#include "foundation/jobs/job.h"
#include "foundation/loopback_peer.h"
#include "foundation/profile/settings.h"
#include "foundation/util/handle_text_file.h"
#include "foundation/util/util_documents.h"
#include "foundation/util/util_lists.h"
#include "foundation/util/util_sprites.h"
#include "foundation/util/util_web.h"
#include "foundation/util/util_xml.h"
#include "platform/deployment_settings.h"
#include "platform/system/vibrator.h"
#include "support/recording_bridge.h"
#include "support/restartable_test.h"
#include "support/scripted_server.h"

namespace skarnel {
namespace {

using testing::ElementsAre;
using UtilTest = test::RestartableTest;

TEST_F(UtilTest, ChipAmountsReadInLakhsAndCrores) {
  // Amounts from 100000 up are shown in lakhs, from 10000000 up in crores, with at most two
  // decimals. 9999999 is 99.99999 lakhs and rounds to 100 without moving on to crores. Exact
  // halves go down: 1.125 gives 1.12 and 1.375 gives 1.37. Negative amounts keep their digits,
  // grouped by thousands.
  const std::pair<int, const char*> cases[] = {{0, "0"},
                                               {-500, "-500"},
                                               {-5000000, "-5,000,000"},
                                               {99999, "99,999"},
                                               {100000, "1 La"},
                                               {250000, "2.5 La"},
                                               {9999999, "100 La"},
                                               {10000000, "1 Cr"},
                                               {12345678, "1.23 Cr"},
                                               {11250000, "1.12 Cr"},
                                               {13750000, "1.37 Cr"}};
  for (const auto& [chips, text] : cases) EXPECT_EQ(Util::GetChipInString(chips), text);
}

TEST_F(UtilTest, TextsAndNumbers) {
  EXPECT_EQ(Util::SHA1Encode("abc"), "a9993e364706816aba3e25717850c26c9cd0d89d");
  EXPECT_EQ(Util::GetHandRankWithPercentage(cards::FromNames("7S 7H 7C")), "Trail");
  EXPECT_EQ(Util::GetHandRankWithPercentage({}), "");
  // Commas at the end are dropped, even one that belongs to the last value.
  EXPECT_EQ(Util::ConvertToString(std::map<std::string, std::string>{{"a", "1"}, {"b", "2,"}}), "a:1,b:2");
  std::vector<int> numbers = {9, 2, 1, 5};
  // Sorted, the numbers are 1, 2, 5, 9. The middle pair averages 3.5, which integer division cuts
  // to 3.
  EXPECT_EQ(Util::Median(numbers), 3);

  Shared<platform::DeploymentSettings>().social.pictureUrl = "https://host";
  // The slash in the id is escaped, so the id stays a single path segment. Escaping leaves dots as
  // they are, so ".." gets no address at all, like an empty id.
  EXPECT_EQ(Util::GetFBAvatarURL("a/b"), "https://host/a%2Fb/picture?type=square&width=100&height=100");
  for (const char* id : {"", ".."}) EXPECT_EQ(Util::GetFBAvatarURL(id), "");
}

TEST_F(UtilTest, ListHelpersKeepOrder) {
  const std::vector<std::string> words = {"aa", "b", "cc", "b"};
  const auto length = [](const std::string& word) { return word.size(); };
  const auto isShort = [](const std::string& word) { return word.size() == 1; };
  EXPECT_THAT(Util::UniqueList(words), ElementsAre("aa", "b", "cc"));
  EXPECT_THAT(Util::Select(Util::FilterList(words, isShort), length), ElementsAre(1, 1));
  // With identity each word is its own list, so the result is the letters of all words in a row.
  EXPECT_THAT(Util::SelectMany(words, std::identity()), ElementsAre('a', 'a', 'b', 'c', 'c', 'b'));
  EXPECT_EQ(Util::IndexOf(words, isShort), 1);
  EXPECT_EQ(Util::IndexOf(std::vector<std::string>(), isShort), -1);
  // "aa" and "cc" are equally long, and the first of them wins. An empty list has no largest
  // element, hence the exception, whereas IndexOf can answer -1.
  EXPECT_EQ(Util::MaxBy(words, length), "aa");
  EXPECT_THROW(Util::MaxBy(std::vector<std::string>(), length), std::invalid_argument);
  EXPECT_EQ(Util::GetComparisonDescending(length)(words[0], words[1]), -1);
}

TEST_F(UtilTest, AShuffleFollowsTheMillisecond) {
  // The engine's clock moves only with frames, so two shuffles within one frame share their seed
  // and their order. One frame later the seed differs, and the same order of 52 cards is then
  // practically ruled out.
  std::vector<int> deck(52);
  std::iota(deck.begin(), deck.end(), 0);
  const std::vector<int> first = Util::Shuffle(deck);
  EXPECT_THAT(first, testing::UnorderedElementsAreArray(deck));
  EXPECT_EQ(Util::Shuffle(deck), first);
  RunFrames(1);
  EXPECT_NE(Util::Shuffle(deck), first);
}

TEST_F(UtilTest, SpritesAreFittedByTheirLongerSide) {
  const Ref<Sprite> sprite = Object::Create("Picture")->Add<Sprite>("pill", Vec2(5, 500));  // Drawn as 96 by 64.
  // The longer side becomes 48, a factor of 48 / 96 = 0.5, which takes the height from 64 to 32.
  // The size given when the sprite was added plays no part.
  Util::SetObjectBySize(48, sprite);
  EXPECT_EQ(sprite->Size(), Vec2(48, 32));

  // Here the sprite keeps the picture's own size and its owner is scaled instead: 73 / 146 = 0.5.
  // Fitting it to 73 afterwards changes the size itself, to 104 / 2 by 146 / 2.
  Util::SetSpriteWithHeight(sprite, "CARD_BASE", 73);
  EXPECT_EQ(sprite->Size(), Vec2(104, 146));
  EXPECT_EQ(sprite->Owner()->Scale(), Vec2(0.5f));
  Util::SetObjectBySize(73, sprite);
  EXPECT_EQ(sprite->Size(), Vec2(52, 73));

  // Hexadecimal 33 is 51, and 51 / 255 is 0.2. The last pair, 80, is ignored: the colour comes out
  // opaque. A leading # is refused.
  EXPECT_EQ(Util::GetColorByCode("FF003380"), (Color{1, 0, 0.2f, 1}));
  EXPECT_THROW(Util::GetColorByCode("#FF0033"), std::invalid_argument);
}

TEST_F(UtilTest, ATurnBuzzesTwice) {
  struct Counter : platform::Vibrator {
    void Vibrate() override { ++count; }
    int count = 0;
  };
  auto& buzzes = Provide<platform::Vibrator, Counter>();
  // The pairs are the elapsed seconds of a ten-second turn and the buzzes so far. The first buzz
  // has come by 1 s and the second by 5 s; repeating a time or going on to the end adds none,
  // because the index remembers which buzzes were given.
  for (const auto& [elapsed, count] : {std::pair{0.1f, 0}, {1, 1}, {1, 1}, {5, 2}, {10, 2}}) {
    Util::Vibrate(elapsed, 10);
    EXPECT_EQ(buzzes.count, count) << elapsed;
  }
  // With the index back at 0 a buzz would be due again, so only the setting can hold it back. The
  // index must not advance either, or the buzz would be counted as given.
  Util::SetIVibrateIndex(0);
  Settings::SetIsVibrationOn(false);
  Util::Vibrate(1, 10);
  Util::Vibrate();
  EXPECT_EQ(buzzes.count, 2);
  EXPECT_EQ(Util::iVibrateIndex(), 0);
}

TEST_F(UtilTest, AFileInTheDataFolderReplacesTheResource) {
  Provide<Assets>(DataPath("assets"));
  const auto load = [] { return Util::DeSerializeJsonDocFromCacheOrResource("jsons/a")->dump(); };
  // A resource that is missing or broken reads as null, while valid JSON of the wrong kind throws.
  EXPECT_EQ(load(), "null");
  WriteData("assets/documents/jsons/a.json", "{");
  EXPECT_EQ(load(), "null");
  WriteData("assets/documents/jsons/a.json", "[]");
  EXPECT_ANY_THROW(load());

  WriteData("assets/documents/jsons/a.json", R"({"from":"resource"})");
  // An empty file or a bare null counts as no file, so the resource is used.
  for (const char* nothing : {"", "null"}) {
    WriteData("jsons/a", nothing);
    EXPECT_EQ(load(), R"({"from":"resource"})");
  }
  // Damaged content in the data folder throws instead of quietly giving way to the resource.
  for (const char* bad : {"{", "[]"}) {
    WriteData("jsons/a", bad);
    EXPECT_ANY_THROW(load()) << bad;
  }
  EXPECT_TRUE(Util::SerializeJsonDocToFile(DataPath("jsons/a"), Json{{"from", "file"}}, nullptr));
  EXPECT_EQ(load(), R"({"from":"file"})");
  // "jsons/a" is a file by now, so no folder can be made there and the failure is returned as
  // false.
  EXPECT_FALSE(Util::SerializeJsonDocToFile(DataPath("jsons/a/below-a-file"), Json::object()));
}

// Wraps arbitrary JSON, so one type can carry all the shapes the XML test needs. The XML name is
// the root element a reader insists on.
struct Note {
  static constexpr char kXmlName[] = "Note";
  Json content;

  friend void to_json(Json& json, const Note& note) { json = note.content; }
  friend void from_json(const Json& json, Note& note) { note.content = json; }
};

TEST_F(UtilTest, XmlGivesBackWhatWasWritten) {
  // Picked for what XML handles badly: a key that is no valid element name, an ampersand, a text
  // of one space, an empty text and an empty object. Numbers, true and null must also come back
  // with their types.
  const Note note{Json::parse(R"({"a <b>":["x & y"," ","",1,2.5,true,null,{}]})")};
  // A missing file is an empty result, but a file with another root element is an error and
  // throws.
  EXPECT_FALSE(Util::DeSerializeGameResourceObject<Note>("note"));
  Util::SerializeToXML(note, DataPath("note"));
  EXPECT_EQ(Util::DeSerializeGameResourceObject<Note>("note").value().content, note.content);
  WriteData("note", R"(<Other type="object"/>)");
  EXPECT_ANY_THROW(Util::DeSerializeFromFile<Note>(DataPath("note")));
}

TEST_F(UtilTest, OnlyAGetIsHeldBackWhileUnreachable) {
  test::HttpServer server;
  server.Answer("/a", {.body = "reply"});
  std::vector<std::string> replies;
  const auto note = [&](const platform::WebTransfer& transfer) {
    replies.push_back(transfer ? transfer->body : "none");
  };

  Util::SetIsInternetReachable(false);
  // While unreachable, the GET calls back with a null transfer and never reaches the server. The
  // POST is sent regardless, which is why there are two replies but one request.
  Job::Create(Util::ExecuteGetCommand(server.Url("/a"), note));
  Job::Create(Util::ExecutePostCommandWithBasicAuth(server.Url("/a"), "user", "päss", "{}", note));
  ASSERT_TRUE(RunUntil([&] { return replies.size() == 2; }));
  EXPECT_THAT(replies, ElementsAre("none", "reply"));
  ASSERT_EQ(server.Requests().size(), 1u);
  EXPECT_EQ(server.Requests()[0].headers.at("Authorization"), "Basic dXNlcjpwP3Nz");
}

TEST_F(UtilTest, AServerWithAnUntrustedCertificateNeverGetsTheRequest) {
  test::LoopbackPeer peer(DataPath("server.crt"), test::LoopbackPeer::Speaks::Tls);
  platform::WebTransfer outcome;
  Job::Create(Util::ExecutePostCommand(fmt::format("https://localhost:{}/", peer.Port()), "secret",
                                       [&](const platform::WebTransfer& transfer) { outcome = transfer; }));
  // The peer is served from this loop, so without Pump the handshake could not go on. The wait
  // ends on an outcome or on received bytes; once the latter are ruled out, the outcome can't be
  // null below.
  ASSERT_TRUE(RunUntil([&] {
    peer.Pump();
    return outcome || !peer.Received().empty();
  }));
  ASSERT_EQ(peer.Received(), "");
  EXPECT_THAT(outcome->error, testing::HasSubstr("peer certificate"));
}

TEST_F(UtilTest, TheTextFileProbeLogsWhatWasAppended) {
  const Ref<HandleTextFile> probe = Object::Create("Probe")->Add<HandleTextFile>();
  probe->path = DataPath("test.txt");
  // Writing appends, so after two calls the logged content holds both lines.
  probe->WriteString();
  probe->WriteString();
  RunFrames(1);
  EXPECT_THAT(Log(), testing::ContainsRegex("->>> Test\nTest\n\n.*->>> \n"));
}

TEST_F(UtilTest, TheReachabilityCheckFollowsThePings) {
  // Answers a ping at once or leaves it open for good, and notes the game time of each one in
  // whole seconds.
  struct Pinger : platform::WebClient {
    platform::WebTransfer Send(platform::WebRequest) override { return nullptr; }
    platform::WebTransfer Ping(const std::string&) override {
      times.push_back(std::lround(Shared<Clock>().GameTime()));
      return std::make_shared<platform::WebResponse>(platform::WebResponse{.isDone = answers});
    }
    void Poll() override {}
    bool answers = false;
    std::vector<long> times;
  };
  auto& pinger = Provide<platform::WebClient, Pinger>();
  Util::StartInternetReachabilityCheck();
  // A second start must not add a second round of pings, which would show up as extra times below.
  Util::StartInternetReachabilityCheck();
  // The ping at 0 s stays unanswered, so after 6 s the internet counts as unreachable. The next
  // one, at 10 s, is answered, and the following one comes 20 s later. The run ends at 32 s.
  RunFrames(6 * 60);
  EXPECT_FALSE(Util::IsInternetReachable());
  pinger.answers = true;
  RunFrames(26 * 60);
  EXPECT_TRUE(Util::IsInternetReachable());
  EXPECT_THAT(pinger.times, ElementsAre(0, 10, 30));
}

TEST_F(UtilTest, LeavingARoomSilencesItsListeners) {
  auto& server = Provide<platform::Network, test::ScriptedServer>();
  Shared<World>().AddScene("Home", [](Ref<Object>) {});
  const Ref<Connector> connector = Object::Create("Connector")->Add<Connector>();
  connector->connect();
  RunFrames(3);
  connector->joinRoom("Skarnel");
  RunFrames(1);
  int heard = 0;
  // The listeners share the tag "GAME", the one LeaveRoom is given. They are added once the room
  // is joined, so whatever they hear could only come after leaving.
  for (const char* event : {"onRoomLeft", "onRoomExtensionResponse"}) {
    connector->AddActionListener(connector, "GAME", event, [&](const ClientEvent&) { ++heard; });
  }
  connector->AddOnMessageListener(connector, "GAME", "", [&](const Constant::ChatMessage&) { ++heard; });

  // Without a scene name the room is left and the current scene stays. What the server pushes
  // afterwards must find no listener.
  Util::LeaveRoom("Skarnel", "GAME", std::nullopt);
  server.PushAction(806);
  server.PushChat("Hello", 1, 2);
  RunFrames(2);
  EXPECT_FALSE(server.Room());
  EXPECT_EQ(heard, 0);

  // The room has already been left, yet the named scene is still loaded.
  Util::LeaveRoom("Skarnel", "GAME", "Home");
  RunFrames(1);
  EXPECT_EQ(Shared<World>().SceneName(), "Home");
}

TEST_F(UtilTest, AnAppIsInstalledWhenItCanBeLaunched) {
  // Without the recording bridge the answer is no.
  EXPECT_FALSE(Util::CheckIfAndroidAppIsInstalled("a.b"));
  auto& bridge = Provide<platform::NativeBridge, test::RecordingBridge>();
  EXPECT_TRUE(Util::CheckIfAndroidAppIsInstalled("a.b"));
  // An empty result stands for a package with no launch intent. A failing Java call likewise ends
  // in false and not in an exception.
  bridge.results["getLaunchIntentForPackage"] = std::monostate();
  EXPECT_FALSE(Util::CheckIfAndroidAppIsInstalled("a.b"));
  bridge.failing = {"getPackageManager"};
  EXPECT_FALSE(Util::CheckIfAndroidAppIsInstalled("a.b"));
}

}  // namespace
}  // namespace skarnel
