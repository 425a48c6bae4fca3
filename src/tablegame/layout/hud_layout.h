#pragma once

#include "engine/scene/object.h"
#include "foundation/alert/alert_popup_script.h"
#include "screens/social/gift_screen_script.h"
#include "tablegame/dealer/dealer_entity.h"

namespace skarnel::tablegame {

// The top bar with the screens that it opens, and the bottom with the action bar, the social buttons and the bonus.
// The dealer must have its own seat already. The gift panel is the seats', and the back key closes it too.
void MakeTableHud(Ref<Object> root, DealerEntity& dealer, Ref<AlertPopupScript> alert, Ref<GiftScreenScript> gifts);

}  // namespace skarnel::tablegame
