// Fills the real skarnel-server with TLS clients that all play Skarnel, on loopback, and reports its memory and how
// quickly it answers a played card: first with 100 clients, then with many.
//
//   live_bench [CLIENTS=10000] [SECONDS=30]

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <asio.hpp>
#include <asio/ssl.hpp>
#include <chrono>
#include <deque>
#include <random>

#include "cards/trick_rules.h"
#include "measure.h"
#include "protocol/lines.h"
#include "protocol/skarnel_commands.h"
#include "protocol/wire.h"
#include "support/server_process.h"
#include "support/temp_dir.h"

namespace skarnel {
namespace {

using asio::ip::tcp;
using protocol::Object;
using Clock = std::chrono::steady_clock;
using Commands = protocol::SkarnelCommands;
using namespace std::chrono_literals;

constexpr int kHandshakesAtOnce = 8;
constexpr auto kLongestWarmUp = 150s;

struct Crowd {
  asio::ssl::context tls{asio::ssl::context::tls_client};
  asio::io_context io{1};
  tcp::endpoint server;
  std::mt19937 random{1};
  int connecting = 0;
  int playing = 0;  // Have had a card answered.
  int failures = 0;
  std::vector<double> answerMs;
};

// Loopback has an address for every client, and the server holds each address to a few connections and accounts.
tcp::endpoint OwnAddress(int client) {
  constexpr int kHosts = 254;
  const auto part = [](int value) { return static_cast<unsigned char>(1 + value % kHosts); };
  return {asio::ip::address_v4({127, part(client / kHosts / kHosts), part(client / kHosts), part(client)}), 0};
}

// Plays a legal card between half a second and two seconds into each of its turns.
class Client {
 public:
  Client(Crowd& crowd, int localId) : m_crowd(crowd), m_localId(localId) {
    ++m_crowd.connecting;
    m_stream.lowest_layer().open(tcp::v4());
    m_stream.lowest_layer().bind(OwnAddress(localId));
    m_stream.lowest_layer().async_connect(crowd.server, [this](asio::error_code error) {
      if (error) return OnHandshake(error);
      m_stream.lowest_layer().set_option(tcp::no_delay(true));
      m_stream.async_handshake(asio::ssl::stream_base::client,
                               [this](asio::error_code result) { OnHandshake(result); });
    });
  }

 private:
  void OnHandshake(asio::error_code error) {
    --m_crowd.connecting;
    if (Failed(error)) return;
    Send({{"op", "login"}});
    Send({{"op", "join"}, {"room", protocol::ROOM_SKARNEL}});
    Command(Commands::READY, {{"lid", m_localId}});
    Read();
    Ping();
  }

  void Read() {
    m_stream.async_read_some(asio::buffer(m_incoming), [this](asio::error_code error, std::size_t size) {
      if (Failed(error)) return;
      m_reader.Append({m_incoming.data(), size});
      while (const std::optional<std::string> line = m_reader.Next()) Hear(*line);
      Read();
    });
  }

  // Reads the JSON in place: one thread stands in for all the clients, and its own delays count as the server's.
  void Hear(const std::string& line) {
    protocol::Json event = protocol::Json::parse(line);
    m_crowd.failures += event["ev"] == "error";
    if (!event.contains("params")) return;
    protocol::Json& params = event["params"];
    const bool mine = params.contains("player") && params["player"]["lid"] == m_localId;
    switch (params["action"].get<int>()) {
      case Commands::ON_ROUND_START:
        m_hand = cards::ParseCards(params["cards"].get<std::string>()).value();
        return Command(Commands::SET_ROUND_CALL_VALUE, {{"callValue", 3}});
      case Commands::ON_PLAYER_TURN_START: return mine ? Think() : void();
      case Commands::ON_PLAYER_TURN_ENDED: return HearCard(params["card"].get<std::string>(), mine);
      case Commands::ON_HAND_FINISHED: return m_trick.clear();
    }
  }

  void Think() {
    m_thinking.expires_after(std::chrono::milliseconds(500 + m_crowd.random() % 1500));
    m_thinking.async_wait([this](asio::error_code cancelled) {
      if (cancelled) return;
      m_playedAt = Clock::now();
      Command(Commands::PLAY_TURN, {{"card", cards::ToText(m_hand.at(cards::LegalCards(m_hand, m_trick).at(0)))}});
    });
  }

