/*
 * Assembles the table scene and connects its parts. The controller and the table centre come
 * first, then the gift panel, the five seats and the alert popup, and last the top and bottom
 * bars, which need all of these. The dealer and the controller end up with the same seats, indexed
 * by display seat.
 */
#include "tablegame/layout/table_scene_layout.h"

#include "tablegame/controller/network_handling.h"
#include "tablegame/layout/dealer_layout.h"
#include "tablegame/layout/hud_layout.h"
#include "tablegame/layout/pieces_layout.h"
#include "tablegame/layout/seat_layout.h"
#include "widgets/layout.h"
#include "widgets/popup_layout.h"

namespace skarnel::tablegame {

void MakeTableScene(Ref<Object> root) {
  const Ref<NetworkHandling> controller = MakeGroup(root, "NetworkHandling")->Add<NetworkHandling>();
  MakeBackground(root, theme::kNight);
  const TableCentre centre = MakeTableCentre(root);
  DealerEntity& dealer = *centre.dealer;

  const Ref<GiftScreenScript> giftPanel = MakeGiftPanel(root);
  // The name is looked up in the controller's table at each call, so it follows players who come
  // and go; an unknown id gives an empty name.
  giftPanel->nameOfPlayer = [controller](int lid) {
    const Player* player = controller->table.getMyPlayer(lid);
    return player != nullptr ? player->name : "";
  };
  dealer.playerEntity = MakeOwnSeat(root, centre);
  dealer.arrayPlayer.front() = dealer.playerEntity;
  for (int d = 1; d < kSeats; ++d) {
    const Ref<PlayerOpponentEntity> opponent = MakeOpponentSeat(root, d, centre);
    opponent->giftScreenScript = giftPanel;
    dealer.arrayPlayer[d] = opponent;
  }

  controller->dealer = centre.dealer;
  // Must follow the loop, so that the controller receives all five seats.
  controller->arrayPlayer = dealer.arrayPlayer;
  controller->prf_Chip = ChipTemplate;
  controller->m_OnTableChipPoint = centre.chipPoint;
  controller->alertPopupScript = MakeAlertPopup(root);
  MakeTableHud(root, dealer, controller->alertPopupScript, giftPanel);
}

}  // namespace skarnel::tablegame
