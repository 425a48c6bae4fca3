#pragma once

#include "screens/settings/settings_script.h"

namespace skarnel {

// Hidden at first.
Ref<SettingsScript> MakeSettingsPanel(Ref<Object> parent);

}  // namespace skarnel
