/*
 * Tests the layer that registers the player, keeps the profile and stored documents up to date,
 * and synchronises settings files, with a loopback server standing for the backend. A test queues
 * replies through Result or ServeDocuments, passes Note() as the callback, and reads the outcome
 * as text with Answer. Payloads then decodes what the server received. A full SyncData run goes
 * through registration, update and document synchronisation, and the first failure ends it.
 */
#include "backend/api/tolvanek_api.h"

#include "backend_fixture.h"
#include "foundation/broker/message_broker.h"
#include "foundation/profile/player_profile.h"
#include "foundation/storage/local_storage.h"
#include "foundation/util/util.h"
#include "platform/web/web_client.h"
#include "support/recording_bridge.h"

namespace skarnel::api {
namespace {

using testing::ElementsAre;
using Text = TolvanekApi::Text;

// Undoes the client's escaping to get the JSON payload back: "+" gives a space and "%7b" the
// single byte "{". It works byte by byte, so %c3%a9 becomes the two bytes of é. A request without
// a signed body, such as a GET, would throw here.
Json PayloadOf(const test::HttpRequest& request) {
  const std::string escaped = Json::parse(request.body).at("payload");
  std::string text;
  // The step looks at the character just handled, so an escape advances by three and anything else
  // by one.
  for (std::size_t i = 0; i < escaped.size(); i += escaped[i] == '%' ? 3 : 1) {
    const char plain = escaped[i] == '+' ? ' ' : escaped[i];
    text += plain == '%' ? static_cast<char>(std::stoi(escaped.substr(i + 1, 2), nullptr, 16)) : plain;
  }
  return Json::parse(text);
}

class TolvanekApiTest : public test::BackendFixture {
 protected:
  // Pastes the result in as raw text. Valid JSON gives a success envelope with the message "ok"; a
  // text such as garbage spoils the whole reply, which one test relies on.
  void Result(const std::string& path, const std::string& result) {
    server.Answer(path, {R"({"error":false,"msg":"ok","result":)" + result + "}"});
  }

  // Serves every document but the broken one.
  void ServeDocuments(const std::string& broken = "") {
    // Echoes the requested label under the requested type, so asking for adsettings at 1.03 yields
    // {"adsettings":"1.03"}. The name is captured by value because the handler runs after this
    // function has returned.
    server.Handle("/Data/Sync", [broken](const test::HttpRequest& request) {
      const Json payload = PayloadOf(request);
      const std::string type = payload.at("tp");
      return test::HttpReply{Json{{"error", type == broken}, {"result", {{type, payload.at("lbl")}}}}.dump()};
    });
  }

  // Decodes what has arrived so far on one path, in order, without consuming it, so it can be
  // polled inside RunUntil.
  std::vector<Json> Payloads(const std::string& path) const {
    std::vector<Json> payloads;
    for (const test::HttpRequest& request : server.Requests()) {
      if (request.path == path) payloads.push_back(PayloadOf(request));
    }
    return payloads;
  }

  // A callback of any shape, and the text of what it was next called with.
  auto Note() {
    // The braced list fixes the order of evaluation, and the texts are joined with bars: false
    // with two absent texts reads "no|none|none". The lambda holds the fixture's address, and a
    // second call before Answer replaces the first text.
    return [this](const auto&... values) {
      const std::vector<std::string> texts = {Describe(values)...};
      m_answer = fmt::format("{}", fmt::join(texts, "|"));
    };
  }
  std::string Answer() {
    EXPECT_TRUE(RunUntil([this] { return m_answer.has_value(); }));
    // Takes the text and clears it, so the next Answer waits for a new call.
    return std::exchange(m_answer, {}).value_or("no answer");
  }

 private:
  // These overloads cover the types that callbacks pass. A new type needs its own; a plain char
  // pointer would silently choose bool, since that conversion ranks above building a Text.
  static std::string Describe(bool value) { return value ? "yes" : "no"; }
  static std::string Describe(const Text& text) { return text.value_or("none"); }
  static std::string Describe(const JsonRef& document) { return document->dump(); }
  static std::string Describe(const std::optional<Player>& player) {
    return player ? Describe(player->GetRaw()) : "none";
  }

