/*
 * Starts the server from the command line and keeps it running. Options go from main to Serve,
 * which works out the connection limit, reads the address, builds the core and puts the network
 * front before it. Setup errors are thrown as exceptions, which main prints to stderr before it
 * returns a failure code.
 */
#include <fmt/format.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <charconv>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "protocol/wire.h"
#include "server/net/certificate.h"
#include "server/net/tls_front.h"
#include "server/server.h"

namespace skarnel::server {
namespace {

constexpr rlim_t kMaxConnections = 16'000;
constexpr rlim_t kFilesForOurselves = 32;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value != nullptr ? value : "";
}

std::filesystem::path DefaultDataDir() {
  // The XDG folder counts only when it is an absolute path. Unset or empty, it falls back to
  // .local/share under HOME.
  const std::filesystem::path data = Environment("XDG_DATA_HOME");
  return (data.is_absolute() ? data : std::filesystem::path(Environment("HOME")) / ".local/share") / "skarnel-server";
}

void ReadAddress(std::string_view address, TlsFront::Options& options) {
  const std::size_t colon = address.rfind(':');
  const char* const end = address.data() + address.size();
  std::uint16_t port = 0;
  // Without a colon, npos + 1 wraps round to 0 and the parse starts at the front. The check below
  // then refuses the address whatever was read.
  const auto [stop, error] = std::from_chars(address.data() + colon + 1, end, port);
  if (colon == std::string_view::npos || colon == 0 || error != std::errc{} || stop != end) {
    throw std::runtime_error(fmt::format("--listen takes HOST:PORT, not \"{}\"", address));
  }
  // An IPv6 host loses its brackets: in "[::1]:80" the last colon is at 5, so three characters
  // from 1 on give "::1".
  const bool bracketed = address.front() == '[' && address[colon - 1] == ']';
  options.host = bracketed ? address.substr(1, colon - 2) : address.substr(0, colon);
  options.port = port;
}

// Raises the limit on open files as far as the system lets us.
std::size_t ConnectionLimit() {
  rlimit files{};
  getrlimit(RLIMIT_NOFILE, &files);
  if (const rlimit raised{files.rlim_max, files.rlim_max}; setrlimit(RLIMIT_NOFILE, &raised) == 0) files = raised;
  // The inner min keeps the unsigned subtraction from wrapping: a limit of 1024 leaves 992, and a
  // limit of 20 leaves 0.
  return std::min(kMaxConnections, files.rlim_cur - std::min(files.rlim_cur, kFilesForOurselves));
}

void Serve(const std::string& address, const std::filesystem::path& dataDir) {
  TlsFront::Options network{.maxConnections = ConnectionLimit()};
  ReadAddress(address, network);
  if (dataDir.empty()) throw std::runtime_error("--data-dir takes a folder");

  const std::chrono::duration<double> now = std::chrono::system_clock::now().time_since_epoch();
  Server core({.dataDir = dataDir, .appKey = Environment("SKARNEL_APP_KEY"), .startTime = now.count()});
  network.certificate = EnsureCertificate(dataDir);
  TlsFront front(core, network);

  spdlog::info("server: data in {}, room for {} connections", dataDir.string(), network.maxConnections);
  fmt::print("listening on {}\n", front.Address());
  // Output to a pipe is buffered, so without the flush whoever waits for this line might not see
  // it while the server runs.
  std::fflush(stdout);
  front.Run();
}

}  // namespace
}  // namespace skarnel::server

int main(int argc, char** argv) {
  using namespace skarnel;
  std::string address = fmt::format("0.0.0.0:{}", protocol::kDefaultPort);
  std::string dataDir = server::DefaultDataDir().string();

  CLI::App app("The table server of Skarnel.");
  app.add_option("--listen", address, "Where to listen; port 0 takes any free one")
      ->type_name("HOST:PORT")
      ->capture_default_str();
  app.add_option("--data-dir", dataDir, "The folder of the accounts and the certificate")
      ->type_name("DIR")
      ->capture_default_str();
  app.footer("With SKARNEL_APP_KEY in the environment, only clients that have that application key may log in.");
  CLI11_PARSE(app, argc, argv);

  // A log reader that goes away must not take the server with it.
  std::signal(SIGPIPE, SIG_IGN);
  // Logs go to stderr, which leaves stdout to the line that tells the address.
  spdlog::set_default_logger(
      std::make_shared<spdlog::logger>("", std::make_shared<spdlog::sinks::stderr_color_sink_st>()));
  try {
    server::Serve(address, dataDir);
    return EXIT_SUCCESS;
  } catch (const std::exception& error) {
    fmt::print(stderr, "skarnel-server: {}\n", error.what());
    return EXIT_FAILURE;
  }
}
