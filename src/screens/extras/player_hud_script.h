#pragma once

#include <memory>
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/texture.h"
#include "foundation/records/json.h"

namespace skarnel {

// Shows the player's social-network picture, with an entrance each time that it arrives.
class PlayerHudScript final : public Component {
 public:
  // A round texture whose object has a rotation tween and a position tween.
  Ref<Texture> m_FacebookPicture;
  // The layout's to fill.
  Ref<Label> m_PlayerName;

  void Refresh();
  void ShowFacebookPicture(const std::string& avatarURL);

 private:
  void Start() override;
  void OnDestroy() override;
  void OnFacebookConnected(const std::string& /*url*/, const Json& /*parameters*/) { Refresh(); }
  void RefreshMessageCallback(const std::string& /*message*/, const Json& /*dictionary*/) { Refresh(); }
  void OnImageLoaded(std::shared_ptr<const Picture> texture);

  std::string m_AvatarURL;
};

// 400 x 120.
Ref<PlayerHudScript> MakePlayerHud(Ref<Object> parent, Vec2 position);

}  // namespace skarnel