  // Empty until a noted callback runs, and again once Answer has taken the text.
  std::optional<std::string> m_answer;
};

TEST_F(TolvanekApiTest, AnUnregisteredPlayerIsRegisteredUpdatedAndSynchronised) {
  LocalStorage& store = LocalStorage::Instance();
  // These stored values must reappear in the update request as dtk, fbtk and the group inside gd.
  store.SetString("gcm_token", "push");
  store.SetString("facebook_access_token", "social-token");
  store.SetInt("group_id", 4);
  const std::string updated = R"({"_id":"p1", "nm":"Ann", "nms":8, "fbtk":"social-token"})";
  Result("/Player/Register", R"({"player":{"_id":"p1","nm":"Ann","nms":7,"em":"a@b","wlt":{"diamonds":2},"gd":{}}})");
  // An update returns the player as a text that holds JSON, while registration returns an object.
  // The text is stored untouched, and the odd spacing in it lets the comparison after the restart
  // prove that.
  Result("/Player/Update", Json{{"updated", true}, {"player", updated}}.dump());
  Result("/Status/Version", R"({"vr":"1.5"})");
  ServeDocuments();
  int announcements = 0;
  MessageBroker::Subscribe("//app/player_registered", [&](const std::string&, const Json&) { ++announcements; });

  TolvanekApi::SyncData(Note());
  EXPECT_TRUE(TolvanekApi::IsRegistering() && TolvanekApi::isSyncing());
  EXPECT_EQ(Answer(), "yes");
  // The callback has already answered by now, so the remaining requests and the version check need
  // their own wait.
  ASSERT_TRUE(RunUntil([&] { return Payloads("/Data/Sync").size() == 4 && TolvanekApi::IsNewVersionAvailable(); }));
  EXPECT_FALSE(TolvanekApi::IsRegistering() || TolvanekApi::isSyncing());
  EXPECT_EQ(announcements, 1);

  const std::string head = R"({"aid":"app","av":"1.0","api":"1.0","di":")" + Util::DeviceId() + R"(","dt":"android",)";
  // The registration reply had 2 diamonds, no coins and empty game data; the update adds 100000
  // coins and counters of 10. Comparing parsed JSON makes key order and spacing irrelevant.
  const Json update =
      Json::parse(head + R"("dtk":"push", "em":"a@b", "fbid":"", "fbtk":"social-token", "ph":[], "_id":"p1",
      "nm":"Ann#7", "wlt":{"diamonds":2,"coins":100000},
      "gd":{"tot":10,"group":4,"win":10,"hit":10,"dth":10,"tr":10,"xp":10,"rf":"NA"}, "io":null, "eq":null})");
  const Json ads = Json::parse(head + R"("_id":"p1", "si":"", "lbl":"1.03", "tp":"adsettings", "lc":"en-us"})");
  EXPECT_EQ(Payloads("/Player/Register").at(0).at("fbtk"), "social-token");
  EXPECT_THAT(Payloads("/Player/Update"), ElementsAre(update));
  EXPECT_EQ(Payloads("/Data/Sync").at(0), ads);
  EXPECT_EQ(ReadData("jsons/adsettings"), R"({"adsettings":"1.03"})");
  EXPECT_EQ(ReadData("jsons/gamesettings"), R"({"gamesettings":"1.01"})");

  Restart();
  // The suffix 8 comes from the update's reply, replacing the 7 given at registration, and it
  // survives the restart.
  EXPECT_EQ(PlayerProfile::PlayerName(), "Ann#8");
  EXPECT_EQ(TolvanekApi::ApiPlayerStr(), updated);
  EXPECT_EQ(TolvanekApi::Player().value().PlayerId(), "p1");
}

TEST_F(TolvanekApiTest, ARegistrationThatFailsChangesNothingAndCanBeRepeated) {
  // The first two replies carry an error and a player given as text, and both yield no player. In
  // the third the callback does receive the document, but an empty id still leaves the player
  // unregistered.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"error":true,"result":{"player":{"_id":"p1"}}})", "none"},
      {R"({"result":{"player":"{}"}})", "none"},
      {R"({"result":{"player":{"_id":""}}})", R"({"_id":""})"},
  };
  for (const auto& [reply, answer] : cases) {
    server.Answer("/Player/Register", {reply});
    TolvanekApi::PlayerRegister("", {}, {}, {}, Note());
    // Made while the first call is still under way, this one must be dropped without its callback
    // ever running.
    TolvanekApi::PlayerRegister("", {}, {}, {}, [](const auto&) { ADD_FAILURE() << "a second registration ran"; });
    EXPECT_EQ(Answer(), answer);
    EXPECT_FALSE(TolvanekApi::IsRegistered() || TolvanekApi::ApiPlayerStr() || TolvanekApi::Player());
  }

