#pragma once

#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/geometry.h"
#include "engine/render/atlas.h"
#include "engine/render/picture.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace skarnel {

// Draws textured shapes in window pixels, gathering all that share a texture and a clip into one call.
class Canvas {
 public:
  // A part of a texture; `uv` runs from its top left.
  struct Image {
    SDL_Texture* texture = nullptr;
    Rect uv{{0, 0}, {1, 1}};
  };
  // A corner of a shape, and where it lies in the image: (0, 0) is the top left, (1, 1) the bottom right.
  struct Corner {
    Vec2 position;
    Vec2 inImage;
  };

  explicit Canvas(SDL_Renderer* renderer);
  ~Canvas();
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // The sprite from the atlas that best suits that many pixels per unit. Its sheet is loaded when first drawn.
  Image ImageOf(const SpriteFrame& frame, float density);
  // Counts the frames drawn so far.
  int Frames() const { return m_frames; }
  // Frees the atlas sheets that no frame has drawn since that one; they are loaded again when drawn.
  void ReleaseSheetsUndrawnSince(int frame);
  // Such as "ui@1", in order.
  std::vector<std::string> Sheets() const;
  // The texture lives as long as the picture does.
  Image ImageOf(const std::shared_ptr<const Picture>& picture);

  void Begin(Color background);
  void SetClip(const std::optional<Rect>& pixels);
  // `rect` has y up, like the scene.
  void DrawRect(const Image& image, const Transform& toPixels, const Rect& rect, Color color,
                const Rect& part = {{0, 0}, {1, 1}});
  // Triangles that fan out from the first corner.
  void DrawFan(const Image& image, std::span<const Corner> corners, Color color);
  void End();

 private:
  struct TextureDeleter {
    void operator()(SDL_Texture* texture) const;
  };
  struct Uploaded {
    std::unique_ptr<SDL_Texture, TextureDeleter> texture;
    Vec2 size{1};
    int lastDrawn = 0;
  };

  Uploaded Upload(const Picture& picture);
  void Flush();

  SDL_Renderer* m_renderer;
  // SDL's software renderer cuts positions and sizes off apart, which would leave seams between slices.
  bool m_needsWholePixels = false;
  int m_frames = 0;
  std::map<std::string, std::array<Uploaded, kAtlasDensities.size()>> m_atlases;
  std::map<std::weak_ptr<const Picture>, Uploaded, std::owner_less<>> m_pictures;
  SDL_Texture* m_batchTexture = nullptr;
  std::optional<Rect> m_clip;
  std::vector<SDL_Vertex> m_vertices;
  std::vector<int> m_indices;
};

}  // namespace skarnel
