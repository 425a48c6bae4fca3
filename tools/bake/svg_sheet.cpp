#include "bake/svg_sheet.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

#include "bake/image.h"
#include "bake/support.h"

namespace skarnel::bake {
namespace {

pugi::xml_document Parse(const std::string& svg) {
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_string(svg.c_str());
  if (!result) {
    const auto line = 1 + std::count(svg.begin(), svg.begin() + result.offset, '\n');
    throw std::runtime_error(fmt::format("line {}: {}", line, result.description()));
  }
  return document;
}

std::string ToText(pugi::xml_node node) {
  std::ostringstream text;
  node.print(text, "", pugi::format_raw);
  return text.str();
}

// The sprite's text once for each of its <variant> children, with their attributes filled in.
std::vector<std::string> ExpandVariants(pugi::xml_node sprite) {
  pugi::xml_document variants;
  while (const pugi::xml_node variant = sprite.child("variant")) {
    variants.append_copy(variant);
    sprite.remove_child(variant);
  }
  if (!variants.first_child()) return {ToText(sprite)};

  std::vector<std::string> texts;
  for (const pugi::xml_node variant : variants) {
    std::string text = ToText(sprite);
    for (const pugi::xml_attribute value : variant.attributes()) {
      text = ReplaceAll(text, fmt::format("{{{}}}", value.name()), value.value());
    }
    texts.push_back(text);
  }
  return texts;
}

struct Borrowed {
  std::string file;  // Within the folder.
  int width = 0;     // In units.
  int height = 0;
};

// Copies the drawing of another atlas's sprite into `folder`, which rsvg-convert reads from. The copy is named after
// its content, so that a changed sprite redraws those that borrow it.
Borrowed Borrow(const Path& folder, const std::string& name) {
  for (const auto& atlas : std::filesystem::directory_iterator(folder.parent_path())) {
    const Path drawing = atlas.path() / (name + ".png");
    if (atlas.path() == folder || !exists(drawing)) continue;
    const std::string content = ReadFile(drawing);
    Borrowed borrowed{fmt::format("sprite-{:x}.png", std::hash<std::string>{}(content))};
    if (!exists(folder / borrowed.file)) WriteFile(folder / borrowed.file, content);
    const Image picture = Image::Load(folder / borrowed.file);
    borrowed.width = picture.Width() / 2;  // Drawn at twice the size in units.
    borrowed.height = picture.Height() / 2;
    return borrowed;
  }
  throw std::runtime_error(fmt::format("no other atlas has drawn a sprite '{}'", name));
}

// rsvg-convert draws colour emoji black, so each <emoji> becomes an <image> of its glyph; each <sprite> becomes the
// picture of another atlas's sprite, whose white may be tinted with `fill`.
std::string WithPictures(const std::string& svg, EmojiFont& emoji) {
  const pugi::xml_document document = Parse(svg);
  for (const pugi::xpath_node& found : document.select_nodes("//emoji")) {
    pugi::xml_node node = found.node();
    node.set_name("image");
    node.append_attribute("href") = emoji.PictureFile(node.attribute("glyph").value()).c_str();
  }
  int masks = 0;
  for (const pugi::xpath_node& found : document.select_nodes("//sprite")) {
    pugi::xml_node node = found.node();
    const Borrowed borrowed = Borrow(emoji.Folder(), node.attribute("name").value());
    node.set_name("image");
    node.remove_attribute("name");
    node.append_attribute("href") = borrowed.file.c_str();
    node.append_attribute("width") = borrowed.width;
    node.append_attribute("height") = borrowed.height;
    if (const pugi::xml_attribute fill = node.attribute("fill")) {
      // A white picture as the mask of a filled rectangle takes the fill's colour.
      const std::string id = fmt::format("borrowed-{}", ++masks);
      pugi::xml_node rectangle = node.parent().insert_child_after("rect", node);
      rectangle.append_attribute("width") = borrowed.width;
      rectangle.append_attribute("height") = borrowed.height;
      rectangle.append_attribute("fill") = fill.value();
      rectangle.append_attribute("mask") = fmt::format("url(#{})", id).c_str();
      node.remove_attribute("fill");
      pugi::xml_node mask = node.parent().insert_child_before("mask", node);
      mask.append_attribute("id") = id.c_str();
      mask.append_move(node);
    }
  }
  return ToText(document);
}

SpriteSource ReadSprite(const std::string& text, const std::string& definitions, EmojiFont& emoji) {
  const pugi::xml_document document = Parse(text);
  pugi::xml_node root = document.document_element();
  SpriteSource sprite{root.attribute("id").value(), root.attribute("width").as_int(),
                      root.attribute("height").as_int()};
  if (sprite.name.empty() || sprite.width <= 0 || sprite.height <= 0) {
    throw std::runtime_error(fmt::format("sprite '{}' needs an id, a width and a height", sprite.name));
  }

  std::vector<int>& border = sprite.border;
  for (const std::string& side : SplitWords(root.attribute("data-border").value())) border.push_back(std::stoi(side));
  if (border.size() == 1) border = std::vector(4, border[0]);
  if (!border.empty() &&
      (border.size() != 4 || border[0] + border[2] > sprite.width || border[1] + border[3] > sprite.height)) {
    throw std::runtime_error(fmt::format("the border of '{}' needs one or four numbers that fit it", sprite.name));
  }

  root.remove_attribute("id");  // A sprite may share its name with a definition.
  const std::string svg = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{}" height="{}")"
                                      R"( xmlns:xlink="http://www.w3.org/1999/xlink">{}{}</svg>)",
                                      sprite.width, sprite.height, ToText(root), definitions);
  sprite.svg = WithPictures(svg, emoji);
  return sprite;
}

}  // namespace

std::string ReadDefinitions(const std::string& svg) {
  const pugi::xml_document document = Parse(svg);
  std::string text;
  for (const pugi::xml_node definitions : document.document_element().children("defs")) text += ToText(definitions);
  return text;
}

std::vector<SpriteSource> ReadSvgSheet(const std::string& svg, const std::string& name,
                                       const std::string& sharedDefinitions, EmojiFont& emoji) {
  const pugi::xml_document document = Parse(svg);
  pugi::xml_node root = document.document_element();
  std::vector<SpriteSource> sprites;
  const auto add = [&](pugi::xml_node node, const std::string& definitions) {
    for (const std::string& text : ExpandVariants(node)) sprites.push_back(ReadSprite(text, definitions, emoji));
  };

  if (root.child("svg")) {
    // Where an id occurs twice the first counts, so the nearest definitions come first.
    const std::string definitions = ReadDefinitions(svg) + sharedDefinitions;
    for (const pugi::xml_node node : root.children("svg")) add(node, definitions);
  } else {
    if (!root.attribute("id")) root.append_attribute("id") = name.c_str();
    add(root, sharedDefinitions);
  }
  return sprites;
}

}  // namespace skarnel::bake
