#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/ui/label.h"
#include "foundation/connection/constant.h"
#include "skarnel/seat/sk_card_deck_manager.h"

namespace skarnel {

class SK_InGameManager;

// One seat of the table: who sits there, their bid, tricks and points. It passes turns to its hand and played cards
// back to the game, and decides nothing itself.
class SK_Player final : public Component {
 public:
  using CardAction = std::function<void(const cards::Card&)>;

  // 0 is the local player at the bottom; 1 is left, 2 top, 3 right.
  int sceneSeat = 0;
  Ref<SK_CardDeckManager> cardDeckManagerScript;
  Ref<SK_InGameManager> skarnelInGame;
  Ref<Object> m_YourTurnBg;  // May be absent.
  Ref<Sprite> m_PlayeriCon;
  Ref<Object> m_iConDealer;
  Ref<Object> m_iBidBg;
  Ref<Label> lbl_iBid;
  Ref<Sprite> m_iConStatus;
  Ref<Label> lbl_Hand;  // Its parent is its background.
  Ref<Label> lbl_Name;

  int iHandsBid = 1;
  int iCurrentHandCount = 0;
  // The rank in the game, from 1; 0 before any ranking.
  int iCurrentPosition = 0;
  // It leads the next trick.
  bool isFristChaal = false;
  std::vector<float> listRoundResult;

  bool isMe() const { return sceneSeat == 0; }

  // For a new game, round and trick.
  void ReSetAll();
  void ReSetRound();
  void ReSetTrick();

  void ShowDealer() { m_iConDealer->SetActive(true); }
  void HideDealer() { m_iConDealer->SetActive(false); }
  void turnWarningShow() { ShowTurnWarning(true); }
  void turnWarningHide() { ShowTurnWarning(false); }

  void setPlayerName(const std::string& name);
  // Takes the server's number, which is one more than the picture's.
  void setPlayerAvatar(int avatarIndex, bool isLocalPlayer);
  // Seats show avatars only.
  void setPlayerimageUrl(const std::string& /*imageUrl*/) {}
  // Green for a person, red for a bot.
  void SetStatusBg(bool isLive);
  // Rolls through the avatars for a while. Offline, the last one becomes this seat's player.
  void FindOpponentAnim();

  // A computer seat makes its bid here.
  void ShowHands();
  void ShowHandsForLive(int betCount);
  void UpdateBidValuesForLive(const std::optional<Constant::CallBet>& callBet);

  void SetPlayerCallBack(CardAction callBack) { _CallBack = std::move(callBack); }
  // Gives the seat its turn: offline, and live for the local player.
  void SetPlayerChanges(const cards::Cards& playerChaalInRound);
  void SetPlayerHighlight(const cards::Cards& playerChaalInRound);
  void SetFristChaal() { isFristChaal = true; }

  Ref<Object> CentreSlot() const;
  // The card that lies in that slot, if any.
  Ref<CardScript> GetCenretCard() const;
  Routine CollectCard();

  void CalculateRoundPoint();
  float GetTotalPoints() const;
  float getCurrentRoundPoints() const;
  // Also stores the total in the profile.
  float getCumulativeScore() const;

 private:
  void Start() override;

  void CallbackFromCardDeck(const cards::Card& card);
  void ShowTurnWarning(bool shown);
  void ShowTricks(int won, int bid);
  void ShowAvatar(const std::string& sprite, bool isLocalPlayer);
  void ScaleCaptions(float scale, float seconds);
  void HideBidBubble();
  Vec2 BubbleOffset() const;
  Routine IBidAnimation(float delay);
  Routine UpdateSearchPlayerIcon();

  CardAction _CallBack;
  RoutineHandle m_search;
};

}  // namespace skarnel
