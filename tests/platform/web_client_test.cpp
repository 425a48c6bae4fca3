#include "platform/web/web_client.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "support/http_server.h"

namespace skarnel::platform {
namespace {

class WebClientTest : public testing::Test {
 protected:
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
  server.Answer("/moved", {.status = 307, .location = "/echo"});
  const std::string bytes("a\0b", 3);

  const WebResponse response = Fetch({server.Url("/moved"), bytes, {{"Content-Type", "application/json"}}});
  EXPECT_EQ(response.error, "");
  EXPECT_EQ(response.body, "POST application/json " + bytes);
  EXPECT_EQ(response.headers.at("content-type"), "application/octet-stream");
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

  abandoned.reset();
  server.Release();
  EXPECT_EQ(Fetch({.url = server.Url("/")}).status, 404);
}

TEST_F(WebClientTest, OnlyAHostThatAnswersEndsAPing) {
  const WebTransfer refused = client->Ping("127.0.0.1:1");
  const WebTransfer unset = client->Ping("");
  Await(client->Ping(server.Address()));
  Fetch({.url = test::HttpServer::RefusedUrl()});
  EXPECT_FALSE(refused->isDone);
  EXPECT_FALSE(unset->isDone);
}

}  // namespace
}  // namespace skarnel::platform
