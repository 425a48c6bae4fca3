/*
 * Gathers textured triangles and hands them to SDL in batches. A caller gets an Image from
 * ImageOf, which uploads and caches textures on demand, and passes it to DrawRect or DrawFan
 * between Begin and End. These append to shared vertex and index arrays, which are submitted when
 * the texture or the clip changes and when the frame ends, so shapes land in the order of the
 * calls. For SDL's software renderer, corners are also rounded and large slanted triangles cut up.
 * The frame count dates the atlas sheets, while other textures go once their picture has died.
 */
#include "engine/render/canvas.h"

#include <SDL2/SDL.h>
#include <fmt/format.h>
#include <malloc.h>
#include <spdlog/spdlog.h>

#include <chrono>

#include "engine/assets.h"
#include "engine/shared_state.h"

namespace skarnel {
namespace {

// Linear filtering looks right from about half the baked size to a third over it.
std::size_t DensityIndex(float density) {
  // The results index kAtlasDensities. A density of 1.35 still uses the middle sheet, enlarged by
  // 35%, and anything above takes the finest.
  if (density <= 0.52f) return 0;
  return density <= 1.35f ? 1 : 2;
}

Vec2 Rounded(Vec2 point) { return {std::round(point.x), std::round(point.y)}; }

// Twice the area, in pixels. SDL's software renderer multiplies that by a place in the texture in 32 bits, and reads
// outside the texture when the product overflows. Upright rectangles it copies in another way.
constexpr float kLargestSoftwareTriangle = 32768;
// Nothing sensible is larger than this; it is left out rather than cut up without end.
constexpr float kLargestSplitTriangle = 1e9f;

// The size of the cross product, whichever way the corners run. A right triangle with two sides of
// 200 gives 40000, which is over the software limit.
float DoubleArea(Vec2 a, Vec2 b, Vec2 c) { return std::abs((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)); }

// Matches the order in which DrawRect lists its corners, with the first side along x. The
// comparison is exact, so even a slight tilt sends a large shape to be cut up.
bool IsUprightRect(std::span<const Canvas::Corner> c) {
  return c.size() == 4 && c[0].position.y == c[1].position.y && c[1].position.x == c[2].position.x &&
         c[2].position.y == c[3].position.y && c[3].position.x == c[0].position.x;
}

Canvas::Corner Between(const Canvas::Corner& a, const Canvas::Corner& b) {
  return {(a.position + b.position) / 2.0f, (a.inImage + b.inImage) / 2.0f};
}

// False when the fan is fine as it is. Otherwise each of its triangles has been drawn as four.
bool DrawInQuarters(Canvas& canvas, const Canvas::Image& image, std::span<const Canvas::Corner> fan, Color color) {
  float largest = 0;
  for (std::size_t i = 2; i < fan.size(); ++i) {
    largest = std::max(largest, DoubleArea(fan[0].position, fan[i - 1].position, fan[i].position));
  }
  if (largest <= kLargestSoftwareTriangle || IsUprightRect(fan)) return false;
  // When the largest triangle exceeds the upper limit this loop does not run, yet the result is
  // still true, and so the whole fan is left out.
  for (std::size_t i = 2; i < fan.size() && largest < kLargestSplitTriangle; ++i) {
    const Canvas::Corner a = fan[0], b = fan[i - 1], c = fan[i];
    const Canvas::Corner ab = Between(a, b), bc = Between(b, c), ca = Between(c, a);
    using Triangle = std::array<Canvas::Corner, 3>;
    // Each quarter goes back through DrawFan, which calls this function again until the area is
    // small enough. 100000 becomes 25000 after one round; the upper limit of 1e9 takes eight.
    for (const Triangle& quarter :
         {Triangle{a, ab, ca}, Triangle{ab, b, bc}, Triangle{ca, bc, c}, Triangle{ab, bc, ca}}) {
      canvas.DrawFan(image, quarter, color);
    }
  }
  return true;
}

Picture LoadAtlas(const std::string& name, std::size_t density) {
  const std::string file = fmt::format("atlases/{}@{}.png", name, kAtlasDensities[density]);
  // A file that cannot be read becomes an empty string, which Decode turns into no picture, so one
  // check covers both failures.
  std::optional<Picture> picture = Picture::Decode(Shared<Assets>().Read(file).value_or(""));
  if (!picture) throw std::runtime_error("cannot read " + file);
  return std::move(*picture);
}

}  // namespace

void Canvas::TextureDeleter::operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }

Canvas::Canvas(SDL_Renderer* renderer) : m_renderer(renderer) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer, &info);
  m_needsWholePixels = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Defined here because the vertex vector needs the full SDL_Vertex, which the header only
// declares.
Canvas::~Canvas() = default;

Canvas::Uploaded Canvas::Upload(const Picture& picture) {
  Uploaded uploaded{.size = picture.Size()};
  uploaded.texture.reset(SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                           picture.Width(), picture.Height()));
  SDL_Texture* const texture = uploaded.texture.get();
  if (texture == nullptr) throw std::runtime_error(fmt::format("cannot create a texture: {}", SDL_GetError()));
  // The last argument is the length of a row in bytes: Picture packs its rows, at four bytes a
  // pixel.
  SDL_UpdateTexture(texture, nullptr, picture.Data(), picture.Width() * 4);
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
  return uploaded;
}

