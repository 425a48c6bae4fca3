// Fills the real skarnel-server with TLS clients that all play Skarnel, on loopback, and reports its memory and how
// quickly it answers pings and played cards: first with 100 clients, then with many.
//
//   live_bench [CLIENTS=10000] [SECONDS=60] [RAMP=60]
//
// The clients arrive evenly over RAMP seconds, so that their tables start as they fill. Every one pings every 5 s and
// bids and plays as soon as it may. Once all of them have played a card, the bench measures for SECONDS. Several
// threads carry the crowd; the figures come from a few probe clients on a thread of their own, because a thread that
// serves thousands of clients would add its own delays to the server's.

#include <fmt/format.h>
#include <sys/resource.h>

#include <algorithm>
#include <asio.hpp>
#include <asio/ssl.hpp>
#include <atomic>
#include <chrono>
#include <deque>
#include <random>
#include <thread>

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

// Runs a crowd of asynchronous TLS clients against a fresh server, once small and once large.
// Measure has PlanCrowds hand each client a joining time and a Crowd, then gives every Crowd a
// thread that runs its io_context; a Client's callbacks all run there, so clients need no locks.
// The threads share only the atomics of Tally, through which clients report progress and failures
// and Measure announces the stage. The first Crowd holds the probes, and its figures may be read
// only after the threads have been joined.
constexpr int kCrowdThreads = 4;
constexpr int kMostProbes = 200;
constexpr auto kLongestFirstCard = 60s;
constexpr auto kPingEvery = std::chrono::milliseconds(static_cast<int>(protocol::kPingSeconds * 1000));

// The first two values index Crowd's figures, and kDone doubles as the size of that array, so it
// must stay last.
enum Stage { kArriving, kPlaying, kDone };

struct Tally {
  std::atomic<int> playing = 0;  // Have had a card answered.
  std::atomic<int> failures = 0;
  std::atomic<Stage> stage = kArriving;
};

struct Figures {
  std::vector<double> pingMs;
  std::vector<double> cardMs;
};

class Client;

// The clients of one thread, which join at the times planned for them.
struct Crowd {
  Crowd(asio::ssl::context& context, tcp::endpoint address, Tally& shared, unsigned seed)
      : tls(context), server(address), tally(shared), random(seed) {}

  void Launch();

  asio::ssl::context& tls;
  tcp::endpoint server;
  Tally& tally;
  // The hint of 1 tells asio that a single thread runs this context.
  asio::io_context io{1};
  asio::steady_timer launcher{io};
  std::mt19937 random;
  // In order of time, since Launch walks it from front to back with a single timer.
  std::vector<std::pair<Clock::time_point, int>> plan;  // When each client joins, with its local id.
  std::size_t launched = 0;
  std::array<Figures, kDone> figures;
  // A deque, because adding at its end leaves the existing clients in place, and their pending
  // callbacks hold pointers to them. Declared last, so that the clients go before the context and
  // timer they use.
  std::deque<Client> clients;
};

// Loopback has an address for every client, and the server holds each address to a few connections and accounts.
tcp::endpoint OwnAddress(int client) {
  constexpr int kHosts = 254;
  const auto part = [](int value) { return static_cast<unsigned char>(1 + value % kHosts); };
  return {asio::ip::address_v4({127, part(client / kHosts / kHosts), part(client / kHosts), part(client)}), 0};
}

class Client {
 public:
  Client(Crowd& crowd, int localId) : m_crowd(crowd), m_localId(localId) {
    m_stream.lowest_layer().open(tcp::v4());
    m_stream.lowest_layer().bind(OwnAddress(localId));
    m_stream.lowest_layer().async_connect(crowd.server, [this](asio::error_code error) {
      if (Failed(error)) return;
      m_stream.lowest_layer().set_option(tcp::no_delay(true));
      m_stream.async_handshake(asio::ssl::stream_base::client, [this](asio::error_code result) {
        if (!Failed(result)) Start();
      });
    });
  }

