#pragma once

#include "app/options.h"

namespace skarnel {

// Tells the world about every scene of the game.
void AddScenes(const Options& options);

}  // namespace skarnel
