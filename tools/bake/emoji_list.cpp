/*
 * Turns a JSON list into the text of an SVG sheet. Each picture is laid over the list's defaults,
 * then gives one still sprite if it has a name and a run of frames if it has a prefix. For each
 * frame PoseAt works out a pose, which Sprite writes as a transform on an emoji element. The sheet
 * defines no disc or disc-rim itself, so a sprite with a disc needs them from shared definitions.
 */
#include "bake/emoji_list.h"

#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>
#include <numbers>
#include <stdexcept>

namespace skarnel::bake {
namespace {

using Json = nlohmann::ordered_json;

// Offsets are shares of the picture's size, the angle is in degrees.
struct Pose {
  double x = 0, y = 0, angle = 0, scaleX = 1, scaleY = 1;
};

// Every motion is at rest at phase 0 and is back there at phase 1, so it loops.
Pose PoseAt(const std::string& motion, double phase) {
  const double turn = 2 * std::numbers::pi * phase;
  const double wave = std::sin(turn);
  // Half a turn, so it runs 0, 1, 0 and stays on one side: a bounce rises by up to 0.08 * 160 =
  // 12.8 units and never dips below its start.
  const double arc = std::sin(turn / 2);
  if (motion == "wobble") return {.angle = 14 * wave};
  if (motion == "bounce") return {.y = -0.08 * arc, .scaleX = 1 - 0.05 * wave, .scaleY = 1 + 0.05 * wave};
  if (motion == "pulse") return {.scaleX = 1 + 0.12 * wave, .scaleY = 1 + 0.12 * wave};
  if (motion == "shake") return {.x = 0.05 * std::sin(2 * turn), .angle = 4 * wave};
  if (motion == "sway") return {.x = 0.015 * wave, .angle = 3 * wave};
  if (motion == "spin") return {.angle = 360 * phase};
  throw std::runtime_error(fmt::format("unknown motion '{}'", motion));
}

std::string Sprite(const Json& entry, const std::string& name, const Pose& pose) {
  const bool onDisc = entry.contains("disc");
  // A glyph leaves room for its disc, or for its motion.
  const double side = 160 * entry.value("scale", onDisc ? 0.68 : entry.contains("motion") ? 0.82 : 1.0);
  // SVG applies the transform from right to left. The glyph is centred on the origin, so it scales
  // and turns about its own middle before it moves to (80, 80), the middle of the view box. With a
  // scale of 0.68 the side is 108.8 and x and y are -54.4.
  std::string drawing =
      fmt::format(R"svg(<emoji glyph="{0}" x="{1}" y="{1}" width="{2}" height="{2}")svg"
                  R"svg( transform="translate({3:.3f} {4:.3f}) rotate({5:.3f}) scale({6:.4f} {7:.4f})"/>)svg",
                  entry.at("emoji").get<std::string>(), -side / 2, side, 80 + 160 * pose.x, 80 + 160 * pose.y,
                  pose.angle, pose.scaleX, pose.scaleY);
  if (onDisc) {
    drawing = fmt::format(R"(<use href="#disc" color="{}"/>{}<use href="#disc-rim"/>)",
                          entry.at("disc").get<std::string>(), drawing);
  }
  return fmt::format(R"(<svg id="{0}" width="{1}" height="{1}" viewBox="0 0 160 160">{2}</svg>)", name,
                     entry.at("size").get<int>(), drawing);
}

std::string Frames(const Json& entry) {
  const int count = entry.value("frames", 8);
  std::string sprites;
  for (int i = 0; i < count; ++i) {
    const std::string name = fmt::format("{}{:0{}}", entry.at("prefix").get<std::string>(), entry.value("first", 1) + i,
                                         entry.value("digits", 2));
    // Phase 1 is left out because it repeats phase 0: 8 frames stop at 0.875, and the loop shows
    // no pose twice in a row.
    sprites += Sprite(entry, name, PoseAt(entry.at("motion"), static_cast<double>(i) / count));
  }
  return sprites;
}

}  // namespace

std::string EmojiListToSvg(const std::string& json) {
  const Json list = Json::parse(json);
  std::string sprites;
  for (const Json& own : list.at("pictures")) {
    Json entry = list.value("defaults", Json::object());
    // Replaces whole top-level keys; nested objects are not merged.
    entry.update(own);
    if (!entry.contains("name") && !entry.contains("prefix")) throw std::runtime_error("no name in " + own.dump());
    if (entry.contains("name")) sprites += Sprite(entry, entry.at("name"), {});
    if (entry.contains("prefix")) sprites += Frames(entry);
  }
  return "<svg>" + sprites + "</svg>";
}

}  // namespace skarnel::bake
