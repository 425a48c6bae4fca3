/*
 * Pins down what ApiClient puts on the wire and what its callbacks receive, using a real HTTP
 * server on loopback. Tests of outgoing traffic start an operation and take the server's requests
 * in order through NextRequest. Tests of replies go through Answer, which runs frames until the
 * callback fires and returns the envelope as text. The count of unreachable attempts is shared
 * between operations, so a failed POST affects later GETs until a POST succeeds.
 */
#include "backend/api/api_client.h"

#include <regex>

#include "backend_fixture.h"
#include "foundation/util/util.h"
#include "platform/web/web_client.h"

namespace skarnel::api {
namespace {

// One envelope stands for failures of different kinds: a refused connection, a status of 500, a
// reply cut short, a body that is not a JSON object, and settings that are missing.
constexpr char kFailure[] =
    "[APIResponse: IsError=True, Message=Error in deserializing JSON, Result=, IsResultValid=False]";

class ApiClientTest : public test::BackendFixture {
 protected:
  // Waits for a request beyond those already taken, so requests must be checked in the order they
  // were sent. If none arrives, at() throws and ends the test there.
  test::HttpRequest NextRequest() {
    EXPECT_TRUE(RunUntil([this] { return server.Requests().size() > m_seen; }));
    return server.Requests().at(m_seen++);
  }

  // Builds the expected body from readable JSON by escaping it the way the client does: {"pg":2}
  // becomes %7b%22pg%22%3a2%7d. The patterns are regular expressions, hence the backslashes before
  // brackets and braces. None matches a percent sign or a hex digit, so later replacements leave
  // earlier ones alone. Only characters listed here are escaped; expected JSON with others, such
  // as a space, needs a new pair.
  void ExpectPost(const std::string& path, const std::string& signature, const std::string& json) {
    SCOPED_TRACE(path);
    std::string payload = json;
    for (const auto& [plain, escaped] : {std::pair{"\"", "%22"},
                                         {",", "%2c"},
                                         {":", "%3a"},
                                         {"\\[", "%5b"},
                                         {"\\]", "%5d"},
                                         {"\\{", "%7b"},
                                         {"\\}", "%7d"}}) {
      payload = std::regex_replace(payload, std::regex(plain), escaped);
    }
    const test::HttpRequest request = NextRequest();
    EXPECT_EQ(request.method + " " + request.target, "POST " + path);
    EXPECT_EQ(request.headers.at("Content-Type"), "application/json");
    EXPECT_EQ(request.body, "{ \"key\":\"" + signature + "\", \"payload\":\"" + payload + "\" }");
  }

  // The text form of the one envelope that the operation answers with.
  std::string Answer(const std::function<Job(ApiClient::Callback)>& operation) {
    // Shared with the callback, because a late call could still come after a failed wait has left
    // this function.
    const auto answers = std::make_shared<std::vector<std::string>>();
    operation([answers](const APIResponse& response) { answers->push_back(response.ToString()); });
    EXPECT_TRUE(answers->empty()) << "called back from inside the call";
    EXPECT_TRUE(RunUntil([&] { return !answers->empty(); }));
    // Further frames give a wrongly repeated callback the chance to show up in the count.
    RunFrames(3);
    EXPECT_EQ(answers->size(), 1u);
    return answers->at(0);
  }
  // Binds fixed arguments so that the operation has the same shape as StatusVersion and can be
  // handed to Answer.
  static Job GetPlayer(ApiClient::Callback callback) {
    return ApiClient::PlayerGetPlayer({}, "p", std::move(callback));
  }

