/*
 * Declares the single call that builds the war scene under a root.
 */
#pragma once

#include "engine/scene/object.h"

namespace skarnel::war {

void MakeWarScene(Ref<Object> root);

}  // namespace skarnel::war
