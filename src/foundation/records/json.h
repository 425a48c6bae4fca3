#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace skarnel {

using Json = nlohmann::ordered_json;

// Compact JSON text. Bytes that are not UTF-8 are replaced, so a strange name can never stop a save.
std::string ToJsonText(const Json& value);

// For text from outside: null unless it is a JSON object, and shallow enough to be copied without exhausting the stack.
Json ParseJsonObject(std::string_view text);

// A text as it stands, a number in its shortest form, "True" or "False", nothing for null, JSON for the rest.
std::string TextForm(const Json& value);

// The JSON number that prints as the float does: 0.1 rather than 0.10000000149011612.
Json FloatToJson(float value);

// The decimal number that the whole text spells, blanks around it aside; none when it does not fit a Number.
template <class Number>
std::optional<Number> ParseNumber(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return std::nullopt;
  text = text.substr(first, text.find_last_not_of(kBlanks) + 1 - first);
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  // from_chars would take the words "inf" and "nan" for numbers.
  if (text.find_first_of("nN") != std::string_view::npos) return std::nullopt;

  Number number{};
  const char* const end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  return number;
}

}  // namespace skarnel