  Result("/Player/Register", R"({"player":{"_id":"p1","nm":"Ann","nms":null}})");
  TolvanekApi::PlayerRegister("", {}, {}, {}, Note());
  EXPECT_NE(Answer(), "none");
  EXPECT_EQ(TolvanekApi::ApiPlayerStr(), R"({"_id":"p1","nm":"Ann","nms":null})");
  EXPECT_EQ(PlayerProfile::PlayerName(), "Ann");
}

TEST_F(TolvanekApiTest, CallsThatCannotWorkSendNothing) {
  TolvanekApi::PlayerCheckName("Ann", Note());
  EXPECT_EQ(Answer(), "no|none|none");
  TolvanekApi::PlayerUpdateName("Ann", Note());
  EXPECT_EQ(Answer(), "no|none");

  // An id that is already set rules out registration, even though it did not come from this
  // backend. There is still no stored document, so the update below has nothing to send.
  PlayerProfile::SetPlayerId("from the table server");
  TolvanekApi::PlayerRegister("", {}, {}, {}, Note());
  EXPECT_EQ(Answer(), "none");
  TolvanekApi::PlayerUpdate([](bool) { ADD_FAILURE() << "there is no document to update"; });

  ServeDocuments();
  // The type becomes a file name under jsons/, so types that are empty or could lead out of that
  // directory are refused before a request is made.
  for (const char* type : {"../Avatar", "/tmp/x", "..", ""}) {
    TolvanekApi::DataSync(type, "1", Note());
    EXPECT_EQ(Answer(), "no") << type;
  }
  TolvanekApi::DataSync("plain", "1", Note());
  EXPECT_EQ(Answer(), "yes");
  // Counts the entire test: only the plain type reached the server.
  EXPECT_EQ(server.Requests().size(), 1u);
}

TEST_F(TolvanekApiTest, NamesAreCheckedAndChanged) {
  PlayerProfile::SetPlayerId("p1");
  // Answers read as availability, name and message. A suffix may be a number or text, and a
  // missing one shows as #0. The third reply gives availability as text and a ban, and the name
  // comes back unavailable and without a suffix.
  const std::pair<const char*, const char*> checks[] = {
      {R"({"available":true,"nms":"7"})", "yes|Ann#7|ok"},
      {R"({"available":true,"banned":false})", "yes|Ann#0|ok"},
      {R"({"available":"true","banned":true,"nms":7})", "no|Ann|ok"},
      {"garbage", "no|Ann#0|Error in deserializing JSON"},
  };
  for (const auto& [result, answer] : checks) {
    Result("/Player/CheckName", result);
    TolvanekApi::PlayerCheckName("Ann", Note());
    EXPECT_EQ(Answer(), answer);
  }

  // The cases build on one another, since the profile keeps its name between them. A refused
  // change leaves the name empty, hence the trailing space; an accepted one without a player takes
  // the requested name; one with a player takes the name and suffix from the reply.
  const std::pair<const char*, const char*> changes[] = {
      {R"({"updated":false,"player":{"nm":"Bo"}})", "no|ok "},
      {R"({"updated":true})", "yes|ok Bo"},
      {R"({"updated":true,"player":{"nm":"Bo","nms":2}})", "yes|ok Bo#2"},
  };
  for (const auto& [result, expected] : changes) {
    Result("/Player/Update", result);
    TolvanekApi::PlayerUpdateName("Bo", Note());
    const std::string answer = Answer();
    EXPECT_EQ(answer + " " + PlayerProfile::PlayerName(), expected);
  }
}

