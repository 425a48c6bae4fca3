#include "foundation/records/json.h"

#include <fmt/format.h>

namespace skarnel {

std::string ToJsonText(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

std::string TextForm(const Json& value) {
  if (value.is_string()) return value.get<std::string>();
  if (value.is_number_float()) return fmt::format("{}", value.get<double>());
  if (value.is_boolean()) return value.get<bool>() ? "True" : "False";
  if (value.is_null()) return "";
  return ToJsonText(value);
}

Json FloatToJson(float value) { return ParseNumber<double>(fmt::format("{}", value)).value_or(value); }

}  // namespace skarnel
