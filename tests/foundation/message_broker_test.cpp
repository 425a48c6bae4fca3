/*
 * Pins down which subscriptions a published topic reaches and in what order. Callbacks append
 * their own label to a shared list, and publishing through the fixture hands that list back and
 * empties it, so an expectation covers a single publish. The later tests change subscriptions by
 * hand, from inside a callback and through the death of a component.
 */
#include "foundation/broker/message_broker.h"

#include "support/engine_test.h"

namespace skarnel {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class MessageBrokerTest : public test::EngineTest {
 protected:
  // Records the label given here, not the topic received, so a test sees which subscription ran.
  // The callback holds the fixture's address and must not run after the test has ended.
  MessageCallback Note(const std::string& name) {
    return [this, name](const std::string&, const Json&) { m_heard.push_back(name); };
  }
  Subscription Listen(const std::string& path) { return MessageBroker::Subscribe(path, Note(path)); }

  std::vector<std::string> HeardBy(const std::string& topic, const Json& parameters = nullptr) {
    MessageBroker::Publish(topic, parameters);
    return std::exchange(m_heard, {});
  }

 private:
  std::vector<std::string> m_heard;
};

TEST_F(MessageBrokerTest, TopicsReachEveryTextPrefixParentsFirst) {
  // Subscribed longest first, so the expected order cannot come from the order of subscribing. A
  // match may end inside a word: "//app/chips" hears "//app/chips_refresh". The empty topic
  // reaches nobody, not even "/".
  for (const char* path : {"//app/chips", "app//", "//Home", "/"}) Listen(path);
  EXPECT_THAT(HeardBy("//app/chips_refresh"), ElementsAre("/", "app//", "//app/chips"));
  EXPECT_THAT(HeardBy("//Home_GameStart"), ElementsAre("/", "//Home"));
  EXPECT_THAT(HeardBy("/app"), ElementsAre("/"));
  EXPECT_THAT(HeardBy(""), IsEmpty());
}

TEST_F(MessageBrokerTest, QueriesMatchTextsOnlyAndComeLast) {
  // The value is compared as text: "1" satisfies k=1, while the number 1 does not. A part without
  // "=" sets no condition, yet "//a?junk" still needs a parameter object and stays silent when
  // there is none.
  for (const char* path : {"//a?k=1&junk", "//a?junk", "//a/b"}) Listen(path);
  EXPECT_THAT(HeardBy("//a/b", {{"k", "1"}}), ElementsAre("//a/b", "//a?k=1&junk", "//a?junk"));
  for (const Json& other : {Json{{"k", 1}}, Json{{"k", "2"}}, Json::object()}) {
    EXPECT_THAT(HeardBy("//a", other), ElementsAre("//a?junk")) << other;
  }
  EXPECT_THAT(HeardBy("//a"), IsEmpty());
}

TEST_F(MessageBrokerTest, UnsubscribingDropsOnlyAnUnusedLeaf) {
  // Listening on "//a/b" also creates "//a", which remains with no callbacks after its child is
  // dropped.
  MessageBroker::UnSubscribe("//a/b", Listen("//a/b"));
  EXPECT_THAT(MessageBroker::Instance().ToString(), HasSubstr("UriPath=//a Callbacks:0"));
  EXPECT_THAT(MessageBroker::Instance().ToString(), Not(HasSubstr("//a/b")));

  const Subscription filtered = Listen("//c?k=v");
  // A filtered subscription is not found under its bare path, and an unknown path is ignored.
  // Removing the last plain callback of "//c" must not take the filtered one with it.
  MessageBroker::UnSubscribe("//c", filtered);
  MessageBroker::UnSubscribe("//nowhere", filtered);
  MessageBroker::UnSubscribe("//c", Listen("//c"));
  EXPECT_THAT(HeardBy("//c", {{"k", "v"}}), ElementsAre("//c?k=v"));
}

TEST_F(MessageBrokerTest, ACallbackMayChangeTheSubscriptions) {
  // Declared first and captured by reference, because the callback needs handles that are assigned
  // only after it is made. During the first publish it removes the second listener before its turn
  // and adds one for "//ab"; neither is heard until the next publish, which finds only the new
  // one.
  Subscription first;
  Subscription second;
  first = MessageBroker::Subscribe("//a", [&](const std::string&, const Json&) {
    MessageBroker::UnSubscribe("//a", first);
    MessageBroker::UnSubscribe("//a", second);
    Listen("//ab");
  });
  second = Listen("//a");
  EXPECT_THAT(HeardBy("//ab"), IsEmpty());
  EXPECT_THAT(HeardBy("//ab"), ElementsAre("//ab"));
}

TEST_F(MessageBrokerTest, UnsubscribingRemovesOneOccurrenceOnOnePath) {
  const Subscription twice = MessageBroker::Subscribe("//a", Note("twice"));
  // The same handle is now twice on "//a" and once on "//b". One removal takes one entry from the
  // named path and leaves the other two.
  MessageBroker::Instance().Subscribe("//a", twice);
  MessageBroker::Instance().Subscribe("//b", twice);
  EXPECT_THAT(HeardBy("//a"), ElementsAre("twice", "twice"));

  MessageBroker::UnSubscribe("//a", twice);
  EXPECT_THAT(HeardBy("//a"), ElementsAre("twice"));
  EXPECT_THAT(HeardBy("//b"), ElementsAre("twice"));
}

TEST_F(MessageBrokerTest, ASubscriptionDiesWithItsComponent) {
  const Ref<Component> screen = Spawn();
  MessageBroker::Subscribe(*screen, "//a", Note("plain"));
  MessageBroker::Subscribe(*screen, "//a?k=v", Note("query"));
  EXPECT_THAT(HeardBy("//a", {{"k", "v"}}), ElementsAre("plain", "query"));
  screen->Owner()->Destroy();
  // One frame is run so that the destruction has taken effect before publishing again.
  RunFrames(1);
  EXPECT_THAT(HeardBy("//a", {{"k", "v"}}), IsEmpty());
}

}  // namespace
}  // namespace skarnel
