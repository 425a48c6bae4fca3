#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "cards/card.h"
#include "engine/scene/object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "tablegame/records/fields.h"
#include "tablegame/records/start_game.h"
#include "widgets/audible_script.h"
#include "widgets/card_script.h"
#include "widgets/turn_ring.h"

namespace skarnel::tablegame {

class DealerEntity;

// What the own seat and the opponents' seats have in common. A seat knows no rules: it shows what it is told.
class SeatEntity : public AudibleScript {
 public:
  using Completion = std::function<void()>;
  using CardViews = std::array<Ref<CardScript>, kHandSize>;

  static constexpr float fMaxTimerToChaal = 10;

  // Shown while the seat is taken.
  Ref<Object> player;
  Ref<Sprite> m_BG;
  Ref<Sprite> PlayerIcon;
  Ref<Label> playerNameLabel;
  Ref<Label> lbl_PlayerChips;
  Ref<Object> dealerIcon;
  Ref<Object> giftIcon;
  Ref<Object> crown;
  Ref<Label> lbl_SitHere;
  Ref<Object> SitHereButton;

  Ref<Sprite> m_PlayerStatusBg;
  Ref<Label> lbl_PlayerCardStatus;
  Ref<TurnRing> turnRing;
  // The ring of a side show.
  Ref<Object> CircularAnimation;

  Ref<Object> CardDeck;
  CardViews CardsArray;
  Ref<Object> m_HandRankBG;
  Ref<Label> lbl_HandRank;

  Ref<Object> m_ChatMsg;
  Ref<Label> lbl_ChatMsg;
  Ref<Label> lbl_PlayWinnerAmountAnim;

  Template prf_Chip;
  Template prf_Card;
  Template prf_Emoji;
  Template prf_Gift;
  Ref<Object> m_OnTableChipPoint;
  Ref<Object> m_CardPackPoint;
  Ref<DealerEntity> dealer;

  // Who sits here.
  bool IsTaken() const { return player->IsActive(); }
  bool Shows(int lid) const { return IsTaken() && iPlayerID == lid; }
  virtual void Fill(const StartGame::Players& occupant) = 0;
  // Empties the seat; isInit offers it with a caption.
  virtual void reset(bool isInit);
  virtual void showInvite() { lbl_SitHere->SetActive(false); }
  void setName(const std::string& name) { playerNameLabel->SetText(name); }
  void setPlayerId(int id) { iPlayerID = id; }
  void setAvatar(int index);
  virtual void setPlayerWalletPot(int chips);
  void setDealer(bool isDealer) { dealerIcon->SetActive(isDealer); }
  void enableGifts(bool active) { giftIcon->SetActive(active); }

  // The hand.
  virtual void ShowPlayer();
  void CardVisiable(int index);
  virtual void placeBet(int value, const Completion& completion = {}) = 0;
  virtual void pack() = 0;
  virtual void hideCards();
  void showActionLabel(const std::string& text1, const std::string& text2);

  virtual void startTimer() { turnRing->startTimer(fMaxTimerToChaal); }
  virtual void stopTimer() { turnRing->stopTimer(); }
  void TimerOut() { stopTimer(); }
  void initTimer();

  void playCircularAnimation() { CircularAnimation->SetActive(true); }
  void stopCircularAnimation();
  virtual void showWinner() = 0;
  void hideWinner() { crown->SetActive(false); }
  void PlayWinnerAmountAnim(int value);

  // Company. An index that its catalogue lacks shows nothing.
  void TipChipAnimation(const std::string& tipMsg);
  void EmojiAnimation(int animationIndex);
  Routine ShowGiftAnimation(Ref<SeatEntity> playerTo, int animationIndex);
  void showChatMessage(const std::string& message);

 protected:
  void Start() override;
  // The server chooses the seats, so there is nothing to ask it for.
  void joinGame() {}

  void sitDown();
  void UpdatePlayerStatus();
  void EnableObjects();
  virtual void DisableObjects();
  static void ShowObject(Ref<Widget> widget, Color color) { widget->SetColor(color); }
  static void HideObject(Ref<Widget> widget);

  void ChaalChipAnimation(int value);
  void MarkPacked();
  // Naming the hand also sorts it, which is how it is then laid out.
  void SetHandRank(cards::Cards& cards);
  void Crown(float ringSeconds);

  // A reset ends these, so that none of them touches the next hand's cards.
  void StartCardRoutine(Routine routine);
  Routine ThrowCardsAway(float scale);
  // Gathers the cards on the left, turns them up and fans them out again.
  static Routine TurnCardsUp(CardViews views, cards::Cards cards, float spacing);
  static void ShowFaces(const CardViews& views, const cards::Cards& cards);
  static Vec2 FanPlace(int index, float spacing) { return {static_cast<float>(index - 1) * spacing, 0}; }

  int iPlayerID = 0;
  bool packed = false;
  bool seen = false;
  // The two lines of the status: what he does, and his last bet.
  std::string strCardStatus;
  std::string strChipValues;

 private:
  Routine hideChatMessage();

  std::vector<RoutineHandle> m_cardRoutines;
  RoutineHandle m_chatRoutine;
};

}  // namespace skarnel::tablegame
