// Floods the real skarnel-server from a few loopback addresses while one player sits at a Skarnel table and pings it,
// and reports how long his pings take, how many guest accounts the flood made, and how soon a newcomer gets in.
//
//   flood_bench [SECONDS=10]

#include <fmt/format.h>
#include <poll.h>
#include <sys/socket.h>

#include <algorithm>
#include <asio.hpp>
#include <asio/ssl.hpp>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "measure.h"
#include "protocol/lines.h"
#include "support/server_process.h"
#include "support/temp_dir.h"

namespace skarnel {
namespace {

using asio::ip::tcp;
using protocol::Object;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

// Measures how one player's pings fare in three phases: a quiet server, a flood of guest logins,
// and one address hoarding connections. Run starts the server and a SeatedPlayer, whose own thread
// pings throughout, then starts and joins the attacking threads of each phase around calls to
// Phase. Report turns each batch of round trips into a line and adds the server's CPU share since
// the previous report, so its calls must follow the order of the phases. The loads and the
// newcomer use different loopback addresses, which keeps them apart for a server that counts by
// address.
constexpr int kGuestFlooders = 50;
constexpr int kHeldConnections = 16'100;
// Under the server's 30 lines a second.
constexpr auto kPingEvery = 40ms;

// Binding to port 0 of the given address before connecting sets the address the server sees and
// leaves the port to the system. Each step throws on failure, and both flooding loops rely on that
// to notice a refused connection.
tcp::socket ConnectFrom(asio::io_context& io, const char* from, int port) {
  tcp::socket socket(io);
  socket.open(tcp::v4());
  socket.bind({asio::ip::make_address(from), 0});
  socket.connect({asio::ip::make_address("127.0.0.1"), static_cast<std::uint16_t>(port)});
  socket.set_option(tcp::no_delay(true));
  return socket;
}

// One TLS connection, line by line, blocking.
class Line {
 public:
  Line(asio::ssl::context& tls, const char* from, int port) : m_stream(ConnectFrom(m_io, from, port), tls) {
    m_stream.handshake(asio::ssl::stream_base::client);
  }

  void Send(const std::string& line) { asio::write(m_stream, asio::buffer(line + "\n")); }
  Object Next() {
    // The read may bring in more than one line; end counts up to and including the newline. With
    // {"a":1} and the start of another line buffered, end is 8, the line is the first 7
    // characters, and the rest stays for the next call.
    const std::size_t end = asio::read_until(m_stream, asio::dynamic_buffer(m_buffer), '\n');
    const std::string line = m_buffer.substr(0, end - 1);
    m_buffer.erase(0, end);
    return protocol::ParseLine(line);
  }
  // Drops other events on the way. A loginError also ends the wait, so that a refused login cannot
  // block the caller forever; a caller who cares must look at the returned ev. A closed connection
  // ends it with an exception from Next.
  Object Await(std::string_view ev) {
    for (Object event = Next();; event = Next()) {
      if (event.GetText("ev") == ev || event.GetText("ev") == "loginError") return event;
    }
  }

 private:
  // Must stay above the stream, whose socket is built on it and has to be destroyed first.
  asio::io_context m_io;
  asio::ssl::stream<tcp::socket> m_stream;
  std::string m_buffer;
};

double Percentile(std::vector<double> values, double share) {
  if (values.empty()) return 0;
  std::ranges::sort(values);
  // The index is cut down to a whole number: of 250 values, 0.5 picks index 125 and 0.99 picks
  // 247. A share of 1 would give 250, one past the end, so it is held at 249, the maximum.
  return values.at(std::min(values.size() - 1, static_cast<std::size_t>(share * static_cast<double>(values.size()))));
}

// Pings every kPingEvery from a seat at a Skarnel table, and keeps the round trips of one phase at a time.
class SeatedPlayer {
 public:
  SeatedPlayer(asio::ssl::context& tls, int port) : m_line(tls, "127.0.0.1", port) {
    m_line.Send(R"({"op":"login"})");
    m_line.Await("login");
    m_line.Send(R"({"op":"join","room":"Skarnel"})");
    m_line.Send(R"({"op":"extension","name":"client_cmd","room":"Skarnel","params":{"cmd":600,"data":{"lid":1}}})");
    // Started last, because from here on only this thread may use the line. The answers to the
    // join and the command are not awaited here; Ping's Await skips them.
    m_thread = std::thread([this] { Ping(); });
  }
  ~SeatedPlayer() {
    m_stop = true;
    m_thread.join();
  }

  // Hands over all round trips since the previous call, so pings made between two phases count
  // towards the later one.
  std::vector<double> Phase(std::chrono::seconds length) {
    std::this_thread::sleep_for(length);
    const std::lock_guard lock(m_mutex);
    return std::exchange(m_roundTripsMs, {});
  }

 private:
  void Ping() {
    while (!m_stop) {
      const auto sent = Clock::now();
      m_line.Send(R"({"op":"ping"})");
      m_line.Await("pong");
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
      {
        const std::lock_guard lock(m_mutex);
        m_roundTripsMs.push_back(ms);
      }
      // Counted from the sending time, which keeps the rate at 25 pings a second while answers are
      // quick. After a round trip of more than 40 ms the next ping goes out at once, and there is
      // never more than one under way.
      std::this_thread::sleep_until(sent + kPingEvery);
    }
  }