  void HearCard(const std::string& text, bool mine) {
    m_trick.push_back(cards::ParseCard(text).value());
    if (!mine) return;
    std::erase(m_hand, m_trick.back());
    m_crowd.failures += static_cast<int>(m_thinking.cancel());  // The server had to play for us.
    if (!m_playedAt) return;
    m_crowd.answerMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - *m_playedAt).count());
    m_playedAt.reset();
    m_crowd.playing += !std::exchange(m_hasPlayed, true);
  }

  void Ping() {
    m_pinging.expires_after(5s);
    m_pinging.async_wait([this](asio::error_code) {
      Send({{"op", "ping"}});
      Ping();
    });
  }

  void Command(int command, const Object& data) {
    Send({{"op", "extension"}, {"name", "client_cmd"}, {"params", Object{{"cmd", command}, {"data", data}}}});
  }

  void Send(const Object& request) {
    m_queued += request.Dump() + '\n';
    if (m_writing.empty()) Write();
  }

  void Write() {
    m_writing = std::exchange(m_queued, {});
    if (m_writing.empty()) return;
    asio::async_write(m_stream, asio::buffer(m_writing), [this](asio::error_code error, std::size_t) {
      if (!Failed(error)) Write();
    });
  }

  bool Failed(asio::error_code error) {
    m_crowd.failures += static_cast<bool>(error);
    return static_cast<bool>(error);
  }

  Crowd& m_crowd;
  int m_localId;
  asio::ssl::stream<tcp::socket> m_stream{m_crowd.io, m_crowd.tls};
  asio::steady_timer m_thinking{m_crowd.io};
  asio::steady_timer m_pinging{m_crowd.io};
  protocol::LineReader m_reader{protocol::kMaxLineToClient};
  std::array<char, 2048> m_incoming{};
  std::string m_queued;
  std::string m_writing;
  cards::Cards m_hand;
  cards::Cards m_trick;
  std::optional<Clock::time_point> m_playedAt;
  bool m_hasPlayed = false;
};

bool Measure(int clientCount, int seconds) {
  const test::TempDir folder;
  const test::ServerProcess server(folder.Path());
  const double idleKiB = ResidentKiB(server.Pid());
  Crowd crowd;
  crowd.server = {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(server.Port())};
  crowd.tls.load_verify_file(server.Certificate());
  crowd.tls.set_verify_mode(asio::ssl::verify_peer);
  const auto keepRunning = asio::make_work_guard(crowd.io);

  std::deque<Client> clients;
  const auto deadline = Clock::now() + kLongestWarmUp;
  while (crowd.playing < clientCount && crowd.failures == 0 && Clock::now() < deadline) {
    while (std::ssize(clients) < clientCount && crowd.connecting < kHandshakesAtOnce) {
      clients.emplace_back(crowd, static_cast<int>(clients.size()));
    }
    crowd.io.run_one_for(100ms);
  }

  crowd.answerMs.clear();
  const double cpuBefore = CpuSeconds(server.Pid());
  crowd.io.run_for(std::chrono::seconds(seconds));
  if (crowd.playing < clientCount || crowd.failures > 0 || crowd.answerMs.empty()) {
    fmt::print("{} clients: FAILED, {} playing and {} errors\n", clientCount, crowd.playing, crowd.failures);
    return false;
  }

  std::ranges::sort(crowd.answerMs);
  const auto percentile = [&](std::size_t percent) {
    return crowd.answerMs[(crowd.answerMs.size() - 1) * percent / 100];
  };
  fmt::print(
      "{:>6} clients: {:.1f} KiB each, {:.0f}% of a core; {} cards answered in {:.2f} ms (median), {:.2f} ms (99th), "
      "{:.2f} ms (worst)\n",
      clientCount, (ResidentKiB(server.Pid()) - idleKiB) / clientCount,
      100 * (CpuSeconds(server.Pid()) - cpuBefore) / seconds, crowd.answerMs.size(), percentile(50), percentile(99),
      percentile(100));
  return true;
}

}  // namespace
}  // namespace skarnel

int main(int argc, char** argv) {
  const int clients = argc > 1 ? std::atoi(argv[1]) : 10'000;
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 30;
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  if (clients < 1 || seconds < 1 || setrlimit(RLIMIT_NOFILE, &files) != 0 || files.rlim_cur < clients + 64u) {
    fmt::print(stderr, "usage: live_bench [CLIENTS] [SECONDS], with `ulimit -Hn` above CLIENTS\n");
    return EXIT_FAILURE;
  }
  return skarnel::Measure(100, seconds) && skarnel::Measure(clients, seconds) ? EXIT_SUCCESS : EXIT_FAILURE;
}