 private:
  // Number of requests already taken, which is also the index of the next one.
  std::size_t m_seen = 0;
};

// The signatures in these two tests were worked out with Python's urllib and hashlib.
TEST_F(ApiClientTest, EveryOperationSendsItsExactBytes) {
  const ApiClient::Head head{.appId = "app", .appVer = "2"};
  const ApiClient::Contact contact{.fbId = "f", .fbTk = "social-token", .phoneNumbers = {"1"}};
  const ApiClient::Progress progress{
      .walletValues = {{"coins", 5}}, .itemsOwned = Json::array(), .itemsEquipped = Json::object()};
  // Left empty on purpose: operations must accept a callback that holds nothing.
  const ApiClient::Callback ignore;

  ApiClient::StatusVersion(ignore);
  // This one is a GET without a signed body, so ExpectPost does not fit. No head is passed either;
  // app and pub come from the fixture's settings.
  const test::HttpRequest version = NextRequest();
  EXPECT_EQ(version.method + " " + version.target, "GET /Status/Version?dt=android&appid=app&pub=pub");

  ApiClient::PlayerRegister(head, contact, ignore);
  ExpectPost("/Player/Register", "d5f3c3ed550d16a837dcc9dafcc9f64acb9901c0",
             R"({"aid":"app","av":"2","api":"1.0","di":"","dt":"","dtk":"","em":"","fbid":"f","fbtk":"social-tok)"
             R"(en","ph":["1"],"gd":{"tot":0,"win":0,"hit":0,"dth":0,"tr":0,"rf":"","v_start":0,"v_finish":0,"v_)"
             R"(zapr_start":0,"v_zapr_complete":0,"v_iron_start":0,"v_iron_complete":0,"v_appnext_start":0,"v_ap)"
             R"(pnext_complete":0,"v_unity_start":0,"v_unity_complete":0,"v_vungle_start":0,"v_vungle_complete":)"
             R"(0}})");
  // Progress leaves its game data unset, which is sent as null, whereas the empty array and object
  // are sent as they are. PlayerRegister above sends a full set of zero counters instead.
  ApiClient::PlayerUpdate(head, contact, "p", "Ann", progress, ignore);
  ExpectPost("/Player/Update", "1889ff5aaccea371bca0fa43115183111a838397",
             R"({"aid":"app","av":"2","api":"1.0","di":"","dt":"","dtk":"","em":"","fbid":"f","fbtk":"social-tok)"
             R"(en","ph":["1"],"_id":"p","nm":"Ann","wlt":{"coins":5},"gd":null,"io":[],"eq":{}})");
  ApiClient::PlayerCheckName(head, {}, "p", "Ann", 1, ignore);
  ExpectPost("/Player/CheckName", "6a9fcfce915836eb7f7b9eb03c273841d8b6534d",
             R"({"aid":"app","av":"2","api":"1.0","di":"","dt":"","dtk":"","_id":"p","nm":"Ann","nms":1})");
  // The absent name is sent as null, and the request shares its path with PlayerUpdate.
  ApiClient::PlayerUpdateName(head, "t", "p", {}, ignore);
  ExpectPost("/Player/Update", "9c5a71eae16ec8e5ef1c2a485407bfb77fb1d915",
             R"({"aid":"app","av":"2","api":"1.0","di":"","dt":"","dtk":"t","_id":"p","nm":null})");
  // Here an unset di and dt are sent as null and dtk is left out, while the requests above send
  // empty texts. The signature covers the exact text, so the two forms are not interchangeable.
  ApiClient::PlayerGetPlayer(head, "p", ignore);
  ExpectPost("/Player/Get", "a94452176c9731d6d282ecac8f14e2137121fbff",
             R"({"aid":"app","av":"2","api":"1.0","di":null,"dt":null,"_id":"p"})");
  ApiClient::LeaderboardDaily(head, "p", 2, 30, ignore);
  ExpectPost("/Leaderboard/Daily", "42386fe5878c4fbc8ae366e843c4e54d7c4a0061",
             R"({"aid":"app","av":"2","api":"1.0","di":null,"dt":null,"_id":"p","pg":2,"rp":30})");
  // Same payload as the daily board and therefore the same signature: the path is not part of what
  // is signed.
  ApiClient::LeaderboardWeekly(head, "p", 2, 30, ignore);
  ExpectPost("/Leaderboard/Weekly", "42386fe5878c4fbc8ae366e843c4e54d7c4a0061",
             R"({"aid":"app","av":"2","api":"1.0","di":null,"dt":null,"_id":"p","pg":2,"rp":30})");
  ApiClient::LeaderboardGlobal(head, "p", 2, 30, ignore);
  ExpectPost("/Leaderboard/Global", "42386fe5878c4fbc8ae366e843c4e54d7c4a0061",
             R"({"aid":"app","av":"2","api":"1.0","di":null,"dt":null,"_id":"p","pg":2,"rp":30})");
  ApiClient::LeaderboardFriends(head, "p", 2, 30, ignore);
  ExpectPost("/Leaderboard/Friends", "42386fe5878c4fbc8ae366e843c4e54d7c4a0061",
             R"({"aid":"app","av":"2","api":"1.0","di":null,"dt":null,"_id":"p","pg":2,"rp":30})");
  ApiClient::LeaderboardUpdateStats(head, "p", {{"win", 3}}, ignore);
  ExpectPost("/Leaderboard/UpdateStats", "3787e5663a367711f22e57608770692eb12281dd",
             R"({"aid":"app","av":"2","api":"1.0","di":null,"dt":null,"_id":"p","gd":{"win":3}})");
  ApiClient::GameSessionGetOpponents(head, "p", 15, ignore);
  ExpectPost("/GameSession/GetOpponents", "ac86d0327e06c56bc99d294ae96bd97b53562e88",
             R"({"aid":"app","av":"2","api":"1.0","di":null,"dt":null,"_id":"p","cnt":15})");
  ApiClient::DataSync(head, "p", "s", "ads", "en-us", "1.03", ignore);
  ExpectPost("/Data/Sync", "c1f94ec800654e6b363cb6bba780712e8f2c963e",
             R"({"aid":"app","av":"2","api":"1.0","di":"","dt":"","_id":"p","si":"s","lbl":"1.03","tp":"ads","lc)"
             R"(":"en-us"})");
}

