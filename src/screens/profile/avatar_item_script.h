#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/texture.h"
#include "engine/ui/touch_area.h"

namespace skarnel {

// One cell of the avatar picker.
class AvatarItemScript final : public Component {
 public:
  using Callback = std::function<void(Ref<Object>)>;

  // Both are on the cell's own object.
  Ref<Sprite> m_BG;
  Ref<TouchArea> boxCollider;
  Ref<Sprite> m_AvatarIcon;
  Ref<Texture> m_FacebookPicture;
  Ref<Object> SelecteBg;
  Ref<Label> lbl_AvatarName;

  // `gw` is the side of the cell.
  void UpdateUI(float gw, const std::string& imageName, const std::string& name, Callback callback);
  void BGOnTap(Ref<Object> go);
  void OnImageLoaded(std::shared_ptr<const Picture> texture);

 private:
  void Start() override;

  std::string ImageName;
  Callback _Callback;
};

}  // namespace skarnel
