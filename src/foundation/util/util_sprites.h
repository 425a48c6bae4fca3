#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "engine/geometry.h"
#include "engine/scene/object.h"
#include "engine/ui/sprite.h"

namespace skarnel::Util {

// Gives the object's sprite its picture's proportions, with iSize as the longer side. Nothing without a sprite.
void SetObjectBySize(int iSize, Ref<Object> go);

// Both show the picture at its own size and then scale the object, unless the number is 0. Nothing for an empty name.
void SetSpriteWithScale(Ref<Sprite> sprite, const std::string& iconName, float scale);
void SetSpriteWithHeight(Ref<Sprite> sprite, const std::string& iconName, float height);

// From "RRGGBB"; white for an empty code.
Color GetColorByCode(const std::string& colorCode);

inline glm::vec3 UpdateVector3(const glm::vec3& /*v*/, float x, float y, float z) { return {x, y, z}; }

}  // namespace skarnel::Util
