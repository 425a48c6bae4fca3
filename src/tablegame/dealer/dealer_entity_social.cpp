/*
 * Sends what the local player says or gives at the table, and plays the hostess's thanks for a
 * tip. The chat and emoji panels hand the player's choice back through their _CallBack, and the
 * dealer passes it on to the server. Spectators are turned away at the tap, before a panel opens,
 * so the callbacks don't check for them again.
 */
#include "engine/ui/tween.h"
#include "foundation/profile/player_profile.h"
#include "tablegame/common/pieces.h"
#include "tablegame/common/room.h"
#include "tablegame/controller/network_handling.h"
#include "tablegame/dealer/dealer_entity.h"

namespace skarnel::tablegame {

void DealerEntity::ChatButtonOnTap() {
  if (RefuseSpectator()) return;
  chatScreenScript->SetActive(true);
  // Set on the first opening and kept, since it captures nothing but the dealer.
  if (!chatScreenScript->_CallBack) {
    chatScreenScript->_CallBack = [this](const std::string& chatMsg) { ChatMsgCallBack(chatMsg); };
  }
  chatScreenScript->ShowDefaulChat();
}

void DealerEntity::ChatMsgCallBack(const std::string& chatMsg) {
  sendPublicMessage(chatMsg);
  chatScreenScript->SetActive(false);
}

void DealerEntity::sendPublicMessage(const std::string& strMessage) {
  constexpr int kEveryone = 0;
  Connector::Instance()->sendMessage(strMessage, NetworkHandling::Instance()->localId, kEveryone);
}

void DealerEntity::sendPrivateMessage() {
  const Ref<NetworkHandling> controller = NetworkHandling::Instance();
  for (const std::optional<Player>& player : controller->table.slots) {
    // Empty slots and the local player are passed over, so each other player gets a message of his
    // own.
    if (player && !player->isMe(controller->localId)) sendPrivateMessage("ECHO Private Message", player->id);
  }
}

void DealerEntity::sendPrivateMessage(const std::string& message, int userId) {
  Connector::Instance()->sendMessage(message, NetworkHandling::Instance()->localId, userId);
}

void DealerEntity::EmojiButtonOnTap() {
  if (RefuseSpectator()) return;
  emojiScreenScript->SetActive(true);
  emojiScreenScript->InAnimation();
  emojiScreenScript->_CallBack = [this](int animationIndex) { EmojiCallBack(animationIndex); };
}

void DealerEntity::EmojiCallBack(int animationIndex) {
  playerEntity->EmojiAnimation(animationIndex);
  // The player's own seat shows the emoji at once; the command follows 0.2 seconds later.
  StartRoutine(sendEmoji(animationIndex));
}

Routine DealerEntity::sendEmoji(int index) {
  co_await Seconds(0.2f);
  Send(Commands::EMOJI, {{"index", index}});
}

void DealerEntity::TipButtonOnTap() {
  // The server would refuse these, so she must not say thank you.
  if (!NetworkHandling::Instance()->seatMap.HasOwnSeat()) return;
  // A balance of exactly kTipChips is still enough.
  if (PlayerProfile::CurrentChips() < Commands::kTipChips) return;
  Send(Commands::TIP);
  playerEntity->TipChipAnimation(playerEntity->playerNameLabel->Text());
}

Routine DealerEntity::ShowGirlTip(float delay, std::string tipMsg, Ref<Object> goSendHard) {
  // The name is set before the check, so a tip that comes while the flag is up changes the name
  // but starts no second animation or heart. With a delay of 0.5 the flag stays up for 1.5
  // seconds.
  SetTipLable(tipMsg);
  if (isTipInProgress) co_return;
  isTipInProgress = true;
  co_await Seconds(delay);
  sprAnimCasinoGirl->Play("CasinoGirlAnim-", 10, false);
  co_await Seconds(1);
  m_TipBg->SetActive(true);
  SendHeartAnimation(goSendHard);
  isTipInProgress = false;
  co_await Seconds(2);
  m_TipBg->SetActive(false);
}

void DealerEntity::SetTipLable(const std::string& playerName) {
  lbl_Tip->SetText("Thank you for the tip!," + playerName);
}

void DealerEntity::SendHeartAnimation(Ref<Object> goSendHard) {
  const Ref<Object> heart = SpawnAt(prf_Heart, goSendHard, sprCasinoGirl);
  heart->SetScale(0.2f);
  heart->SetAlpha(0.3f);
  Tween::Position(heart, Vec2(0), 0.5f).Eased(Ease::kOut);
  Tween::Scale(heart, 0.8f, 0.4f).Eased(Ease::kOut);
  Tween::Alpha(heart, 1, 0.4f);
  // The longest tween takes 0.5 seconds, so the heart rests at its goal for 0.2 seconds before it
  // goes.
  heart->DestroyAfter(0.7f);
}

}  // namespace skarnel::tablegame
