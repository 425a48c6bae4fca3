#pragma once

#include <string>

namespace skarnel::ScriptLocalization {

// The game speaks one language, so a term is its own translation.
inline std::string Get(std::string term) { return term; }

}  // namespace skarnel::ScriptLocalization
