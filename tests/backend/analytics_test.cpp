/*
 * Checks how published game moments turn into analytics output, first through AnalyticsManager and
 * the message broker, then by calling the two providers directly. The primary provider's lines are
 * read back from a file in the data directory, while the secondary one reports to a client that
 * records its calls. Settings and the stored group id have to be in place before Init, which picks
 * the providers and events from them.
 */
#include "backend/analytics/analytics_manager.h"
#include "backend/analytics/primary_analytics_provider.h"
#include "backend/analytics/secondary_analytics_provider.h"
#include "foundation/broker/message_broker.h"
#include "foundation/storage/local_storage.h"
#include "support/restartable_test.h"

namespace skarnel {
namespace {

using testing::ElementsAre;

class AnalyticsTest : public test::RestartableTest {
 protected:
  // "name PP" for each line that the analytics file has gained.
  std::vector<std::string> TakeEvents() {
    // A missing file reads as empty text and gives no events. Removing it after the read makes the
    // next call return only newer lines.
    std::istringstream lines(ReadData("analytics.jsonl").value_or(""));
    std::filesystem::remove(DataPath("analytics.jsonl"));
    std::vector<std::string> events;
    for (std::string line; std::getline(lines, line);) {
      const Json entry = Json::parse(line);
      EXPECT_EQ(entry.at("params").size(), 1u);
      events.push_back(TextForm(entry.at("event")) + " " + TextForm(entry.at("params").at("PP")));
      // A timed entry gains a third word, as in "Load eventName:Load begin".
      if (entry.contains("timed")) events.back() += " " + TextForm(entry.at("timed"));
    }
    return events;
  }
};

TEST_F(AnalyticsTest, APublishedMomentReachesTheFilePacked) {
  AnalyticsManager::Init();
  // A repeated Init must not subscribe again, or the events below would be listed twice.
  AnalyticsManager::Init();
  MessageBroker::Publish(Messages::NewGameStart, "gcount", "7");
  MessageBroker::Publish(Messages::ExitToHomeScreen);
  // Parameters with an empty name or a null value are dropped, so four go in and
  // "rpoint:4.1;pos:2;" comes out ahead of the closing ":NA".
  MessageBroker::Publish(Messages::Round1_End, {{"rpoint", 4.1}, {"", "x"}, {"absent", nullptr}, {"pos", 2}});
  MessageBroker::Publish(Messages::Home_Chips_01_a_Tap);
  EXPECT_THAT(TakeEvents(),
              ElementsAre("NewGameStart gcount:7;:NA", "ExitToHomeScreen :NA", "Round1_End rpoint:4.1;pos:2;:NA"));
  EXPECT_THROW(AnalyticsManager::LogEvent("Unknown"), std::invalid_argument);
}

TEST_F(AnalyticsTest, TheSettingsChooseWhatIsSent) {
  // Group 3 is limited to its incl list, and excl still removes GameQuit from that, which leaves
  // Home_GameStart. Group 4 has no entry, so only excl applies and Round5_End passes too.
  const std::string choosy = R"({"analytics":[{"prov":"Primary", "isact":true, "excl":["GameQuit"],
                                               "grp":[{"id":"3", "incl":["Home_GameStart","GameQuit"]}]}]})";
  const std::tuple<std::string, int, std::vector<std::string>> cases[] = {
      {choosy, 3, {"Home_GameStart :NA"}},
      {choosy, 4, {"Home_GameStart :NA", "Round5_End :NA"}},
      {R"({"analytics":[{"prov":"Primary", "isact":false}, {"prov":"Secondary", "isact":true}]})", 4, {}},
      {"{}", 4, {}},
  };
  for (const auto& [settings, group, expected] : cases) {
    Restart();
    WriteData("jsons/analytics", settings);
    LocalStorage::Instance().SetInt("group_id", group);
    AnalyticsManager::Init();
    for (const char* topic : {"//Home_GameStart", "//GameQuit", "//Round5_End"}) MessageBroker::Publish(topic);
    EXPECT_EQ(TakeEvents(), expected) << settings;
    EXPECT_EQ(AnalyticsManager::IsInitialized(), !expected.empty());
  }
}

TEST_F(AnalyticsTest, TimedEventsNeedAMethodAndAName) {
  PrimaryAnalyticsProvider provider;
  // Semicolons separate the packed pairs, so they are stripped from values: "a;;" is written as
  // "a".
  provider.LogCustom("ste", {{"eventName", "Load"}, {"note", "a;;"}});
  provider.LogCustom("ete", {{"eventName", "Load"}});
  provider.LogCustom("other", {{"eventName", "Load"}});
  provider.LogCustom("ste", nullptr);
  // A missing parameter object is ignored, but a name that is not text throws.
  EXPECT_ANY_THROW(provider.LogCustom("ste", {{"eventName", 1}}));
  EXPECT_THAT(TakeEvents(), ElementsAre("Load eventName:Load;note:a begin", "Load eventName:Load end"));
}

TEST_F(AnalyticsTest, TheSecondProviderSplitsTheParameters) {
  struct Client : SecondaryAnalyticsClient {
    void Init(const std::string&) override {}
    void SetUserId(const std::string&) override {}
    void SetUserProperties(const Json& properties) override { calls.push_back("user " + properties.dump()); }
    void LogEvent(const std::string& name, const Json& properties) override {
      calls.push_back(name + properties.dump());
    }
    void StartTracking() override { calls.push_back("start"); }
    void EndTracking() override { calls.push_back("end"); }
    std::vector<std::string> calls;
  } client;
  SecondaryAnalyticsProvider provider(client);
  provider.LogCustom("StartSession", nullptr);
  // The parameter with the empty name goes out first as a user property, and the rest follow with
  // the event.
  provider.LogEvent("GameQuit", {{"rnd", "2"}, {"", "NA"}});
  EXPECT_THAT(client.calls, ElementsAre("start", R"(user {"":"NA"})", R"(GameQuit{"rnd":"2"})"));
}

}  // namespace
}  // namespace skarnel
