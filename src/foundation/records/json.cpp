/*
 * Converts between JSON values and text, including the plain text form that the number getters of
 * a record parse.
 */
#include "foundation/records/json.h"

#include <fmt/format.h>

namespace skarnel {

std::string ToJsonText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

Json ParseJsonObject(std::string_view text) {
  constexpr int kMaxDepth = 100;
  bool isTooDeep = false;
  const auto keepShallow = [&isTooDeep](int depth, Json::parse_event_t, Json&) {
    // The flag has to be remembered, because dropping only the deep part would leave a trimmed
    // object that looks complete.
    isTooDeep = isTooDeep || depth > kMaxDepth;
    return depth <= kMaxDepth;
  };
  Json value = Json::parse(text, keepShallow, false);
  // Malformed text does not throw here; it gives a discarded value, which is not an object.
  return value.is_object() && !isTooDeep ? std::move(value) : Json();
}

std::string TextForm(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) return fmt::format("{}", value.get<double>());
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_null()) return "";
  return ToJsonText(value);
}

// ParseNumber refuses the names of NaN and infinity, so for those the float itself is stored.
Json FloatToJson(float value) { return ParseNumber<double>(fmt::format("{}", value)).value_or(value); }

}  // namespace skarnel
