/*
 * Reads the command line into Options and runs the given program with them. Each option has a
 * callback that converts its text and stores it during parsing, so a bad value surfaces as a parse
 * error before the program starts. RunProgram is the one place where exceptions end: they become a
 * line on standard error and an exit code, which tells bad usage from a failure while running.
 */
#include "app/options.h"

#include <spdlog/cfg/env.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <csignal>

#include "protocol/wire.h"
#include "widgets/scene_names.h"

namespace skarnel {
namespace {

constexpr int kBadUsage = 2;

// The whole text must be the number: "540" passes, while "540px", "+540", an empty text and a
// value too large for an int all give none.
std::optional<int> NumberWithin(std::string_view text, int low, int high) {
  int number = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
  if (error != std::errc() || end != text.end() || number < low || number > high) return std::nullopt;
  return number;
}

PixelSize ParseSize(std::string_view text) {
  const std::size_t x = text.find('x');
  const std::optional<int> width = NumberWithin(text.substr(0, x), 100, 8192);
  // With no "x" in the text, x + 1 wraps round to 0, so this substr is still valid; the check
  // below then refuses the size.
  const std::optional<int> height = NumberWithin(text.substr(x + 1), 100, 8192);
  if (x == std::string_view::npos || !width || !height) {
    throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 100 to 8192, as in 540x960");
  }
  return {*width, *height};
}

// HOST or HOST:PORT, with an IPv6 address in brackets.
ServerAddress ParseServer(std::string_view text) {
  std::optional<int> port = protocol::kDefaultPort;
  // The last colon splits off the port: "localhost:7000" gives port 7000, and "[HOST]:7000" leaves
  // "[HOST]" to lose its brackets below. Text ending in a bracket has no port, so its inner colons
  // are left alone and the default port stays.
  const std::size_t colon = text.rfind(':');
  if (colon != std::string_view::npos && !text.ends_with(']')) {
    port = NumberWithin(text.substr(colon + 1), 1, 65535);
    text = text.substr(0, colon);
  }
  if (text.starts_with('[') && text.ends_with(']')) text = text.substr(1, text.size() - 2);
  if (text.empty() || !port) throw CLI::ValidationError("--server", "expected HOST or HOST:PORT");
  return {std::string(text), *port};
}

// The callbacks hold references to the options, which must outlive the parsing.
void Describe(CLI::App& line, Options& options) {
  using Text = const std::string&;
  // The names must match the IsMember check on --open, which runs before the callback and so keeps
  // at() from throwing.
  static const std::map<std::string, std::string> kGames = {
      {"table", scenes::kTableGame}, {"war", scenes::kWar}, {"clash", scenes::kClash}};
  const auto add = [&](Text name, Text type, Text help, const std::function<void(Text)>& take) {
    return line.add_option_function<std::string>(name, take, help)->type_name(type);
  };
  add("--data-dir", "DIR", "Keep all data here", [&](Text dir) { options.dataDir = dir; });
  add("--settings", "FILE", "Read the deployment settings from here", [&](Text file) { options.settingsFile = file; });
  CLI::Option* const server = add("--server", "HOST[:PORT]", "Play through this server instead of the built-in one",
                                  [&](Text address) { options.server = ParseServer(address); });
  add("--server-cert", "FILE", "Trust exactly this certificate", [&](Text file) { options.serverCertificate = file; })
      ->check(CLI::ExistingFile.description(""))
      ->needs(server);
  add("--size", "WxH", "The window's size in pixels", [&](Text size) { options.size = ParseSize(size); });
  add("--open", "GAME", "Go on to this game after signing in", [&](Text game) {
    options.openScene = kGames.at(game);
  })->check(CLI::IsMember({"table", "war", "clash"}));
  // The game with a window does not know --seed and refuses it as bad usage.
  if (options.isHeadless) line.add_option("--seed", options.seed, "Make the run repeat exactly")->type_name("N");
}

}  // namespace

int RunProgram(int argc, char** argv, bool isHeadless, const std::function<void(const Options&)>& run) {
  const std::string name = isHeadless ? "skarnel-drive" : "skarnel";
  // Logging goes to standard error, which leaves standard output to the driver's JSON answers.
  spdlog::set_default_logger(spdlog::stderr_color_mt(name));
  spdlog::cfg::load_env_levels();
  // A peer that hangs up is an error code, not a reason to die.
  std::signal(SIGPIPE, SIG_IGN);

  Options options{.isHeadless = isHeadless};
  CLI::App line(isHeadless ? "Skarnel without a display: reads a command per line, answers each in JSON."
                           : "Skarnel, a trick-taking card game.",
                name);
  Describe(line, options);
  try {
    line.parse(argc, argv);
    run(options);
    // The handlers below run from the narrowest type to the widest, since CLI::Success is itself a
    // ParseError and that a std::exception. In another order, --help would count as bad usage.
    return EXIT_SUCCESS;
  } catch (const CLI::Success& help) {
    return line.exit(help);
  } catch (const CLI::ParseError& error) {
    fmt::print(stderr, "{}: {} (see --help)\n", name, error.what());
    return kBadUsage;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", name, error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace skarnel
