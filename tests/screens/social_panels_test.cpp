/*
 * Opens the chat, emoji and gift panels one by one on an empty scene and taps them as a player
 * would. Each panel reports a choice through a callback, which here appends to a list that is
 * compared at the end. A panel has to leave the view after a choice, and an action that chooses
 * nothing must add nothing to the list.
 */
#include <string>
#include <vector>

#include "screens/social/chat_screen_script.h"
#include "screens/social/emoji_screen_script.h"
#include "screens/social/gift_screen_script.h"
#include "screens/stage.h"

namespace skarnel {
namespace {

using testing::ElementsAre;
using SocialPanelsTest = test::Stage;

TEST_F(SocialPanelsTest, TheChatPanelHandsOverAPhraseOrATypedLineAndSlidesAway) {
  const Ref<ChatScreenScript> chat = MakeChatPanel(root);
  std::vector<std::string> sent;
  chat->_CallBack = [&](const std::string& text) { sent.push_back(text); };
  chat->SetActive(true);
  chat->ShowDefaulChat();
  player.Wait(0.3);
  player.Shot("chat");
  player.Tap("DefaultList/CHAT_002");
  player.Wait(0.2);
  EXPECT_FALSE(player.CanTap("SendButton"));

  // The second call must not add the rows again, or the history list would outgrow the default one
  // in the comparison below.
  chat->ShowHistoryChat();
  chat->ShowHistoryChat();
  player.Tap("ChatInput");
  EXPECT_EQ(chat->m_HistoryTable->Owner()->ChildCount(), chat->m_DefaultTable->Owner()->ChildCount());
  EXPECT_FALSE(player.Sees("DefaultList/CHAT_002"));
  // A lone space is not sent and stays in the field, so the "hi" typed next goes out as " hi".
  player.Drive().Type(" ");
  player.Tap("SendButton");
  player.Tap("ChatInput");
  player.Drive().Type("hi");
  player.Tap("SendButton");

  chat->ShowDefaulChat();
  player.Wait(0.3);
  // The prompt is back because sending emptied the field.
  EXPECT_TRUE(player.Sees("Tap to input text"));
  player.Tap("CloseButton");
  player.Wait(0.2);
  EXPECT_FALSE(player.CanTap("SendButton"));
  EXPECT_THAT(sent, ElementsAre("Good luck!", " hi"));
}

TEST_F(SocialPanelsTest, TheEmojiPanelGivesTheNumberOfEachTap) {
  const Ref<EmojiScreenScript> emoji = MakeEmojiPanel(root);
  std::vector<int> numbers;
  emoji->_CallBack = [&](int number) { numbers.push_back(number); };
  emoji->SetActive(true);
  // Three openings give two numbers, since closing the panel reports none.
  for (const char* target : {"EMJ_012", "CloseButton", "EMJ_008"}) {
    emoji->InAnimation();
    player.Wait(0.3);
    player.Shot("emoji");
    player.Tap(target);
    player.Wait(0.1);
    EXPECT_FALSE(player.CanTap("EMJ_001") || emoji->IsInView());
  }
  EXPECT_THAT(numbers, ElementsAre(12, 8));
}

TEST_F(SocialPanelsTest, TheGiftPanelNamesTheReceiverAndGivesOneGiftAnOpening) {
  const Ref<GiftScreenScript> gift = MakeGiftPanel(root);
  std::vector<int> numbers;
  gift->nameOfPlayer = [](int id) { return "Maximiliana no." + std::to_string(id); };
  gift->SetActive(true);
  gift->ShowPlayerGift(4, [&](int number) { numbers.push_back(number); });
  player.Wait(0.3);
  player.Shot("gift");
  EXPECT_EQ(player.TextOf("lbl_PlayerName"), "Maximiliana no.4");
  player.Tap("GIFT_009");
  EXPECT_FALSE(gift->IsActive());

  // Opened without another ShowPlayerGift, the panel has no receiver's callback left: the first
  // gift used it up, so this tap adds nothing after the 9.
  gift->SetActive(true);
  player.Tap("GIFT_001");
  EXPECT_THAT(numbers, ElementsAre(9));
}

}  // namespace
}  // namespace skarnel
