#pragma once

#include "engine/scene/object.h"

namespace skarnel {

// Shares an invitation with the promotional picture, which is downloaded once and then kept.
class ShareScript final : public Component {
 public:
  Ref<Object> m_ShareButton;

  void ShareButtonOnTap() { StartRoutine(ShareScreenshot()); }

 private:
  void Start() override;
  Routine ShareScreenshot();
};

}  // namespace skarnel
