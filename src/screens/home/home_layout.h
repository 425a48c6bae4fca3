#pragma once

#include "screens/home/main_menu_script.h"

namespace skarnel {

// Draws from the "ui" atlas alone, so that the first frame comes quickly.
void MakeSplashScene(Ref<Object> root);

// It needs the persistent objects: give the scene a GameInitializer.
Ref<MainMenuScript> MakeHomeScene(Ref<Object> root);

}  // namespace skarnel
