/*
 * Tests login, friends and sharing against a local HTTP server that plays the graph service. The
 * deployment settings point the SDK at this server, and they have to be set before Sdk() is first
 * used, because creating the instance may already start a login from stored values. Callbacks and
 * the broker's message both write to events, so their order can be checked. Replies arrive while
 * the engine runs, which is why the tests wait with RunUntil.
 */
#include "foundation/services/facebook_sdk.h"

#include <optional>
#include <string>
#include <vector>

#include "foundation/broker/message_broker.h"
#include "foundation/services_fixture.h"
#include "foundation/storage/local_storage.h"

namespace skarnel {
namespace {

using testing::ElementsAre;
using Friends = std::optional<std::vector<FacebookFriend>>;

class FacebookSDKTest : public test::ServicesTest {
 protected:
  FacebookSDKTest() {
    // The ampersand in the token shows whether it is escaped in addresses: it must arrive as %26
    // and be stored unchanged.
    Deployment().social = {.graphUrl = graph.Url(), .pictureUrl = "http://pictures", .accessToken = "to&ken"};
    graph.Answer("/me", {R"({"id":"42","first_name":"Asha"})"});
    MessageBroker::Subscribe("//app/facebook_connected", [this](const auto&...) { events.push_back("connected"); });
  }

  // Waits for the callback with either outcome, so it serves failing logins too. The assertion is
  // just about getting an answer.
  void LogIn() {
    events.clear();
    Sdk().Login([this](bool succeeded) { events.push_back(succeeded ? "succeeded" : "failed"); });
    ASSERT_TRUE(RunUntil([this] { return !events.empty(); }));
  }

  static FacebookSDK& Sdk() { return FacebookSDK::Instance(); }
  static LocalStorage& Store() { return LocalStorage::Instance(); }

