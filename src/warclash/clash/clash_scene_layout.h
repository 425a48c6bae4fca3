/*
 * Declares the function that builds the Clash scene under a root object.
 */
#pragma once

#include "engine/scene/object.h"

namespace skarnel::clash {

void MakeClashScene(Ref<Object> root);

}  // namespace skarnel::clash
