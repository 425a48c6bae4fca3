#pragma once

#include "screens/menu/menu_button_script.h"

namespace skarnel {

// Hidden at first. Without a score board it has no score button.
Ref<MenuButtonScript> MakeInGameMenu(Ref<Object> parent, Ref<SettingsScript> settings, Ref<AlertPopupScript> alert,
                                     Ref<MenuScoreBoard> scoreBoard = {});

}  // namespace skarnel
