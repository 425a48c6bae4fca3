#pragma once

#include <string>
#include <vector>

#include "bake/support.h"

namespace skarnel::bake {

struct AtlasJob {
  std::string name;
  Path outputFolder;
  Path workFolder;  // Keeps drawn sprites between bakes, and receives this atlas's sprites.json.
  Path emojiFont;
  std::vector<Path> sources;  // Those whose name starts with an underscore only lend their definitions.
};

// Writes NAME@0.5.png, NAME@1.png and NAME@2.png.
void BakeAtlas(const AtlasJob& job);

// Joins the atlases' sprite lists. Throws when two sprites share a name.
void BakeIndex(const Path& output, const std::vector<Path>& spriteLists);

}  // namespace skarnel::bake
