/*
 * Plays the social effects at a seat: a tip to the dealer, an emoji, a gift to another seat and a
 * chat bubble. Emojis and gifts share one path: the item is looked up by a formatted id,
 * ShowPicture sets its image, and Animate starts its frames and returns the time after which the
 * object is destroyed. The chat bubble is a lasting object instead, hidden again by a routine
 * whose handle is kept in m_chatRoutine.
 */
#include <fmt/format.h>

#include "backend/catalogues/emoji_manager.h"
#include "backend/catalogues/gift_manager.h"
#include "engine/scene/random.h"
#include "engine/shared_state.h"
#include "engine/ui/sprite_animation.h"
#include "engine/ui/tween.h"
#include "protocol/table_game_commands.h"
#include "tablegame/common/pieces.h"
#include "tablegame/dealer/dealer_entity.h"
#include "tablegame/seats/seat_entity.h"

namespace skarnel::tablegame {
namespace {

constexpr float kStillSeconds = 1;

void ShowPicture(Ref<Object> object, const AnimatedItem& item) {
  const Ref<Sprite> sprite = object->Get<Sprite>();
  sprite->SetSprite(item.ImageName());
  sprite->SetSize(sprite->NaturalSize());
}

// Gives the time for which the item should stay.
float Animate(Ref<Object> object, const AnimatedItem& item) {
  // The check on the frame rate also keeps the last line from dividing by zero.
  if (!item.IsAnimated() || item.FramesPerSecond() <= 0) return kStillSeconds;
  const auto framesPerSecond = static_cast<float>(item.FramesPerSecond());
  const Ref<SpriteAnimation> animation = object->GetOrAdd<SpriteAnimation>();
  animation->Play(item.NamePrefix(), framesPerSecond, item.Loop());
  if (item.Loop() && item.StopTime() != 0) return item.StopTime();
  // One run of the frames: 24 frames at 12 a second stay for 2 seconds. A looping item without a
  // stop time also leaves after one run.
  return static_cast<float>(animation->FrameCount()) / framesPerSecond;
}

}  // namespace

void SeatEntity::TipChipAnimation(const std::string& tipMsg) {
  StartRoutine(dealer->ShowGirlTip(0, tipMsg, PlayerIcon));

  Random& random = Shared<Random>();
  const Vec2 herHands{random.Range(-30, 30), random.Range(-105, -75)};
  const Ref<Object> chip = SpawnChip(prf_Chip, dealer->sprCasinoGirl, Owner(), protocol::TableGameCommands::kTipChips);
  chip->SetScale(0.5f);
  Tween::Position(chip, herHands, 0.5f).Eased(Ease::kOut);
  Tween::Scale(chip, 0.8f, 0.4f).Eased(Ease::kOut);
  // The fade starts at 0.6 s and ends at 0.8 s, just as the chip is destroyed.
  Tween::Alpha(chip, 0.4f, 0.2f).Delayed(0.6f);
  chip->DestroyAfter(0.8f);
}

void SeatEntity::EmojiAnimation(int animationIndex) {
  // Pads the number to three digits, so 7 becomes EMJ_007. An id without an item shows nothing.
  const std::optional<EmojiItem> item = EmojiManager::GetEmojiItemById(fmt::format("EMJ_{:03}", animationIndex));
  if (!item) return;
  const Ref<Object> emoji = Instantiate(prf_Emoji, PlayerIcon);
  ShowPicture(emoji, *item);
  emoji->DestroyAfter(Animate(emoji, *item));
}

Routine SeatEntity::ShowGiftAnimation(Ref<SeatEntity> playerTo, int animationIndex) {
  constexpr float kFlight = 0.5f;
  co_await NextFrame();
  const std::optional<GiftItem> item = GiftManager::GetGiftItemById(fmt::format("GIFT_{:03}", animationIndex));
  if (!item || !playerTo) co_return;

  // Hangs under the receiver's icon but starts at this seat, so the move to Vec2(0) carries it
  // across.
  const Ref<Object> gift = SpawnAt(prf_Gift, playerTo->PlayerIcon, Owner());
  ShowPicture(gift, *item);
  gift->SetAlpha(0.5f);
  Tween::Position(gift, Vec2(0), kFlight).Eased(Ease::kOut);
  Tween::Alpha(gift, 1, kFlight);
  // Frames begin only after the landing. A still gift doesn't wait, so its one second includes the
  // half second of flight.
  if (item->IsAnimated()) co_await Seconds(kFlight);
  gift->DestroyAfter(Animate(gift, *item));
}

void SeatEntity::showChatMessage(const std::string& message) {
  // The timer of an earlier message would otherwise hide this one too soon.
  m_chatRoutine.Stop();
  lbl_ChatMsg->SetText(message);
  // Undoes the fade to 0.5 that the last hiding left behind.
  Tween::Alpha(lbl_ChatMsg, 1, 0);
  m_ChatMsg->SetActive(true);
  m_chatRoutine = StartRoutine(hideChatMessage());
}

Routine SeatEntity::hideChatMessage() {
  co_await Seconds(3);
  Tween::Alpha(lbl_ChatMsg, 0.5f, 0.5f);
  co_await Seconds(0.5f);
  m_ChatMsg->SetActive(false);
}

}  // namespace skarnel::tablegame
