#pragma once

#include "engine/ui/label.h"

namespace skarnel {

// The first three seconds.
class SplashScript final : public Component {
 public:
  Ref<Label> lbl_Loading;
  int iMaxDots = 3;

  Routine UpdateLoadingText();
  void LoadMainScene();

 private:
  void Start() override;

  int iCount = 0;
};

}  // namespace skarnel
