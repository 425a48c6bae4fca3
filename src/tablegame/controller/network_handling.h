#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "foundation/alert/alert_popup_script.h"
#include "foundation/connection/constant.h"
#include "foundation/connection/listener_registry.h"
#include "tablegame/records/core.h"
#include "tablegame/records/seat_map.h"
#include "tablegame/records/table.h"
#include "tablegame/records/table_event.h"

namespace skarnel::tablegame {

class DealerEntity;
class PlayerEntity;
class PlayerOpponentEntity;
class SeatEntity;

// The controller of the betting table. The server deals, keeps the turns and decides; this joins its room and turns
// its events into what the seats and the dealer show. Its files go by topic: room, seats, hand, end, social.
class NetworkHandling final : public Component {
 public:
  // Empty outside the table's scene.
  static Ref<NetworkHandling> Instance();

  Template prf_Chip;
  Ref<Object> m_OnTableChipPoint;
  Ref<AlertPopupScript> alertPopupScript;
  Ref<DealerEntity> dealer;
  // By display seat: the own seat, then the four opponents'.
  std::array<Ref<SeatEntity>, kSeats> arrayPlayer;

  // How the server's messages name the local player.
  int localId = 0;
  Core core;
  // As the latest event had it.
  Table table;
  SeatMap seatMap;
  bool sideShowInProgress = false;

  // Empty for no seat.
  Ref<SeatEntity> SeatAt(int serverSeat) const;
  void stopAllCircular();
  // It cannot be cancelled.
  void setTimeout(float delay, std::function<void()> callback);
  void LeaveRoom();

 private:
  // Both name server seats.
  struct EndGamePlayer {
    int pos = kNoSeat;
    // None unless he had to show them.
    cards::Cards cards;
  };
  struct EndGame {
    int winner = kNoSeat;
    int pot = 0;
    std::array<EndGamePlayer, kSeats> players{};
  };

  // The room.
  void Awake() override;
  void Start() override;
  void OnApplicationFocus(bool hasFocus) override;
  void AddServiceEvent();
  Routine CheckConectionStatus(float delay);
  void OnConnectionLost();
  void onPlayerEnteredRoom(const ClientEvent& evt);
  void onRoomLeft(const ClientEvent& evt);
  void OnDismissed(int reason);

  // The dispatcher.
  void onGameStateChange(const ClientEvent& evt);
  void Dispatch(const TableEvent& event);

  // The seats.
  Ref<PlayerEntity> OwnSeat() const;
  // Both are empty for a stranger; the second also for whoever is shown in the own seat.
  Ref<SeatEntity> SeatOf(const Player& player) const;
  Ref<PlayerOpponentEntity> OpponentAt(int serverSeat) const;
  void onPlayerReady(const ClientEvent& evt);
  void onPlayerJoined(const Player& pl, int pos);
  void placePlayer(const StartGame::Players& player, bool isShowPlayer);
  void removePlayer(int pos, bool left);
  void RedrawSeats(bool offerEmptySeats);
  void MarkDealer(int serverSeat);
  void FollowChips();
  void SetChips(int serverSeat, int chips);

  // The hand.
  void initTable(const TableLimits& limits);
  void ShowRunningHand(int boot);
  Routine AddExtraChips(int value);
  void reset();
  void startNewGame();
  void CollectBoots(const std::vector<int>& availablePlayers);
  void ShowPot(int pot);
  void onStateUpdate(const Player& pl);
  void onSeeCards(const Player& player);
  void onPlayTurn();
  void onEndTurn(const Player& plr);

  // Its end, and side shows.
  void onEndGame();
  void ExplainEnd();
  void SettleSeat(const EndGamePlayer& player, const EndGame& endGame);
  void AbandonDeal();
  Routine callOnEndGame(Ref<SeatEntity> winner);
  void TidyTable();
  void onPlayerShowRequestRequest();
  std::string MarkForSideShow(int serverSeat);
  void onPlayerShowRequestResponse(const std::vector<Player>& players);

  // Company.
  void onMessage(const Constant::ChatMessage& chatMessage);
  void chatAnimation(const Player& plr, const std::string& message);
  void tipAnimation(const Player& plr);
  void emojiAnimation(const Player& plr, int animationIndex);
  void giftAnimation(const Player& plrFrom, const Player& plrTo, int animationIndex);

  // The seats whose side-show ring is turning.
  std::vector<Ref<SeatEntity>> activeCircular;
};

}  // namespace skarnel::tablegame
