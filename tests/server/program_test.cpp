#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "support/remote.h"
#include "support/server_process.h"
#include "support/temp_dir.h"

namespace skarnel::server {
namespace {

namespace fs = std::filesystem;
using test::Remote;
using State = platform::Link::State;

std::string Content(const fs::path& file) {
  std::ifstream input(file);
  return {std::istreambuf_iterator<char>(input), {}};
}

TEST(Program, StopsCleanlyAndKeepsItsAccountsAndCertificate) {
  const test::TempDir folder;
  test::ServerProcess first(folder.Path());
  const std::string certificate = Content(first.Certificate());
  EXPECT_EQ(fs::status(folder.Path() / "server.key").permissions(), fs::perms::owner_read | fs::perms::owner_write);
  EXPECT_THROW(test::ServerProcess{folder.Path()}, std::runtime_error);
  EXPECT_THAT(Content(first.Log()), testing::HasSubstr("in use by another server"));

  Remote client(first);
  const std::string token = client.Login("").GetText("token");
  client.Command(1600, {{"pot", 1000}});
  client.Await(1803);
  EXPECT_EQ(first.Stop(SIGTERM), 0);
  EXPECT_TRUE(client.Reaches(State::Closed));

  const test::ServerProcess second(folder.Path());
  EXPECT_EQ(Content(second.Certificate()), certificate);
  EXPECT_EQ(Remote(second).Login(token).GetInt("pot"), 101000);
  for (const auto& file : fs::directory_iterator(folder.Path())) {
    EXPECT_EQ(Content(file).find(token), std::string::npos) << file;
  }
}

TEST(Program, StartsAGameWhileHostilePeersComeAndGo) {
  const test::TempDir folder;
  test::ServerProcess server(folder.Path());
  Remote player(server);
  player.Login("");
  player.Send(R"({"op":"join","room":"Skarnel"})");
  player.Command(600, {{"lid", 7}});

  std::string flood;
  for (int i = 0; i < 1000; ++i)
    flood += R"({"op":"ping"})"
             "\n";
  for (const std::string& lines : {std::string(20'000, ' '), std::string("{"), flood}) {
    Remote hostile(server);
    hostile.Send(lines);
    EXPECT_TRUE(hostile.Reaches(State::Closed)) << lines.substr(0, 20);
  }
  Remote unencrypted(server, false);
  unencrypted.Send(R"({"op":"login"})");
  EXPECT_TRUE(unencrypted.Reaches(State::Closed));
  const Remote stalled(server, false);

  EXPECT_EQ(player.Await(802).GetObject("table").GetArray("players").Size(), 4);
  EXPECT_EQ(server.Stop(SIGTERM), 0) << Content(server.Log());
}

}  // namespace
}  // namespace skarnel::server