 private:
  // Sends the three requests without waiting for answers; Send keeps them in order.
  void Start() {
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

  // Drives the game from the server's events. Each round start replaces the hand and bids 3; every
  // player's card goes into the trick, which is emptied when the hand finishes, so that LegalCards
  // judges by the current trick alone.
  void Hear(const std::string& line) {
    protocol::Json event = protocol::Json::parse(line);
    if (event["ev"] == protocol::ev::kError) ++m_crowd.tally.failures;
    if (event["ev"] == protocol::ev::kPong) return HearPong();
    if (!event.contains("params")) return;
    protocol::Json& params = event["params"];
    const bool mine = params.contains("player") && params["player"]["lid"] == m_localId;
    switch (params["action"].get<int>()) {
      case Commands::ON_ROUND_START:
        m_hand = cards::ParseCards(params["cards"].get<std::string>()).value();
        return Command(Commands::SET_ROUND_CALL_VALUE, {{"callValue", 3}});
      case Commands::ON_PLAYER_TURN_START: return mine ? Play() : void();
      case Commands::ON_PLAYER_TURN_ENDED: return HearCard(params["card"].get<std::string>(), mine);
      case Commands::ON_HAND_FINISHED: return m_trick.clear();
    }
  }

  void Play() {
    m_playedAt = Clock::now();
    // Plays the first legal card. It stays in m_hand until the server's event reports it as
    // played.
    Command(Commands::PLAY_TURN, {{"card", cards::ToText(m_hand.at(cards::LegalCards(m_hand, m_trick).at(0)))}});
  }

  void HearCard(const std::string& text, bool mine) {
    m_trick.push_back(cards::ParseCard(text).value());
    if (!mine) return;
    std::erase(m_hand, m_trick.back());
    if (!m_playedAt) {
      ++m_crowd.tally.failures;  // The server had to play for us.
      return;
    }
    // Taking the time also clears it, so a later card of ours that arrives without a call to Play
    // is recognised above.
    Record(&Figures::cardMs, *std::exchange(m_playedAt, std::nullopt));
    if (!std::exchange(m_hasPlayed, true)) ++m_crowd.tally.playing;
  }

  // Waits first, so a client's first ping leaves one interval after its start. The next is
  // scheduled whether or not an answer has come, so several may be under way.
  void Ping() {
    m_pinging.expires_after(kPingEvery);
    m_pinging.async_wait([this](asio::error_code cancelled) {
      if (cancelled) return;
      m_pingedAt.push_back(Clock::now());
      Send({{"op", protocol::op::kPing}});
      Ping();
    });
  }

  void HearPong() {
    if (m_pingedAt.empty()) return;
    // Pongs carry no mark of their ping here; they are matched to the oldest one unanswered.
    Record(&Figures::pingMs, m_pingedAt.front());
    m_pingedAt.pop_front();
  }

  void Record(std::vector<double> Figures::*figures, Clock::time_point sentAt) const {
    // Read once, so that the check and the index agree. An answer counts for the stage in which it
    // arrives, even if its request left in the one before.
    const Stage stage = m_crowd.tally.stage;
    if (stage == kDone) return;
    (m_crowd.figures[stage].*figures)
        .push_back(std::chrono::duration<double, std::milli>(Clock::now() - sentAt).count());
  }

  void Command(int command, const Object& data) {
    Send({{"op", "extension"}, {"name", "client_cmd"}, {"params", Object{{"cmd", command}, {"data", data}}}});
  }

  // Only one write may run on the stream at a time, so requests gather in m_queued while m_writing
  // is being sent. In Start, the login goes out alone, and the join and READY follow together in
  // the next write.
  void Send(const Object& request) {
    m_queued += request.Dump() + '\n';
    if (m_writing.empty()) Write();
  }

  void Write() {
    // The buffer under way must not change until its callback, hence the two strings. When nothing
    // is queued, m_writing becomes empty, which tells Send that it may start a write.
    m_writing = std::exchange(m_queued, {});
    if (m_writing.empty()) return;
    asio::async_write(m_stream, asio::buffer(m_writing), [this](asio::error_code error, std::size_t) {
      if (!Failed(error)) Write();
    });
  }

  // True for any error, so the caller stops, but a cancelled operation is not counted as a
  // failure.
  bool Failed(asio::error_code error) {
    if (error && error != asio::error::operation_aborted) ++m_crowd.tally.failures;
    return static_cast<bool>(error);
  }

  // Declared first, because the initialisers of the stream and the timer below use it.
  Crowd& m_crowd;
  int m_localId;
  asio::ssl::stream<tcp::socket> m_stream{m_crowd.io, m_crowd.tls};
  asio::steady_timer m_pinging{m_crowd.io};
  protocol::LineReader m_reader{protocol::kMaxLineToClient};
  std::array<char, 4096> m_incoming{};
  std::string m_queued;
  std::string m_writing;
  cards::Cards m_hand;
  cards::Cards m_trick;
  std::optional<Clock::time_point> m_playedAt;
  std::deque<Clock::time_point> m_pingedAt;
  bool m_hasPlayed = false;
};

// Schedules one client at a time and calls itself after each. A time already past fires at once,
// so a late thread catches up. An empty plan schedules nothing.
void Crowd::Launch() {
  if (launched == plan.size()) return;
  launcher.expires_at(plan[launched].first);
  launcher.async_wait([this](asio::error_code cancelled) {
    if (cancelled) return;
    clients.emplace_back(*this, plan[launched++].second);
    Launch();
  });
}

struct Run {
  int clients = 0;
  int seconds = 0;
  double rampSeconds = 0;
};

// The probes are spread over the ramp like everyone else; the rest go round the crowd's threads.
std::vector<std::unique_ptr<Crowd>> PlanCrowds(const Run& run, asio::ssl::context& tls, tcp::endpoint server,
                                               Tally& tally) {
  std::vector<std::unique_ptr<Crowd>> crowds;
  // One more than kCrowdThreads, as index 0 is for the probes. They are held by pointer because a
  // Crowd cannot move: its context cannot, and its clients refer to it.
  for (int i = 0; i <= kCrowdThreads; ++i) crowds.push_back(std::make_unique<Crowd>(tls, server, tally, i + 1));
  // 100 clients give 50 probes, 10,000 give the limit of 200.
  const int probes = std::clamp(run.clients / 2, 1, kMostProbes);
  const auto start = Clock::now() + 100ms;
  for (int i = 0; i < run.clients; ++i) {
    const auto at = start + std::chrono::duration_cast<Clock::duration>(
                                std::chrono::duration<double>(run.rampSeconds * i / run.clients));
    // Of 10,000 clients every 50th is a probe. With 500, the step of 500 / 200 is cut to 2, which
    // would make 250 probes; the second condition stops at 200, with client 398.
    const bool isProbe = i % (run.clients / probes) == 0 && i / (run.clients / probes) < probes;
    crowds[isProbe ? 0 : 1 + i % kCrowdThreads]->plan.emplace_back(at, i);
  }
  return crowds;
}

std::string Describe(std::vector<double> ms) {
  if (ms.empty()) return "none";
  std::ranges::sort(ms);
  // Whole-number arithmetic that stays inside the list: of 200 values, 50 picks index 99 and 99
  // picks 197.
  const auto at = [&](std::size_t percent) { return ms[(ms.size() - 1) * percent / 100]; };
  return fmt::format("{:>5} in {:6.2f} / {:6.2f} / {:6.2f} ms", ms.size(), at(50), at(99), ms.back());
}

struct Usage {
  double kibEach = 0;
  double shareOfACore = 0;
};

bool Report(const Run& run, const Tally& tally, const Crowd& probes, Usage usage) {
  const Figures& arriving = probes.figures[kArriving];
  const Figures& playing = probes.figures[kPlaying];
  // Figures count only if every client has played and nothing failed, since a thinner crowd would
  // flatter the server.
  if (tally.playing < run.clients || tally.failures > 0 || playing.pingMs.empty() || playing.cardMs.empty()) {
    fmt::print("{} clients: FAILED, {} playing and {} errors\n", run.clients, tally.playing.load(),
               tally.failures.load());
    return false;
  }
  fmt::print("{} clients, {} of them probes: {:.1f} KiB each, {:.0f}% of a core while all play\n", run.clients,
             probes.plan.size(), usage.kibEach, 100 * usage.shareOfACore);
  fmt::print("  answers (median / 99th / worst)   pings                              cards\n");
  fmt::print("  until all have played:   {}   {}\n", Describe(arriving.pingMs), Describe(arriving.cardMs));
  fmt::print("  while all play, {} s:      {}   {}\n", run.seconds, Describe(playing.pingMs), Describe(playing.cardMs));
  return true;
}

bool Measure(const Run& run) {
  const test::TempDir folder;
  const test::ServerProcess server(folder.Path());
  // Taken before any client connects, to be subtracted from the memory with the full crowd.
  const double idleKiB = ResidentKiB(server.Pid());
  asio::ssl::context tls{asio::ssl::context::tls_client};
  tls.load_verify_file(server.Certificate());
  tls.set_verify_mode(asio::ssl::verify_peer);
  Tally tally;
  const auto crowds =
      PlanCrowds(run, tls, {asio::ip::address_v4::loopback(), static_cast<std::uint16_t>(server.Port())}, tally);
  std::vector<std::jthread> threads;
  for (const auto& crowd : crowds) {
    threads.emplace_back([&crowd = *crowd] {
      // Without it, run() would return at once in a crowd that was given no clients.
      const auto keepRunning = asio::make_work_guard(crowd.io);
      crowd.Launch();
      crowd.io.run();
    });
  }

  // Allows for the whole ramp and then a minute for the last tables to fill and play. A failure
  // ends the wait early.
  const auto deadline = Clock::now() + std::chrono::duration<double>(run.rampSeconds) + kLongestFirstCard;
  while (tally.playing < run.clients && tally.failures == 0 && Clock::now() < deadline) {
    std::this_thread::sleep_for(100ms);
  }
  // If the server grew by 400,000 KiB with 10,000 clients, that is 40 KiB each.
  Usage usage{.kibEach = (ResidentKiB(server.Pid()) - idleKiB) / run.clients};
  const double cpuBefore = CpuSeconds(server.Pid());
  tally.stage = kPlaying;
  std::this_thread::sleep_for(std::chrono::seconds(run.seconds));
  tally.stage = kDone;
  usage.shareOfACore = (CpuSeconds(server.Pid()) - cpuBefore) / run.seconds;
  for (const auto& crowd : crowds) crowd->io.stop();
  // Joins the threads, whose run() returns after the stop above. Only then is it free of races to
  // read the probes' figures.
  threads.clear();
  return Report(run, tally, *crowds.front(), usage);
}

}  // namespace
}  // namespace skarnel

int main(int argc, char** argv) {
  const int clients = argc > 1 ? std::atoi(argv[1]) : 10'000;
  const int seconds = argc > 2 ? std::atoi(argv[2]) : 60;
  const double ramp = argc > 3 ? std::atof(argv[3]) : 60;
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  // Text that is no number becomes 0 and fails the first two checks. The soft limit on open files
  // is raised to the hard one, which must leave 64 beyond one socket per client: 10,064 for
  // 10,000.
  if (clients < 2 || seconds < 1 || ramp < 0 || setrlimit(RLIMIT_NOFILE, &files) != 0 ||
      files.rlim_cur < clients + 64u) {
    fmt::print(stderr, "usage: live_bench [CLIENTS] [SECONDS] [RAMP], with `ulimit -Hn` above CLIENTS\n");
    return EXIT_FAILURE;
  }
  // The large run is skipped if the small one fails.
  return skarnel::Measure({100, seconds, ramp}) && skarnel::Measure({clients, seconds, ramp}) ? EXIT_SUCCESS
                                                                                              : EXIT_FAILURE;
}
