#pragma once

#include "engine/scene/component.h"

namespace skarnel {

// A marker with no behaviour of its own.
class ImageCompareScript final : public Component {};

}  // namespace skarnel