  test::HttpServer graph;
  std::vector<std::string> events;
};

TEST_F(FacebookSDKTest, ALoginIsStoredAndAnnouncedAndALogoutForgetsIt) {
  LogIn();
  EXPECT_THAT(events, ElementsAre("succeeded", "connected"));
  // One login makes two requests, of which the second asks for the profile fields. A login at the
  // first start would have added more.
  ASSERT_EQ(graph.Requests().size(), 2u) << "a first start logs nobody in by itself";
  EXPECT_EQ(graph.Requests()[1].target, "/me?fields=first_name,last_name,email,gender&access_token=to%26ken");
  EXPECT_EQ(Sdk().FirstName(), "Asha");
  EXPECT_EQ(Store().GetString("facebook_user_id"), "42");
  EXPECT_EQ(Store().GetString("facebook_access_token"), "to&ken");

  bool answered = false;
  // The profile request is still under way when Logout runs. Its callback has to be called all the
  // same, but the reply may not bring the user id back.
  Sdk().LoadUserProfile([&answered](const auto&) { answered = true; });
  Sdk().Logout();
  ASSERT_TRUE(RunUntil([&] { return answered; }));
  EXPECT_FALSE(Sdk().IsLoggedIn());
  EXPECT_EQ(Sdk().UserId(), "") << "a late profile must not undo the logout";
  EXPECT_EQ(Sdk().AccessToken(), "");
}

TEST_F(FacebookSDKTest, AReturningPlayerIsLoggedInEvenIfTheProfileRequestFails) {
  Store().SetString("facebook_user_id", "7");
  Store().SetString("facebook_access_token", "old");
  graph.Handle("/me", [](const test::HttpRequest& request) {
    // Just the profile request fails; the other request to /me succeeds, and that is enough for a
    // login.
    return test::HttpReply{"{}", request.target.starts_with("/me?fields") ? 500 : 200};
  });

  // Creating the instance is all it takes: it finds the stored id and token and logs in. The id
  // stays 7, as no profile came to replace it, while the stored token gives way to the current
  // one.
  Sdk();
  ASSERT_TRUE(RunUntil([this] { return !events.empty(); }));
  EXPECT_TRUE(Sdk().IsLoggedIn());
  EXPECT_FALSE(Sdk().UserProfile());
  EXPECT_EQ(Sdk().UserId(), "7");
  EXPECT_EQ(Store().GetString("facebook_access_token"), "to&ken");
}

TEST_F(FacebookSDKTest, EveryFailedLoginIsCountedAndStoresNothing) {
  // A refused request, a page that is not JSON, and an error object. The missing settings further
  // down make the fourth failure.
  for (const test::HttpReply& reply : {test::HttpReply{"{}", 400}, {"<html>"}, {R"({"error":{}})"}}) {
    graph.Answer("/me", reply);
    LogIn();
    EXPECT_THAT(events, ElementsAre("failed")) << reply.body;
  }
  Deployment().social = {};
  LogIn();
  EXPECT_THAT(events, ElementsAre("failed"));
  EXPECT_EQ(Sdk().FacebookFailureCount(), 4);
  EXPECT_EQ(Sdk().AccessToken(), "");
}

TEST_F(FacebookSDKTest, TheFriendsRequestIsRepeatedAFewTimesWithPauses) {
  LogIn();
  std::vector<Friends> answers;
  const auto keep = [&answers](const Friends& friends) { answers.push_back(friends); };

  const double began = Shared<Clock>().RealTime();
  Sdk().GetFriends(keep);
  ASSERT_TRUE(RunUntil([&] { return answers.size() == 1; }));
  EXPECT_FALSE(answers[0]);
  // Two requests belong to the login and four to the friends: one try and three repeats. The
  // pauses between them add up to at least 12 seconds on the engine's clock.
  EXPECT_EQ(graph.Requests().size(), 2u + 4u);
  EXPECT_GE(Shared<Clock>().RealTime() - began, 12);

  graph.Answer("/me/friends", {R"({"data":[{"id":"1","installed":true},{"id":"2"}]})"});
  Sdk().GetFriendsToInvite(keep);
  ASSERT_TRUE(RunUntil([&] { return answers.size() == 2; }));
  // Friend 1 has the game installed already, so just friend 2 is left to invite.
  EXPECT_THAT(answers[1].value(), ElementsAre(testing::Field(&FacebookFriend::UserId, "2")));
}

TEST_F(FacebookSDKTest, AnEndlesslyNestedReplyGivesNoFriends) {
  LogIn();
  // A parser that calls itself for each bracket could run out of stack at this depth. The reply
  // has to end as "no friends" instead.
  const std::string nested = std::string(100'000, '[') + std::string(100'000, ']');
  graph.Answer("/me/friends", {R"({"data":[{"rp":)" + nested + "}]}"});
  std::vector<Friends> answers;
  Sdk().GetFriends([&answers](const Friends& friends) { answers.push_back(friends); });
  ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
  EXPECT_FALSE(answers[0]);
}

TEST_F(FacebookSDKTest, SharingSucceedsOnlyWithALink) {
  std::vector<bool> results;
  // Without a link there is nothing to share and the answer is false. With one, title, description
  // and link go to the clipboard, a line each.
  for (const char* link : {"", "https://example.org"}) {
    Deployment().share = {.url = link, .title = "Skarnel", .description = "Play!"};
    Sdk().ShowShareDialog([&results](bool shared) { results.push_back(shared); });
    RunFrames(1);
  }
  EXPECT_THAT(results, ElementsAre(false, true));
  EXPECT_EQ(dialogs.clipboard, "Skarnel\nPlay!\nhttps://example.org");
}

TEST_F(FacebookSDKTest, AFriendIsReadFromEitherSource) {
  const Friends friends = FacebookFriend::GetFriendsFromJson(
      R"([{"fb":"a/b?","id":"1","nm":"Asha K Rao","tr":-1,"rw":12,"lv":"3","bt":0.1,"cc":[1,0]}, null])");
  // The last name is the last word, so the K is dropped. A tr of -1 reads as "NA", the text "3" as
  // a number, and the two entries of cc are filled up to three with false. The null entry still
  // gives a friend, with no challenges.
  FacebookFriend asha = friends.value().at(0);
  EXPECT_EQ(asha.ImageURL(), "http://pictures/a%2Fb%3F/picture");
  EXPECT_EQ(asha.FirstName() + "," + asha.LastName(), "Asha,Rao");
  EXPECT_EQ(asha.Trophies + "," + asha.RacesWon, "NA,12");
  EXPECT_EQ(asha.LevelNumber, 3);
  EXPECT_EQ(asha.BestTime, static_cast<double>(0.1f));
  EXPECT_THAT(asha.ChallengesCompleted.value(), ElementsAre(true, false, false));
  EXPECT_FALSE(friends->at(1).ChallengesCompleted);

  asha.PopulateZoneAndLevelFromKey("Zone2_14");
  EXPECT_EQ(std::pair(asha.ZoneNumber, asha.LevelNumber), std::pair(2, 14));
  // An entry that is no object, an id that is no text, a level too large for an int, and a
  // document that is no list.
  for (const char* wrong : {"[5]", R"([{"id":5}])", R"([{"lv":1e30}])", "{}"}) {
    EXPECT_ANY_THROW(FacebookFriend::GetFriendsFromJson(wrong)) << wrong;
  }
}

}  // namespace
}  // namespace skarnel
