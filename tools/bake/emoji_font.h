#pragma once

#include <map>
#include <string>
#include <utility>

#include "bake/support.h"

namespace skarnel::bake {

// Turns glyphs of the colour emoji font into picture files.
class EmojiFont {
 public:
  EmojiFont(Path font, Path folder) : m_font(std::move(font)), m_folder(std::move(folder)) {}

  // The name of the glyph's picture within the folder. Throws when the font lacks the glyph.
  const std::string& PictureFile(const std::string& glyph);

  // Where the pictures go: the atlas's work folder.
  const Path& Folder() const { return m_folder; }

 private:
  Path m_font;
  Path m_folder;
  std::map<std::string, std::string> m_files;
};

}  // namespace skarnel::bake
