#include "bake/emoji_font.h"

#include <SDL2/SDL_ttf.h>
#include <fmt/format.h>

#include <algorithm>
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

// The font's bitmaps are premultiplied, and SDL_ttf hands them on as they are.
Image WithStraightAlpha(Image image) {
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < image.Width(); ++x) {
      Pixel& pixel = image.At(x, y);
      if (pixel.a == 0) continue;
      for (uint8_t* channel : {&pixel.r, &pixel.g, &pixel.b}) *channel = std::min(255, *channel * 255 / pixel.a);
    }
  }
  return image;
}

// Doubles the width with a cubic filter and swaps the axes, so two calls double the picture.
// The result is smoother than rsvg-convert's own linear enlarging.
Image StretchAndTranspose(const Image& image) {
  constexpr double kWeights[2][5] = {{-0.035, 0.262, 0.879, -0.106, 0}, {0, -0.106, 0.879, 0.262, -0.035}};
  Image result(image.Height(), 2 * image.Width());
  for (int y = 0; y < image.Height(); ++y) {
    for (int x = 0; x < 2 * image.Width(); ++x) {
      for (const auto channel : {&Pixel::r, &Pixel::g, &Pixel::b, &Pixel::a}) {
        double sum = 0;
        for (int tap = 0; tap < 5; ++tap) {
          sum += kWeights[x % 2][tap] * (image.At(std::clamp(x / 2 + tap - 2, 0, image.Width() - 1), y).*channel);
        }
        result.At(y, x).*channel = static_cast<uint8_t>(std::clamp(sum + 0.5, 0.0, 255.0));
      }
    }
  }
  return result;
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
    const Path saved = m_folder / "emoji.new";
    WithStraightAlpha(StretchAndTranspose(StretchAndTranspose(picture))).Save(saved);
    // Named after its content, so that a changed font redraws the sprites that use it.
    file = fmt::format("emoji-{:x}.png", std::hash<std::string>{}(ReadFile(saved)));
    rename(saved, m_folder / file);
  }
  return file;
}

}  // namespace skarnel::bake
