/*
 * Turns SVG sources into packed sprite sheets at three scales, with lists of where each sprite
 * lies. BakeAtlas reads the sources, draws each sprite once at double size, then shrinks and packs
 * the drawings for each scale. The work folder keeps the drawings for later bakes and receives the
 * list. BakeIndex joins such lists, so it runs after the atlases are baked.
 */
#include "bake/atlas.h"

#include <SDL2/SDL_image.h>
#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "bake/emoji_list.h"
#include "bake/image.h"
#include "bake/packer.h"
#include "bake/svg_sheet.h"

namespace skarnel::bake {
namespace {

using Json = nlohmann::ordered_json;

constexpr double kScales[] = {0.5, 1, 2};
// In pixels of the finished sheet, on each side of a sprite, and the same at every scale.
constexpr int kPadding = 2;

bool OnlyDefines(const Path& source) { return source.filename().string().starts_with('_'); }

// Puts the path in front of any error, so that a failed bake names the source at fault.
void ForEachSource(const AtlasJob& job, const std::function<void(const Path&)>& read) {
  for (const Path& source : job.sources) {
    try {
      read(source);
    } catch (const std::exception& error) {
      throw std::runtime_error(fmt::format("{}: {}", source.string(), error.what()));
    }
  }
}

// Reads in two passes, because a sheet may come before the underscore file whose definitions it
// uses.
std::vector<SpriteSource> ReadSprites(const AtlasJob& job) {
  std::string definitions;
  ForEachSource(job, [&](const Path& source) {
    if (OnlyDefines(source)) definitions += ReadDefinitions(ReadFile(source));
  });

  EmojiFont emoji(job.emojiFont, job.workFolder);
  std::vector<SpriteSource> sprites;
  ForEachSource(job, [&](const Path& source) {
    if (OnlyDefines(source)) return;
    const std::string svg = source.extension() == ".json" ? EmojiListToSvg(ReadFile(source)) : ReadFile(source);
    for (const SpriteSource& sprite : ReadSvgSheet(svg, source.stem(), definitions, emoji)) sprites.push_back(sprite);
  });
  if (sprites.empty()) throw std::runtime_error(fmt::format("atlas '{}' has no sprites", job.name));
  return sprites;
}

// Draws at the largest scale, unless an earlier bake drew the same document.
Image Draw(const SpriteSource& sprite, const Path& workFolder) {
  const Path svg = workFolder / (sprite.name + ".svg");
  const Path png = workFolder / (sprite.name + ".png");
  const Path stamp = workFolder / (sprite.name + ".stamp");
  const std::string hash = std::to_string(std::hash<std::string>{}(sprite.svg));
  if (!exists(stamp) || !exists(png) || ReadFile(stamp) != hash) {
    // The old stamp goes first and the new one is written last, so a drawing that fails halfway
    // leaves no stamp and is made again next time.
    remove(stamp);
    WriteFile(svg, sprite.svg);
    Run({"rsvg-convert", "--zoom=2", "--output", png, svg});
    WriteFile(stamp, hash);
  }
  return Image::Load(png);
}

void AddSprite(Json& sprites, const std::string& name, const Json& entry) {
  if (sprites.contains(name)) {
    throw std::runtime_error(fmt::format("sprite '{}' is defined twice: in atlas {} and in atlas {}", name,
                                         sprites[name]["atlas"].dump(), entry["atlas"].dump()));
  }
  sprites[name] = entry;
}

// Returns where each sprite went, without its padding.
std::vector<Box> WriteSheet(const std::vector<Image>& drawings, double shrink, const Path& file) {
  // Rounds up, so a small sprite never shrinks to nothing: 5 pixels at 0.25 give 2, and 6 with the
  // padding.
  const auto padded = [&](int pixels) { return static_cast<int>(std::ceil(pixels * shrink)) + 2 * kPadding; };
  std::vector<Box> boxes;
  for (const Image& drawing : drawings) boxes.push_back({0, 0, padded(drawing.Width()), padded(drawing.Height())});

  const Box size = Pack(boxes);
  Image sheet(size.width, size.height);
  InParallel(boxes.size(), [&](size_t i) {
    Box& box = boxes[i];
    // Takes the padding off again, so a box of 6 by 6 at 0, 0 becomes 2 by 2 at 2, 2. Each task
    // changes only its own box.
    box = {box.x + kPadding, box.y + kPadding, box.width - 2 * kPadding, box.height - 2 * kPadding};
    Image picture = drawings[i].Shrunk(box.width, box.height);
    picture.Bleed();
    sheet.Paste(picture, box.x, box.y, kPadding);
  });
  sheet.Save(file);
  return boxes;
}

}  // namespace

void BakeAtlas(const AtlasJob& job) {
  create_directories(job.workFolder);
  create_directories(job.outputFolder);
  IMG_Init(IMG_INIT_PNG);  // Before the threads, which would each try it.

  const std::vector<SpriteSource> sprites = ReadSprites(job);
  Json list = Json::object();
  // Stops at a doubled name before anything is drawn; two sprites of one name would share their
  // files in the work folder.
  for (const SpriteSource& sprite : sprites) {
    Json entry{{"atlas", job.name}, {"size", {sprite.width, sprite.height}}};
    if (!sprite.border.empty()) entry["border"] = sprite.border;
    AddSprite(list, sprite.name, entry);
  }

  std::vector<Image> drawings(sprites.size());
  InParallel(sprites.size(), [&](size_t i) { drawings[i] = Draw(sprites[i], job.workFolder); });

  for (const double scale : kScales) {
    const std::string label = fmt::format("{}", scale);
    // The drawings are already at scale 2, so the scale is halved: 0.5 shrinks them to a quarter,
    // and 2 leaves their size as it is.
    const auto boxes = WriteSheet(drawings, scale / 2, job.outputFolder / fmt::format("{}@{}.png", job.name, label));
    for (size_t i = 0; i < sprites.size(); ++i) {
      list[sprites[i].name]["rects"][label] = {boxes[i].x, boxes[i].y, boxes[i].width, boxes[i].height};
    }
  }
  WriteFile(job.workFolder / "sprites.json", list.dump());
}

void BakeIndex(const Path& output, const std::vector<Path>& spriteLists) {
  Json sprites = Json::object();
  for (const Path& file : spriteLists) {
    const Json list = Json::parse(ReadFile(file));
    for (const auto& [name, entry] : list.items()) AddSprite(sprites, name, entry);
  }
  // Written last, so a doubled name leaves the index of an earlier bake untouched.
  WriteFile(output, Json{{"sprites", sprites}}.dump());
}

}  // namespace skarnel::bake
