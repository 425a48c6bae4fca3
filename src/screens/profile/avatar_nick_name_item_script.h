#pragma once

#include <functional>
#include <string>

#include "engine/ui/sprite.h"

namespace skarnel {

// One avatar of the first-run screen.
class AvatarNickNameItemScript final : public Component {
 public:
  using Callback = std::function<void(Ref<Object>)>;

  // The cell's own object.
  Ref<Object> m_Bg;
  Ref<Object> SelecteBg;
  Ref<Sprite> m_AvatarIcon;

  void UpdateUI(const std::string& imageName, const std::string& name, Callback callback);
  void BGOnTap(Ref<Object> go);

 private:
  void Start() override;

  std::string ImageName;
  Callback _Callback;
};

}  // namespace skarnel
