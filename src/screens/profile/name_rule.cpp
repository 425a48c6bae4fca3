#include "screens/profile/name_rule.h"

#include "engine/utf8.h"

namespace skarnel {
namespace {

// In 16-bit text units, so an emoji counts as two.
constexpr int kShortestName = 3;

}  // namespace

std::optional<std::string> ObjectionToName(const std::string& name) {
  if (name.empty()) return "Please enter a name!";
  int units = 0;
  for (const char32_t character : DecodeUtf8(name)) units += character > 0xFFFF ? 2 : 1;
  if (units < kShortestName) return "Name must be more than 3 characters!";
  return std::nullopt;
}

}  // namespace skarnel