  Line m_line;
  std::atomic<bool> m_stop = false;
  std::mutex m_mutex;
  std::vector<double> m_roundTripsMs;
  std::thread m_thread;
};

struct GuestFlood {
  std::atomic<int> made = 0;
  std::atomic<int> refused = 0;
  std::atomic<int> turnedAway = 0;  // Over the address's share of connections.
};

// Makes a new connection for each login. An answer counts as made or refused, while an exception
// from connecting, the handshake or reading counts as turned away.
void FloodGuests(asio::ssl::context& tls, int port, const std::atomic<bool>& stop, GuestFlood& flood) {
  while (!stop) {
    try {
      Line line(tls, "127.0.0.2", port);
      line.Send(R"({"op":"login"})");
      ++(line.Await("login").GetText("ev") == "login" ? flood.made : flood.refused);
    } catch (const std::exception&) {
      ++flood.turnedAway;
    }
  }
}

bool IsClosed(tcp::socket& socket) {
  pollfd entry{.fd = socket.native_handle(), .events = POLLIN, .revents = 0};
  char byte = 0;
  // The zero timeout makes this a mere glance. A recv of 0 is an orderly close and a negative one
  // an error; a connection with data waiting loses one byte and counts as open.
  return poll(&entry, 1, 0) > 0 && recv(socket.native_handle(), &byte, 1, MSG_DONTWAIT) <= 0;
}

// Holds as many bare connections as it can from one address, and replaces those that the server closes.
void HoldConnections(int port, const std::atomic<bool>& stop) {
  asio::io_context io;
  std::vector<tcp::socket> held;
  while (!stop) {
    if (held.size() == kHeldConnections) {
      std::erase_if(held, IsClosed);
      // Sleeps only if nothing was closed, so that gaps are refilled without delay.
      if (held.size() == kHeldConnections) std::this_thread::sleep_for(10ms);
      continue;
    }
    try {
      held.push_back(ConnectFrom(io, "127.0.0.3", port));
    } catch (const std::exception&) {
      std::this_thread::sleep_for(1ms);
    }
  }
}

// Covers connecting, the TLS handshake, the login's answer and closing the connection again.
double NewcomerLoginMs(asio::ssl::context& tls, int port) {
  return SecondsOf([&] {
           Line line(tls, "127.0.0.4", port);
           line.Send(R"({"op":"login"})");
           line.Await("login");
         }) *
         1000;
}

// With the share of one core that the server used since the last report.
std::string Report(std::string_view phase, const std::vector<double>& roundTrips, pid_t server) {
  static double cpuBefore = 0;
  static Clock::time_point before = Clock::now();
  const double cpu = CpuSeconds(server);
  // CPU seconds over elapsed seconds: 4 seconds of CPU in a phase of 10 give 40%. Several busy
  // threads can exceed 100%.
  const double busy = (cpu - std::exchange(cpuBefore, cpu)) /
                      std::chrono::duration<double>(Clock::now() - std::exchange(before, Clock::now())).count();
  return fmt::format("{:<26} ping p50 {:5.2f} ms, p99 {:5.2f} ms, max {:5.2f} ms over {} pings; server {:.0f}% busy",
                     phase, Percentile(roundTrips, 0.5), Percentile(roundTrips, 0.99), Percentile(roundTrips, 1),
                     roundTrips.size(), busy * 100);
}

void Run(std::chrono::seconds length) {
  const test::TempDir folder;
  const test::ServerProcess server(folder.Path());
  asio::ssl::context tls(asio::ssl::context::tls_client);
  tls.load_verify_file(server.Certificate().string());
  tls.set_verify_mode(asio::ssl::verify_peer);
  SeatedPlayer player(tls, server.Port());
  // Its text is dropped; the call only sets the CPU and clock baseline, so that the server's start
  // does not count towards the quiet phase.
  Report("", {}, server.Pid());
  fmt::print("{}\n", Report("quiet", player.Phase(length), server.Pid()));

  const auto databaseBytes = [&] {
    std::uintmax_t bytes = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
      if (file.path().filename().string().starts_with("accounts.db")) bytes += file.file_size();
    }
    return bytes;
  };
  const std::uintmax_t bytesBefore = databaseBytes();
  GuestFlood flood;
  std::atomic<bool> stop = false;
  std::vector<std::thread> flooders;
  for (int i = 0; i < kGuestFlooders; ++i) flooders.emplace_back([&] { FloodGuests(tls, server.Port(), stop, flood); });
  // Phase sleeps while the arguments are evaluated, so Report reads the CPU time at the end of the
  // phase.
  fmt::print("{}\n", Report("guest flood", player.Phase(length), server.Pid()));
  stop = true;
  // The threads hold references to stop and flood, and the totals below are final only once all of
  // them have ended.
  for (std::thread& flooder : flooders) flooder.join();
  fmt::print("  {} accounts made, {} logins refused, {} connections turned away; the accounts grew by {} KiB\n",
             flood.made.load(), flood.refused.load(), flood.turnedAway.load(), (databaseBytes() - bytesBefore) / 1024);

  stop = false;
  std::thread holder([&] { HoldConnections(server.Port(), stop); });
  // Gives the holder half the time to pile up connections before the newcomers try. The halves are
  // whole seconds: 5 and 5 of 10, but 2 and 2 of 5.
  std::this_thread::sleep_for(length / 2);
  std::vector<double> newcomerMs;
  for (int i = 0; i < 5; ++i) newcomerMs.push_back(NewcomerLoginMs(tls, server.Port()));
  fmt::print("{}\n", Report("one address holds 16,100", player.Phase(length / 2), server.Pid()));
  stop = true;
  holder.join();
  fmt::print("  a newcomer from another address logged in after {:.0f} ms at most (5 tries)\n",
             *std::ranges::max_element(newcomerMs));
}

}  // namespace
}  // namespace skarnel

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::stoi(argv[1]) : 10;
  skarnel::Run(std::chrono::seconds(seconds));
}