Canvas::Image Canvas::ImageOf(const SpriteFrame& frame, float density) {
  auto& sheets = m_atlases[frame.atlas];
  std::size_t index = DensityIndex(density);
  // Drawn from the next finer sheet when that one is in memory, rather than load another for a few small sprites.
  if (!sheets[index].texture && index + 1 < sheets.size() && sheets[index + 1].texture) ++index;
  Uploaded& atlas = sheets[index];
  if (!atlas.texture) {
    const auto start = std::chrono::steady_clock::now();
    // If loading or uploading throws, the slot stays empty and the next draw tries again.
    atlas = Upload(LoadAtlas(frame.atlas, index));
    // Decoding took several times the picture's size, which the allocator would otherwise keep.
    malloc_trim(0);
    spdlog::debug("atlas {}@{} loaded in {:.1f} ms", frame.atlas, kAtlasDensities[index],
                  std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  // Marks the sheet as used in the current frame, for ReleaseSheetsUndrawnSince to compare.
  atlas.lastDrawn = m_frames;
  // Pixels divided by the sheet's size give texture coordinates: 256 on a sheet 1024 wide is 0.25.
  return {atlas.texture.get(), {frame.rects[index].min / atlas.size, frame.rects[index].max / atlas.size}};
}

Canvas::Image Canvas::ImageOf(const std::shared_ptr<const Picture>& picture) {
  // The weak key does not keep the picture alive. It compares by owner, so its place in the map
  // holds after the picture dies, and a new picture at the same address gets its own entry.
  // `picture` must not be null.
  Uploaded& uploaded = m_pictures[picture];
  if (!uploaded.texture) uploaded = Upload(*picture);
  return {uploaded.texture.get()};
}

void Canvas::Begin(Color background) {
  SetClip(std::nullopt);
  const auto [r, g, b, a] = background.Bytes();
  SDL_SetRenderDrawColor(m_renderer, r, g, b, a);
  SDL_RenderClear(m_renderer);
}

void Canvas::SetClip(const std::optional<Rect>& pixels) {
  if (pixels == m_clip) return;
  // What is batched so far belongs to the old clip and has to be drawn before SDL learns of the
  // new one.
  Flush();
  m_clip = pixels;
  if (!pixels) {
    SDL_RenderSetClipRect(m_renderer, nullptr);
    return;
  }
  const auto whole = [](float value) { return static_cast<int>(std::lround(value)); };
  const SDL_Rect clip{whole(pixels->min.x), whole(pixels->min.y), whole(pixels->Size().x), whole(pixels->Size().y)};
  SDL_RenderSetClipRect(m_renderer, &clip);
}

void Canvas::DrawRect(const Image& image, const Transform& toPixels, const Rect& rect, Color color, const Rect& part) {
  // The scene has y up and images have y down, so the corners at max.y take the top edge of
  // `part`.
  const std::array<Corner, 4> corners = {{
      {toPixels({rect.min.x, rect.max.y}), part.min},
      {toPixels(rect.max), {part.max.x, part.min.y}},
      {toPixels({rect.max.x, rect.min.y}), part.max},
      {toPixels(rect.min), {part.min.x, part.max.y}},
  }};
  DrawFan(image, corners, color);
}

void Canvas::DrawFan(const Image& image, std::span<const Corner> corners, Color color) {
  if (m_needsWholePixels && DrawInQuarters(*this, image, corners, color)) return;
  if (image.texture != m_batchTexture) Flush();
  m_batchTexture = image.texture;
  const auto [r, g, b, a] = color.Bytes();
  // Indices count from the start of the batch, not of the shape. Four corners added after eight
  // others give the triangles 8, 9, 10 and 8, 10, 11.
  const int first = static_cast<int>(m_vertices.size());
  for (const Corner& corner : corners) {
    const Vec2 uv = image.uv.min + corner.inImage * image.uv.Size();
    const Vec2 at = m_needsWholePixels ? Rounded(corner.position) : corner.position;
    // Rounding can push a coordinate just past the edge of the texture, hence the clamp to 0 and
    // 1.
    m_vertices.push_back({{at.x, at.y}, {r, g, b, a}, {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)}});
  }
  for (int i = 2; i < static_cast<int>(corners.size()); ++i) {
    m_indices.insert(m_indices.end(), {first, first + i - 1, first + i});
  }
}

void Canvas::Flush() {
  if (!m_indices.empty()) {
    SDL_RenderGeometry(m_renderer, m_batchTexture, m_vertices.data(), static_cast<int>(m_vertices.size()),
                       m_indices.data(), static_cast<int>(m_indices.size()));
  }
  m_vertices.clear();
  m_indices.clear();
}

void Canvas::End() {
  Flush();
  // Comes after Flush, since the last batch may still use the texture of a picture that has died
  // during the frame.
  std::erase_if(m_pictures, [](const auto& entry) { return entry.first.expired(); });
  ++m_frames;
}

// A sheet asked for in this frame carries the current count, so a `frame` up to Frames() spares
// it. An Image holds a bare texture pointer, so get a new one from ImageOf after a release.
void Canvas::ReleaseSheetsUndrawnSince(int frame) {
  for (auto& [name, sheets] : m_atlases) {
    for (std::size_t i = 0; i < sheets.size(); ++i) {
      if (!sheets[i].texture || sheets[i].lastDrawn >= frame) continue;
      sheets[i] = {};
      spdlog::debug("atlas {}@{} released", name, kAtlasDensities[i]);
    }
  }
}

std::vector<std::string> Canvas::Sheets() const {
  std::vector<std::string> names;
  for (const auto& [name, sheets] : m_atlases) {
    for (std::size_t i = 0; i < sheets.size(); ++i) {
      if (sheets[i].texture) names.push_back(fmt::format("{}@{}", name, kAtlasDensities[i]));
    }
  }
  return names;
}

}  // namespace skarnel
