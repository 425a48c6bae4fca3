#pragma once

#include <string>
#include <string_view>

namespace skarnel::platform {

// Percent-encodes everything but letters, digits and "-._~", so the text can stand in a path or a query.
std::string EscapeUrl(std::string_view text);

// True for an http or https address.
bool IsWebAddress(std::string_view url);

}  // namespace skarnel::platform
