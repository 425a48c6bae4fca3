#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/catalogues/catalogue.h"
#include "foundation/config/game_config.h"

namespace skarnel {

namespace AvatarItemSchema {
inline constexpr char SortOrder[] = "sort";
inline constexpr char Id[] = "id";
inline constexpr char Name[] = "nm";
inline constexpr char Image[] = "img";
inline constexpr char IsVisible[] = "isv";
}  // namespace AvatarItemSchema

// A face and the name that goes with it. Its image is "UserIcon_" and the avatar index.
class AvatarItem : public BaseModel {
 public:
  using BaseModel::BaseModel;

  int SortOrder() const { return GetInt(AvatarItemSchema::SortOrder); }
  std::string Id() const { return GetStringOrEmpty(AvatarItemSchema::Id); }
  std::string Name() const { return GetStringOrEmpty(AvatarItemSchema::Name); }
  std::string Image() const { return GetStringOrEmpty(AvatarItemSchema::Image); }
  bool IsVisible() const { return GetBool(AvatarItemSchema::IsVisible); }
};

class AvatarManager : public Catalogue<AvatarManager, AvatarItem> {
 public:
  AvatarManager() : Catalogue("Avatar", "avataritems") {}

  static const std::optional<std::vector<AvatarItem>>& AllAvatars() { return Instance().Items(); }
  static std::vector<AvatarItem> AllVisibleAvatars() { return Listed(&AvatarItem::IsVisible); }
  // Without the entry that stands for the social-network picture.
  static std::vector<AvatarItem> AllVisibleAvatarsNoFB() {
    return Listed([](const AvatarItem& item) { return item.IsVisible() && item.Id() != GameConfig::FACEBOOK_ID; });
  }
};

}  // namespace skarnel
