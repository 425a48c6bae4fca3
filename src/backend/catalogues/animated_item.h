#pragma once

#include <string>

#include "foundation/records/base_model.h"

namespace skarnel {

namespace AnimatedItemSchema {
inline constexpr char SortOrder[] = "sort";
inline constexpr char Id[] = "id";
inline constexpr char Name[] = "nm";
inline constexpr char ImageName[] = "img";
inline constexpr char AtlasName[] = "atlas";
inline constexpr char IsVisible[] = "isv";
inline constexpr char IsAnimated[] = "isAnimated";
inline constexpr char NamePrefix[] = "namePrefix";
inline constexpr char FramesPerSecond[] = "framesPerSecond";
inline constexpr char Loop[] = "loop";
inline constexpr char StopTime[] = "stopTime";
}  // namespace AnimatedItemSchema

// What emoji and gifts have in common: a still picture, and perhaps frames that share a name prefix.
class AnimatedItem : public BaseModel {
 public:
  using BaseModel::BaseModel;

  int SortOrder() const { return GetInt(AnimatedItemSchema::SortOrder); }
  std::string Id() const { return GetStringOrEmpty(AnimatedItemSchema::Id); }
  std::string Name() const { return GetStringOrEmpty(AnimatedItemSchema::Name); }
  std::string ImageName() const { return GetStringOrEmpty(AnimatedItemSchema::ImageName); }
  std::string AtlasName() const { return GetStringOrEmpty(AnimatedItemSchema::AtlasName); }
  bool IsVisible() const { return GetBool(AnimatedItemSchema::IsVisible); }
  bool IsAnimated() const { return GetBool(AnimatedItemSchema::IsAnimated); }
  std::string NamePrefix() const { return GetStringOrEmpty(AnimatedItemSchema::NamePrefix); }
  int FramesPerSecond() const { return GetInt(AnimatedItemSchema::FramesPerSecond); }
  bool Loop() const { return GetBool(AnimatedItemSchema::Loop); }
  // Seconds after which a looping animation is removed; 0 means one pass.
  float StopTime() const { return GetFloat(AnimatedItemSchema::StopTime); }
};

}  // namespace skarnel
