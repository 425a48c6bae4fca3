#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <stop_token>
#include <string>
#include <thread>

#include "support/open_files.h"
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

// A TCP connection from one of loopback's many addresses that never says a word.
class Bare {
 public:
  Bare(const char* from, int port) : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    if (m_socket < 0) throw std::runtime_error(fmt::format("cannot open a socket: {}", std::strerror(errno)));
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {}, .sin_zero = {}};
    inet_pton(AF_INET, from, &address.sin_addr);
    const bool bound = bind(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
    if (!bound || connect(m_socket, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
      // The server may turn it away before connect() has even returned.
      m_isReset = bound && errno == ECONNRESET;
      if (m_isReset) return;
      const std::string reason = std::strerror(errno);
      close(m_socket);
      throw std::runtime_error(fmt::format("cannot {} from {}: {}", bound ? "connect" : "bind", from, reason));
    }
  }
  ~Bare() { close(m_socket); }
  Bare(const Bare&) = delete;
  Bare& operator=(const Bare&) = delete;

  // Whether the server has hung up by then.
  bool IsClosedWithin(std::chrono::milliseconds wait) const {
    if (m_isReset) return true;
    pollfd entry{.fd = m_socket, .events = POLLIN, .revents = 0};
    if (poll(&entry, 1, static_cast<int>(wait.count())) <= 0) return false;
    char byte = 0;
    return recv(m_socket, &byte, 1, MSG_DONTWAIT) <= 0;
  }

 private:
  int m_socket;
  bool m_isReset = false;
};

// Loopback has an address for each of us: another run of these tests beside this one must not use up its ports.
std::string OwnAddress(int network) {
  const auto pid = static_cast<unsigned>(getpid());
  return fmt::format("127.{}.{}.{}", network, (pid >> 8) % 256, pid % 256);
}

long CountClosed(const std::vector<std::unique_ptr<Bare>>& connections, std::chrono::milliseconds wait) {
  return std::ranges::count_if(connections, [&](const auto& bare) { return bare->IsClosedWithin(wait); });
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

TEST(Program, OneAddressHoldsOnlyItsShareAndANewcomerStillLogsIn) {
  using namespace std::chrono;
  constexpr long kShare = 32;
  // Each address asks for twice its share at once; the rest is for ourselves.
  constexpr rlim_t kFiles = 4 * kShare + 64;
  if (const rlim_t limit = test::RaiseOpenFileLimit(); limit < kFiles) {
    GTEST_SKIP() << "needs " << kFiles << " open files, and the system allows only " << limit;
  }
  const test::TempDir folder;
  test::ServerProcess server(folder.Path());
  std::vector<std::unique_ptr<Bare>> held;
  const std::string holder = OwnAddress(2);
  const std::string attacker = OwnAddress(3);
  for (long i = 0; i < 2 * kShare; ++i) held.push_back(std::make_unique<Bare>(holder.c_str(), server.Port()));

  // Meanwhile another address takes its share and keeps asking for as many again, which it must be refused.
  // The newcomer comes once that has begun. A failure is reported once the attacker has stopped, which it also does
  // when the newcomer's login throws.
  std::string attackFailure;
  std::atomic<bool> flooding = false;
  std::jthread attack([&](const std::stop_token& stop) {
    const auto begun = [&] {
      flooding = true;
      flooding.notify_one();
    };
    std::vector<std::unique_ptr<Bare>> share;
    try {
      while (std::ssize(share) < kShare) share.push_back(std::make_unique<Bare>(attacker.c_str(), server.Port()));
      while (!stop.stop_requested()) {
        std::vector<std::unique_ptr<Bare>> more;
        while (std::ssize(more) < kShare) more.push_back(std::make_unique<Bare>(attacker.c_str(), server.Port()));
        if (!std::ranges::all_of(more, [](const auto& bare) { return bare->IsClosedWithin(2s); })) {
          throw std::runtime_error("a connection beyond the share stayed");
        }
        begun();
      }
    } catch (const std::runtime_error& error) {
      attackFailure = error.what();
    }
    begun();
  });
  flooding.wait(false);
  const auto start = steady_clock::now();
  Remote newcomer(server);
  newcomer.Login("");
  const auto waited = steady_clock::now() - start;
  attack.request_stop();
  attack.join();
  EXPECT_EQ(attackFailure, "");
  EXPECT_LT(waited, 3s) << duration_cast<milliseconds>(waited).count() << " ms";

  EXPECT_EQ(CountClosed(held, 0ms), std::ssize(held) - kShare);
  // The share itself goes once its login is overdue.
  std::this_thread::sleep_for(5s);
  EXPECT_EQ(CountClosed(held, 1s), std::ssize(held));
  EXPECT_EQ(Remote(server).Login("").GetText("name").substr(0, 5), "Guest");
  EXPECT_EQ(server.Stop(SIGTERM), 0) << Content(server.Log());
}

TEST(Program, OneAddressOpensOnlyAFewGuestAccountsAtOnce) {
  const test::TempDir folder;
  test::ServerProcess server(folder.Path());
  for (int i = 0; i < 5; ++i) Remote(server).Login("");
  Remote refused(server);
  refused.Send(R"({"op":"login"})");
  EXPECT_THAT(refused.AwaitEvent("loginError").GetText("errorMessage"), testing::HasSubstr("Too many new accounts"));
}

}  // namespace
}  // namespace skarnel::server
