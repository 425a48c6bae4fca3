#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>

#include "platform/multiplayer/tcp_network.h"
#include "protocol/lines.h"
#include "support/server_process.h"
#include "support/temp_dir.h"

namespace skarnel::server {
namespace {

namespace fs = std::filesystem;
using protocol::Object;
using State = platform::Link::State;
using namespace std::chrono_literals;

// The game's own TLS link to the real program.
class Remote {
 public:
  explicit Remote(const test::ServerProcess& server, bool encrypt = true)
      : m_network(server.Certificate()), m_link(m_network.Open("127.0.0.1", server.Port())) {
    EXPECT_TRUE(Reaches(State::Open));
    if (!encrypt) return;
    m_link->StartEncryption();
    EXPECT_TRUE(Reaches(State::Encrypted)) << m_link->Error();
  }

  void Send(std::string_view line) {
    m_link->Send(line);
    m_link->Poll();
  }
  void Command(int command, const Object& data) {
    Send(Object{{"op", "extension"}, {"name", "client_cmd"}, {"params", Object{{"cmd", command}, {"data", data}}}}
             .Dump());
  }
  Object Login(const std::string& token) {
    Send(Object{{"op", "login"}, {"params", Object{{"utoken", token}}}}.Dump());
    return Await(1801).GetObject("profile");
  }

  Object Await(int action) {
    Object params;
    EXPECT_TRUE(PollUntil([&] {
      const std::optional<std::string> line = m_link->Receive();
      params = line ? protocol::ParseLine(*line).GetObject("params") : Object();
      return params.GetInt("action") == action;
    })) << action;
    return params;
  }
  bool Reaches(State state) {
    return PollUntil([&] {
      if (state == State::Closed) m_link->Receive();  // Only a link that is read notices the end.
      return m_link->CurrentState() == state;
    });
  }

 private:
  // Shorter than the server's limit on silence, which would close any connection in the end.
  bool PollUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + 15s;
    for (m_link->Poll(); !done(); m_link->Poll()) {
      if (std::chrono::steady_clock::now() > deadline) return false;
      std::this_thread::sleep_for(1ms);
    }
    return true;
  }

  platform::TcpNetwork m_network;
  std::unique_ptr<platform::Link> m_link;
};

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
