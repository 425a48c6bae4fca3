#pragma once

#include <string>

namespace skarnel::platform {

// False when there is no clipboard, as without a display.
bool SetClipboardText(const std::string& text);

}  // namespace skarnel::platform
