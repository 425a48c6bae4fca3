#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/ui/anchor.h"
#include "engine/ui/sprite_animation.h"
#include "screens/social/chat_screen_script.h"
#include "screens/social/emoji_screen_script.h"
#include "tablegame/dealer/vs_screen_script.h"
#include "tablegame/seats/player_entity.h"
#include "widgets/audible_script.h"

namespace skarnel::tablegame {

// The middle of the table: the deal, the pot, the side-show prompt, and the hostess with the social buttons.
class DealerEntity final : public AudibleScript {
 public:
  using Completion = std::function<void()>;

  Ref<Anchor> _TopLeft;
  Ref<Anchor> _TopRight;
  Ref<Anchor> _BottmHUD;
  Ref<Object> m_ConnectingScreen;

  // By display seat; the first is also playerEntity.
  std::array<Ref<SeatEntity>, kSeats> arrayPlayer;
  Ref<PlayerEntity> playerEntity;

  Template prf_Card;
  // Where dealt cards start, and the stack that lies there meanwhile.
  Ref<Object> m_CardDeck;
  Ref<Object> m_DealerCards;

  // Its children are the chips on the table.
  Ref<Object> m_OnTableChipPoint;
  Ref<Object> tablePot;
  Ref<Label> tablePotValue;
  Ref<Object> winnerPot;
  Ref<Object> m_TableInfo;
  Ref<Label> lbl_TableBoot;
  Ref<Label> lbl_TableBlindLimit;
  Ref<Label> lbl_TableChallLimit;
  Ref<Label> lbl_TablePotLimit;
  Ref<Label> lbl_Round;

  Ref<Object> m_SideShowPopup;
  Ref<Object> m_AcceptSideShowButton;
  Ref<Object> m_RejectSideShowButtn;
  Ref<Label> lbl_RemainingTimer;
  Ref<VsScreenScript> vsScreenScript;

  Ref<ChatScreenScript> chatScreenScript;
  Ref<EmojiScreenScript> emojiScreenScript;
  Ref<Object> m_ChatButton;
  Ref<Object> m_EmojiButton;
  Ref<Object> m_TipButton;
  Ref<Sprite> sprCasinoGirl;
  Ref<SpriteAnimation> sprAnimCasinoGirl;
  Ref<Object> m_TipBg;
  Ref<Label> lbl_Tip;
  Template prf_Heart;

  // The room has answered.
  void ShowTableInfoPopup() { m_ConnectingScreen->SetActive(false); }
  // The table's limits are a line at the bottom, which has no button to close it.
  void TableInfoCloseButtonOnTap() {}
  // The table has no place for these on screen, and the hostess speaks only to thank a tipper.
  void showSystemMessage(const std::string& /*msg*/) {}
  void talk() {}

  // The deck needs no time to appear, and the callback of the deal runs before the first card moves.
  void showDeck(const Completion& callback);
  void dealCards(const std::vector<int>& positions, const Completion& callback);
  // The deal's last card takes the deck away with it.
  void hideDeck() {}
  // Each seat draws its own cards, so the dealer has none to change for a display seat.
  void showPlayerCards(int /*index*/) {}
  void hidePlayerCards(int /*index*/) {}

  void updateTablePot(int iValue, const Completion& callback = {});
  void updateTablePotValue(int iValue);
  void tablePotShow();
  void tablePotHide();
  void winnerPotShow() { winnerPot->SetActive(true); }
  void winnerPotHide() { winnerPot->SetActive(false); }
  void winnerPotAnimation(Ref<SeatEntity> winner);
  void ClearChips();
  void reset();
  void SetTableInfo(int boot, int BlindLimit, int ChaalLimit, int PotLimit);
  void HideTableInfo() { m_TableInfo->SetActive(false); }

  void ShowSideShow();
  void acceptSideShow() { AnswerSideShow(true); }
  void rejectSideShow() { AnswerSideShow(false); }
  // Without an answer: the server has settled the matter.
  void CloseSideShow();
  void ShowVsScreenScript();

  void ChatButtonOnTap();
  void ChatMsgCallBack(const std::string& chatMsg);
  void sendPublicMessage(const std::string& strMessage);
  void sendPrivateMessage();
  void sendPrivateMessage(const std::string& message, int userId);
  void EmojiButtonOnTap();
  void EmojiCallBack(int animationIndex);
  void TipButtonOnTap();
  // The hostess thanks the tipper by name and sends his avatar a heart.
  Routine ShowGirlTip(float delay, std::string tipMsg, Ref<Object> goSendHard);

 private:
  static constexpr float fNextTurnCardDelay = 0.35f;

  void Awake() override { ResizeTopBottomElement(); }
  void Start() override;
  void ResizeTopBottomElement();

  Routine CardPlayAnimation(int index, Ref<SeatEntity> seat, float delay);
  Routine CoinCollectAnimation(Ref<SeatEntity> winner);
  Routine DestroyGameObject(Ref<SeatEntity> winner, int value);

  void UpdateTimer();
  void ShowTimeLeft();
  void AnswerSideShow(bool accepts);

  Routine sendEmoji(int index);
  void SetTipLable(const std::string& playerName);
  void SendHeartAnimation(Ref<Object> goSendHard);

  int m_pot = 0;
  // Seconds left to answer a side show.
  int timer = 0;
  bool bActionEnable = false;
  bool isTipInProgress = false;
};

}  // namespace skarnel::tablegame
