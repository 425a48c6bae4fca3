#include "platform/web/url.h"

#include <curl/curl.h>

#include <memory>
#include <new>

namespace skarnel::platform {

std::string EscapeUrl(std::string_view text) {
  if (text.empty()) return {};  // curl takes a length of 0 to mean "measure it"
  const std::unique_ptr<char, decltype(&curl_free)> escaped(
      curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())), curl_free);
  if (!escaped) throw std::bad_alloc();
  return escaped.get();
}

bool IsWebAddress(std::string_view url) { return url.starts_with("http://") || url.starts_with("https://"); }

}  // namespace skarnel::platform
