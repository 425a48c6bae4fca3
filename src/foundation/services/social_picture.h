#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/render/picture.h"
#include "engine/scene/routine.h"

namespace skarnel {

// Receives null when there is no picture.
using PictureCallback = std::function<void(std::shared_ptr<const Picture> picture)>;

// "HOST/ID/picture". Empty for an empty id, and when no picture host is set.
std::string SocialPictureUrl(const std::string& userId);

// Downloads a picture without caching it. Run it on the component that the handler belongs to: the download then ends
// with that component.
Routine fetchImageAtUrl(std::string url, PictureCallback completionHandler);

// Null when the bytes are no picture.
std::shared_ptr<const Picture> DecodePicture(const std::string& bytes);

}  // namespace skarnel
