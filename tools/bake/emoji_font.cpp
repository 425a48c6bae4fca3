#include "bake/emoji_font.h"

#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>

#include <memory>
#include <stdexcept>

#include "bake/image.h"

namespace skarnel::bake {
namespace {

bool IsBlank(const Image& image) {
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      if (image.At(x, y).a > 0) return false;
    }
  }
  return true;
}

Image DrawGlyph(const Path& fontFile, const std::string& glyph) {
  constexpr int kBitmapSize = 109;  // The only size that the font holds.
  if (!TTF_WasInit() && TTF_Init() != 0) throw std::runtime_error(TTF_GetError());
  const std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)> font(TTF_OpenFont(fontFile.c_str(), kBitmapSize),
                                                                 TTF_CloseFont);
  if (!font) throw std::runtime_error(TTF_GetError());
  return Image::Take(TTF_RenderUTF8_Blended(font.get(), glyph.c_str(), {255, 255, 255, 255}));
}

}  // namespace

const std::string& EmojiFont::PictureFile(const std::string& glyph) {
  std::string& file = m_files[glyph];
  if (file.empty()) {
    const Image picture = DrawGlyph(m_font, glyph);
    if (IsBlank(picture)) throw std::runtime_error(fmt::format("the emoji font has no '{}'", glyph));
    file = fmt::format("emoji-{:x}.png", std::hash<std::string>{}(glyph));
    picture.Save(m_folder / file);
  }
  return file;
}

}  // namespace skarnel::bake
