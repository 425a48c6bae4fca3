#pragma once

#include <map>
#include <optional>
#include <string_view>
#include <vector>

#include "warclash/clash/board/clash_base_script.h"
#include "warclash/clash/clash_constant.h"
#include "warclash/room_screen.h"

namespace skarnel::clash {

// The controller of the Clash scene: it turns the server's messages into calls on the board. It keeps no rules.
class ClashWarScreen final : public RoomScreen {
 public:
  // One message of the server.
  struct Data {
    std::optional<ClashConstant::Player> player;
    std::optional<ClashConstant::Table> table;
    ClashConstant::Results results;
    // Why the server sent the player away.
    int reason = 0;
  };

  ClashWarScreen();

  Ref<Anchor> _Opponent;
  Ref<Anchor> _Player;
  Ref<ClashBaseScript> baseView;
  // For working on the scoring: every message then plays it with a sample.
  bool IsTestingWinScreen = false;

  // None after that player has left.
  std::optional<ClashConstant::Player> player = ClashConstant::Player();
  std::optional<ClashConstant::Player> oponent = ClashConstant::Player();
  int remoteId = 0;
  int boot = 0;
  // What the server has confirmed in this match, by bottom and by top slot.
  std::map<int, cards::Card> playerCards;
  std::map<int, cards::Card> oponentCards;

  void clearAllTimeouts();

 private:
  void FitNotchedScreen() override;
  void onRoomExtensionResponse(const ClientEvent& evt) override;
  ClashConstant::Results ResultParse(const protocol::Object& source, std::string_view key) const;
  void onRequestHandling(int action, const Data& data);
  void ForTesting(const Data& data);

  void OnPlayerJoined(const ClashConstant::Player& joined);
  void OnPlayerLeft(const ClashConstant::Player& leaver);
  void OnMatchStart(const ClashConstant::Table& table);
  void OnTurnStart(const ClashConstant::Player& mover);
  void OnTurnEnded(const ClashConstant::Player& mover);
  void OnMatchBrokenOff();
  void OnMatchScored(const ClashConstant::Results& results);

  void showInitModal(const std::optional<ClashConstant::Player>& shown);
  void RefreshChips(const ClashConstant::Table& table);
  void initMatch(const cards::Cards& centre);
  ClashConstant::Rounds RoundsOf(const ClashConstant::Results& results) const;
  void endMatch(const ClashConstant::Rounds& rounds);

  // Runs an animation that must not outlive its match.
  void Animate(Routine routine);
  void ClearMatch();

  std::vector<RoutineHandle> m_animations;
  // Until the next match starts, so that a result heard again is not counted again.
  bool m_isMatchScored = false;
};

}  // namespace skarnel::clash
