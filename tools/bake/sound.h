#pragma once

#include "bake/support.h"

namespace skarnel::bake {

// Synthesises a recipe (docs/assets.md has the format) into a 16-bit mono WAV file at 44100 Hz.
void BakeSound(const Path& recipeFile, const Path& output, const Path& workFolder);

}  // namespace skarnel::bake
