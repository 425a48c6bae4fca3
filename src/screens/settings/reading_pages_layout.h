#pragma once

#include "screens/settings/settings_script.h"

// The settings panel's two pages of text. Both are hidden at first.
namespace skarnel {

void MakeHelpPage(Ref<SettingsScript> settings);
void MakeAboutPage(Ref<SettingsScript> settings);

}  // namespace skarnel