TEST_F(TolvanekApiTest, OverlappingRunsEachStopAtTheirFirstFailure) {
  PlayerProfile::SetPlayerId("p1");
  LocalStorage::Instance().SetString("api_player", R"({"_id":"p1"})");
  // The player comes as an object where an update needs text, so the stored document must stay as
  // it was.
  Result("/Player/Update", R"({"updated":true,"player":{"nm":"An object, not a text"}})");
  WriteData("jsons/adsettings", "{}");
  ServeDocuments("adsettings");

  std::vector<bool> outcomes;
  // Both runs start before a frame passes. The second logs that a sync is under way but still runs
  // and reports its own outcome.
  for (int run = 0; run < 2; ++run) TolvanekApi::SyncData([&](bool status) { outcomes.push_back(status); });
  ASSERT_TRUE(RunUntil([&] { return outcomes.size() == 2; }));
  EXPECT_THAT(outcomes, ElementsAre(false, false));
  // One request per run: the failing adsettings document keeps the later ones from being asked
  // for, and the file on disk keeps its old content.
  EXPECT_EQ(Payloads("/Data/Sync").size(), 2u);
  EXPECT_EQ(ReadData("jsons/adsettings"), "{}");
  EXPECT_EQ(TolvanekApi::ApiPlayerStr(), R"({"_id":"p1"})");
  EXPECT_THAT(Log(), testing::HasSubstr("[API] Sync -> Already Syncing"));
}

TEST_F(TolvanekApiTest, OnlyAGreaterVersionIsAnnounced) {
  // Replies with a finished response and no network. The reply is copied when a request is sent,
  // so a case can set the body after providing the client.
  struct Instant : platform::WebClient {
    platform::WebTransfer Send(platform::WebRequest) override { return std::make_shared<platform::WebResponse>(reply); }
    platform::WebTransfer Ping(const std::string&) override { return nullptr; }
    void Poll() override {}
    platform::WebResponse reply{.isDone = true};
  };
  // The columns are the installed version, the offered one and the expected number of
  // announcements. The offer may be a number or text; an equal version or one that is not a number
  // stays quiet. An installed 1.4.1 gives way even to 0.1.
  const std::tuple<std::string, Json, int> cases[] = {
      {"1.4", 1.5, 1}, {"1.4", "1.4", 0}, {"1.4.1", "0.1", 1}, {"1.4", "new", 0}};
  for (const auto& [installed, offered, expected] : cases) {
    Restart();
    Configure();
    Provide<platform::NativeBridge, test::RecordingBridge>().results["versionName"] = installed;
    Provide<platform::WebClient, Instant>().reply.body = Json{{"result", {{"vr", offered}}}}.dump();
    int raised = 0;
    TolvanekApi::OnNewVersionAvailable([&] { ++raised; });
    TolvanekApi::VersionCheck();
    RunFrames(3);
    EXPECT_EQ(raised, expected) << installed << " " << offered;
  }
}

TEST_F(TolvanekApiTest, OpponentsComeAsTheWholeResult) {
  Result("/GameSession/GetOpponents", R"({"opponents":[],"more":1})");
  TolvanekApi::FetchOpponents(Note());
  EXPECT_EQ(Answer(), R"({"opponents":[],"more":1})");
  Result("/GameSession/GetOpponents", R"({"more":1})");
  TolvanekApi::FetchOpponents(Note());
  // Without an opponents entry the callback still runs, with a null document, although the result
  // holds other values.
  EXPECT_EQ(Answer(), "null");
  EXPECT_EQ(Payloads("/GameSession/GetOpponents").at(0).at("cnt"), 15);
}

TEST_F(TolvanekApiTest, ResultValuesOfAnotherKindGiveTheDefault) {
  const APIResponse response(Json::parse(R"({"result":{"n":3,"text":"3","player":{"nm":"Ann"}}})"));
  EXPECT_EQ(TolvanekApi::CheckAPIResponseAndGet(response, "n", -1), 3);
  // The text "3" is not converted to a number, so the default comes back.
  EXPECT_EQ(TolvanekApi::CheckAPIResponseAndGet(response, "text", -1), -1);
  TolvanekApi::CheckAPIResponseGetObjAndCallback<JsonRef>(response, "n", Note());
  EXPECT_EQ(Answer(), "null");
  // The converter turns the object into a Player before the callback sees it; the call above asks
  // for the bare document and gets null because n is a number.
  TolvanekApi::CheckAPIResponseGetObjAndCallback(response, "player", MakeRecord<Player>, Note());
  EXPECT_EQ(Answer(), R"({"nm":"Ann"})");
}

}  // namespace
}  // namespace skarnel::api
