/*
 * Declares the one call that builds the whole table scene.
 */
#pragma once

#include "engine/scene/object.h"

namespace skarnel::tablegame {

void MakeTableScene(Ref<Object> root);

}  // namespace skarnel::tablegame
