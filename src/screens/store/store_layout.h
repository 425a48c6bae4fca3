#pragma once

#include "screens/store/store_script.h"

namespace skarnel {

// Fills the window. Hidden at first.
Ref<StoreScript> MakeStoreScreen(Ref<Object> parent);

}  // namespace skarnel
