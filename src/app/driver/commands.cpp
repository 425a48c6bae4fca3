/*
 * Turns one line of text into a call on the driver and its outcome into one line of JSON. The
 * first word picks an entry from a table, which says what arguments must follow and which function
 * to run. Arguments are checked before anything runs, so a malformed command leaves the game
 * untouched. Failures travel as exceptions up to Execute, which makes them an error answer, so the
 * session goes on.
 */
#include "app/driver/commands.h"

#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

namespace skarnel {
namespace {

using Json = nlohmann::ordered_json;
using Numbers = std::vector<float>;

// Bounds seconds as well as coordinates: "wait 1000000" is accepted, "wait 1000001" is refused.
constexpr float kLargestNumber = 1e6f;

struct Command {
  // Upper-case words name numbers; TEXT and FILE take the rest of the line.
  std::string arguments;
  void (*run)(Driver& driver, const Numbers& numbers, const std::string& text);
};

// The functions index the numbers without checking, relying on ReadNumbers to supply exactly one
// per name in the argument string. Change the two together.
const std::map<std::string, Command>& Commands() {
  using N = const Numbers&;
  using T = const std::string&;
  static const std::map<std::string, Command> kCommands = {
      {"wait", {"SECONDS", [](Driver& driver, N n, T) { driver.Wait(n[0]); }}},
      {"tap",
       {"X Y",
        [](Driver& driver, N n, T) {
          driver.Tap({n[0], n[1]});
        }}},
      {"drag",
       {"X1 Y1 X2 Y2",
        [](Driver& driver, N n, T) {
          driver.Drag({n[0], n[1]}, {n[2], n[3]});
        }}},
      {"back", {"", [](Driver& driver, N, T) { driver.Back(); }}},
      {"type", {"TEXT", [](Driver& driver, N, T text) { driver.Type(text); }}},
      {"erase", {"", [](Driver& driver, N, T) { driver.Erase(); }}},
      {"background", {"", [](Driver& driver, N, T) { driver.SetForeground(false); }}},
      {"foreground", {"", [](Driver& driver, N, T) { driver.SetForeground(true); }}},
      {"shot", {"FILE", [](Driver& driver, N, T file) { driver.Capture().SavePng(file); }}},
  };
  return kCommands;
}

// None unless the text is exactly the numbers that `names` asks for.
std::optional<Numbers> ReadNumbers(const std::string& names, const std::string& text) {
  std::istringstream wanted(names);
  std::istringstream given(text);
  Numbers numbers;
  for (std::string name; wanted >> name;) {
    float& number = numbers.emplace_back();
    if (!(given >> number) || std::abs(number) > kLargestNumber || (name == "SECONDS" && number < 0))
      return std::nullopt;
  }
  std::string extra;
  // Leftover text refuses the command: "tap 10 20 30" still holds "30" here, and "back now" still
  // holds "now".
  return given >> extra ? std::nullopt : std::optional(numbers);
}

// Works in double, so that a third at 1000 steps prints as 0.333 and not with a float's extra
// digits.
double Rounded(float value, double steps) { return std::round(value * steps) / steps; }

// The box is corner and size, each rounded by itself: a left edge of 10.4 and a width of 10.4 give
// 10 and 10, though the right edge, 20.8, would round to 21.
Json ToJson(const View::Item& item) {
  const Vec2 size = item.box.Size();
  const Color color = item.color;
  Json json = {
      {"name", item.name},
      {"box", {std::lround(item.box.min.x), std::lround(item.box.min.y), std::lround(size.x), std::lround(size.y)}},
      {"color", {Rounded(color.r, 1000), Rounded(color.g, 1000), Rounded(color.b, 1000), Rounded(color.a, 1000)}},
  };
  if (item.sprite) json["sprite"] = *item.sprite;
  if (item.text) json["text"] = *item.text;
  if (item.tap) json["tap"] = {std::lround(item.tap->x), std::lround(item.tap->y)};
  return json;
}

Json ToJson(const View& view) {
  Json json = {{"scene", view.scene}, {"faults", view.faults}, {"items", Json::array()}};
  for (const View::Item& item : view.items) json["items"].push_back(ToJson(item));
  return json;
}

Json Run(Driver& driver, std::string line) {
  if (line.ends_with('\r')) line.pop_back();
  const std::string name = line.substr(0, line.find(' '));
  // Skips one space only, so further spaces belong to the text. The minimum covers a bare word:
  // for "back" it is 4, where substr(5) would throw.
  const std::string rest = line.substr(std::min(name.size() + 1, line.size()));
  // Kept out of the table because it answers with the view itself instead of "ok".
  if (name == "look") return ToJson(driver.Look());

  const auto found = Commands().find(name);
  if (found == Commands().end()) throw std::invalid_argument("unknown command \"" + name + "\"");
  const Command& command = found->second;
  const bool takesText = command.arguments == "TEXT" || command.arguments == "FILE";
  const std::optional<Numbers> numbers = takesText ? Numbers() : ReadNumbers(command.arguments, rest);
  if (!numbers || (takesText && rest.empty())) throw std::invalid_argument("usage: " + name + " " + command.arguments);
  command.run(driver, *numbers, rest);
  return {{"ok", true}};
}

}  // namespace

std::string Execute(Driver& driver, const std::string& line) {
  Json answer;
  try {
    answer = Run(driver, line);
  } catch (const std::exception& error) {
    answer = {{"error", error.what()}};
  }
  // This is outside the try block, so invalid UTF-8 must not throw: it is replaced. The indent of
  // -1 keeps the answer on one line.
  return answer.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace skarnel
