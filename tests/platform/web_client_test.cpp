/*
 * Runs the curl-based client against a local HTTP server and checks complete exchanges, failures,
 * time limits, pings and waiting on sockets. Send and Ping return a transfer at once, and it makes
 * progress only while the client is polled. Await does that polling until the transfer is done, so
 * a test that skips it can look at a request still under way.
 */
#include "platform/web/web_client.h"

#include <gtest/gtest.h>
#include <poll.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "support/http_server.h"

namespace skarnel::platform {
namespace {

class WebClientTest : public testing::Test {
 protected:
  // Returns a copy, so the response outlives the transfer. If the wait fails, the test is marked
  // as failed but goes on with the unfinished response.
  WebResponse Await(const WebTransfer& transfer) {
    EXPECT_TRUE(test::StepUntil([this] { client->Poll(); }, [&] { return transfer->isDone; }));
    return *transfer;
  }
  WebResponse Fetch(WebRequest request) { return Await(client->Send(std::move(request))); }

  test::HttpServer server;
  std::shared_ptr<WebClient> client = MakeCurlWebClient();
};

TEST_F(WebClientTest, PostsBytesAndFollowsRedirects) {
  server.Handle("/echo", [](const test::HttpRequest& request) {
    return test::HttpReply{request.method + " " + request.headers.at("Content-Type") + " " + request.body};
  });
  // Status 307 asks for the same method and body again, which the echo makes visible.
  server.Answer("/moved", {.status = 307, .location = "/echo"});
  // The length is given because a plain C string would end at the zero byte.
  const std::string bytes("a\0b", 3);

  const WebResponse response = Fetch({server.Url("/moved"), bytes, {{"Content-Type", "application/json"}}});
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.body, "POST application/json " + bytes);
  EXPECT_EQ(response.headers.at("content-type"), "application/octet-stream");
  // Only the last response's headers are kept, not those of the redirect.
  EXPECT_FALSE(response.headers.contains("location"));
}

TEST_F(WebClientTest, EveryFailureEndsWithAnErrorAndNoPartialBody) {
  server.Answer("/cut", {.body = "half", .cutShort = true});
  server.Answer("/large", {std::string(2000, 'x')});
  server.Answer("/loop", {.status = 302, .location = "/loop"});
  server.Answer("/local", {.status = 302, .location = "file:///proc/version"});
  for (const std::string& url :
       {server.Url("/missing"), server.Url("/cut"), server.Url("/large"), server.Url("/loop"), server.Url("/local"),
        test::HttpServer::RefusedUrl(), std::string("file:///proc/version"), std::string()}) {
    // The limit of 1000 bytes is what fails "/large" with its 2000. A file address is refused both
    // directly and as the target of a redirect.
    const WebResponse response = Fetch({.url = url, .sizeLimit = 1000});
    EXPECT_NE(response.error, "") << url;
    EXPECT_EQ(response.body, "") << url;
  }
}

TEST_F(WebClientTest, AStalledRequestTimesOutAndOneMayBeAbandoned) {
  server.Hold();
  WebTransfer abandoned = client->Send({.url = server.Url("/")});
  EXPECT_NE(Fetch({.url = server.Url("/"), .timeLimit = std::chrono::milliseconds(50)}).error, "");
  EXPECT_FALSE(abandoned->isDone);

  // Letting go of the transfer must not disturb the client. The 404 shows that it still gets
  // replies.
  abandoned.reset();
  server.Release();
  EXPECT_EQ(Fetch({.url = server.Url("/")}).status, 404);
}

TEST_F(WebClientTest, OnlyAHostThatAnswersEndsAPing) {
  const WebTransfer refused = client->Ping("127.0.0.1:1");
  const WebTransfer unset = client->Ping("");
  // Waiting for the answered ping, and then for a refused request, polls the client long enough
  // for the other two pings to fail. They must stay open, as a failure is not an answer.
  Await(client->Ping(server.Address()));
  Fetch({.url = test::HttpServer::RefusedUrl()});
  EXPECT_FALSE(refused->isDone);
  EXPECT_FALSE(unset->isDone);
}

TEST_F(WebClientTest, ARequestThatAwaitsItsReplyIsWokenByItsSocket) {
  using namespace std::chrono_literals;
  using Steady = std::chrono::steady_clock;
  server.Handle("/slow", [](const test::HttpRequest&) {
    std::this_thread::sleep_for(300ms);
    return test::HttpReply{"late"};
  });
  EXPECT_EQ(client->SecondsToNextPoll(), std::nullopt);
  const WebTransfer transfer = client->Send({server.Url("/slow")});
  EXPECT_EQ(client->SecondsToNextPoll(), 0);

  // Once the request is out, only the reply or the time limit, 30 s away, has work for the client.
  const auto start = Steady::now();
  WatchedSockets sockets;
  // True once the request has gone out: the socket is watched for reading only, and the next timed
  // work is more than 20 s off. Until then the client still needs regular polls.
  const auto waitsOnItsSocket = [&] {
    sockets.clear();
    client->AddSocketsToWatch(sockets);
    const std::optional<double> due = client->SecondsToNextPoll();
    return !sockets.empty() && !sockets.front().forWriting && (!due || *due > 20);
  };
  while (!waitsOnItsSocket() && Steady::now() - start < 2s) {
    client->Poll();
    std::this_thread::sleep_for(1ms);
  }
  ASSERT_TRUE(waitsOnItsSocket());
  std::vector<pollfd> waited;
  for (const WatchedSocket& socket : sockets) waited.push_back({.fd = socket.fd, .events = POLLIN, .revents = 0});
  // Sleeps in the system call without polling the client, so only the socket can end the wait. The
  // server takes 300 ms, and having waited over 200 ms shows that the wake-up was not an early
  // one.
  ASSERT_GT(poll(waited.data(), waited.size(), 5000), 0);
  EXPECT_GT(Steady::now() - start, 200ms);
  EXPECT_EQ(Await(transfer).body, "late");
}

}  // namespace
}  // namespace skarnel::platform