TEST_F(ApiClientTest, EscapesEveryKindOfByte) {
  // In an address the space becomes %20 and é its two UTF-8 bytes in lower-case hex, while the
  // separators and square brackets stay as they are.
  Job::Create(ApiClient::SendGETRequestCustomUrl(server.Url("/a b?q=é&r=[1]"), {}));
  EXPECT_EQ(NextRequest().target, "/a%20b?q=%c3%a9&r=[1]");

  // The payload follows form rules instead: a space becomes "+", a real "+" becomes %2b, and the
  // characters ()*-._~ stay plain. The wrapper around key and payload is not escaped.
  const std::string text = " !\"#$%&'()*+,-./09:;<=>?@AZ[\\]^_`az{|}~é\n";
  Job::Create(ApiClient::SendPOSTRequest(server.Url("/raw"), text, ApiClient::TextCallback()));
  EXPECT_EQ(NextRequest().body,
            "{ \"key\":\"947e20bcb98b7d9dbf8d20e700ca23d7161384e1\", \"payload\":\""
            "+%21%22%23%24%25%26%27()*%2b%2c-.%2f09%3a%3b%3c%3d%3e%3f%40AZ%5b%5c%5d%5e_%60az%7b%7c%7d~%c3%a9%0a\" }");
}

TEST_F(ApiClientTest, EveryReplyBecomesAnEnvelope) {
  // Nesting this deep could exhaust the stack of a recursive parser; it has to end as an ordinary
  // failure.
  const std::string deep = R"({"result":)" + std::string(200'000, '[') + std::string(200'000, ']') + R"(,"msg":""})";
  // The last column is whether the internet counts as reachable afterwards. A complete reply with
  // status 200 leaves it true even when the body cannot be used; a status of 500 or a truncated
  // reply makes it false. The error field must be the boolean false or absent, so 0 counts as an
  // error, and an empty result array is reported as no valid result.
  const std::tuple<test::HttpReply, std::string, bool> cases[] = {
      {{R"({"result":{"a":1}})"},
       R"([APIResponse: IsError=False, Message=, Result={"a":1}, IsResultValid=True])",
       true},
      {{R"({"error":false,"result":[]})"},
       "[APIResponse: IsError=False, Message=, Result=, IsResultValid=False]",
       true},
      {{R"({"error":0,"msg":"No"})"}, "[APIResponse: IsError=True, Message=No, Result=, IsResultValid=False]", true},
      {{.body = R"({"error":false})", .status = 500}, kFailure, false},
      {{""}, kFailure, true},
      {{.body = "{}", .cutShort = true}, kFailure, false},
      {{"[]"}, kFailure, true},
      {{"\xff<html>"}, kFailure, true},
      {{deep}, kFailure, true},
  };
  for (const auto& [reply, envelope, isReachable] : cases) {
    SCOPED_TRACE(reply.body.substr(0, 40));
    server.Answer("/Player/Get", reply);
    EXPECT_EQ(Answer(GetPlayer), envelope);
    EXPECT_EQ(Util::IsInternetReachable(), isReachable);
  }
}

TEST_F(ApiClientTest, ARefusedPostHoldsGetsBackUntilOneSucceeds) {
  server.Answer("/Player/Get", {"{}"});
  server.Answer("/Status/Version", {"{}"});
  Backend().baseUrl = test::HttpServer::RefusedUrl();
  EXPECT_EQ(Answer(GetPlayer), kFailure);
  EXPECT_EQ(Answer(GetPlayer), kFailure);
  EXPECT_EQ(ApiClient::SERVER_NOT_REACHABLE_COUNT(), 2);

  // Restores a working address but leaves the count at 2. The GET below therefore fails without
  // reaching the server, the POST still goes out and resets the count to 0, and the same GET then
  // succeeds.
  Configure();
  EXPECT_EQ(Answer(ApiClient::StatusVersion), kFailure);
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_NE(Answer(GetPlayer), kFailure);
  EXPECT_EQ(ApiClient::SERVER_NOT_REACHABLE_COUNT(), 0);
  EXPECT_NE(Answer(ApiClient::StatusVersion), kFailure);
}

TEST_F(ApiClientTest, AStalledReplyEndsAtTheTransportsTimeLimit) {
  // Forwards to the real curl client with a hundredth of the time limit, so the test meets the
  // transport's own timeout without the full wait.
  struct Impatient : platform::WebClient {
    platform::WebTransfer Send(platform::WebRequest request) override {
      request.timeLimit /= 100;
      return real->Send(std::move(request));
    }
    platform::WebTransfer Ping(const std::string& address) override { return real->Ping(address); }
    void Poll() override { real->Poll(); }
    std::shared_ptr<platform::WebClient> real = platform::MakeCurlWebClient();
  };
  Provide<platform::WebClient, Impatient>();
  server.Answer("/Player/Get", {"{}"});
  // The server keeps its reply back from here on; the fixture's destructor releases it.
  server.Hold();
  EXPECT_EQ(Answer(GetPlayer), kFailure);
  EXPECT_EQ(ApiClient::SERVER_NOT_REACHABLE_COUNT(), 1);
}

TEST_F(ApiClientTest, WithoutItsSettingsNothingIsSent) {
  // Configure refills both settings before one is cleared, so each pass lacks exactly one. Neither
  // the POST nor the GET may reach the server, and the failures must not mark the internet as
  // unreachable.
  for (std::string* setting : {&Backend().signingSecret, &Backend().baseUrl}) {
    Configure();
    setting->clear();
    EXPECT_EQ(Answer(GetPlayer), kFailure);
    EXPECT_EQ(Answer(ApiClient::StatusVersion), kFailure);
  }
  EXPECT_TRUE(server.Requests().empty());
  EXPECT_TRUE(Util::IsInternetReachable());
}

}  // namespace
}  // namespace skarnel::api
