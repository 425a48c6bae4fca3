#pragma once

#include <string>

namespace skarnel {

// "HOST/ID/picture". Empty for an empty id, and when no picture host is set.
std::string SocialPictureUrl(const std::string& userId);

}  // namespace skarnel
