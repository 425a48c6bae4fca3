/*
 * Tests the avatar, chat, emoji, gift and store catalogues against two kinds of data. The earlier
 * tests write small documents into the data directory and check filtering, order, lookup and wrong
 * values. The later ones write nothing, so they check the documents that ship with the game
 * against the sprite index and the server's chip packs.
 */
#include "backend/catalogues/avatar_manager.h"
#include "backend/catalogues/chat_manager.h"
#include "backend/catalogues/emoji_manager.h"
#include "backend/catalogues/gift_manager.h"
#include "backend/catalogues/store_manager.h"
#include "engine/assets.h"
#include "protocol/chip_packs.h"
#include "support/restartable_test.h"

namespace skarnel {
namespace {

using CataloguesTest = test::RestartableTest;

// Puts a space after each id, the last one included, so expected texts end in a space.
template <class Item>
std::string Ids(const std::vector<Item>& items) {
  std::string ids;
  for (const Item& item : items) ids += item.Id() + " ";
  return ids;
}

TEST_F(CataloguesTest, ListsHoldTheVisibleItemsInOrder) {
  WriteData("Avatar", R"({"avataritems":[{"id":"a","sort":10,"isv":true}, {"id":"IGC-000","sort":"9","isv":true},
                                         {"id":"b","sort":3,"isv":false}]})");
  WriteData("Store", R"({"storeitems":[{"id":"a","itemType":"chips"}, {"id":"b","itemType":"Chips","isv":"odd"},
                                       {"id":"c","itemType":"diamond","isv":true}]})");
  // Sort values compare as numbers even when one is text: "9" comes before 10, which a text
  // comparison would reverse. The hidden b is left out.
  EXPECT_EQ(Ids(AvatarManager::AllVisibleAvatars()), "IGC-000 a ");
  EXPECT_EQ(Ids(AvatarManager::AllVisibleAvatarsNoFB()), "a ");
  EXPECT_EQ(Ids(StoreManager::ChipItems()), "");
  EXPECT_EQ(Ids(StoreManager::GoldItems()), "c ");
  // Neither list above shows this item, yet lookup by id finds it, so lookup does not filter.
  EXPECT_TRUE(StoreManager::GetStoreItemById("a"));
  EXPECT_FALSE(StoreManager::GetStoreItemById("z"));
}

TEST_F(CataloguesTest, AMissingArrayIsEmptyAndAWrongValueThrows) {
  WriteData("Chat", "{}");
  WriteData("Gift", R"({"giftitems":[{"isv":"true"}]})");
  // With no array in the document the raw list is absent, while the visible list is merely empty
  // and can be looped over.
  EXPECT_FALSE(ChatManager::AllChatMSGs());
  EXPECT_EQ(Ids(ChatManager::AllVisibleChatMSGs()), "");
  EXPECT_FALSE(ChatManager::GetChatItemById("CHAT_001"));
  // The text "true" is not taken for a boolean; it raises an error instead of hiding the gift.
  EXPECT_THROW(GiftManager::AllVisibleGifts(), RecordError);
}

TEST_F(CataloguesTest, AnItemWithoutATextIdIsFoundByNoId) {
  WriteData("Chat", R"({"chatitems":[{"ds":"Hi"}, {"id":7}]})");
  WriteData("Emoji", R"({"emojiitems":[{"img":"x"}]})");
  WriteData("Gift", R"({"giftitems":[{"id":null}]})");
  WriteData("Store", R"({"storeitems":[{"nm":"pack"}, {"id":"s1"}]})");
  // An absent or null id must not match the empty text, nor the number 7 the text "7".
  for (const std::string id : {"", "7"}) {
    EXPECT_FALSE(ChatManager::GetChatItemById(id)) << id;
    EXPECT_FALSE(EmojiManager::GetEmojiItemById(id)) << id;
    EXPECT_FALSE(GiftManager::GetGiftItemById(id)) << id;
    EXPECT_FALSE(StoreManager::GetStoreItemById(id)) << id;
  }
  EXPECT_EQ(StoreManager::GetStoreItemById("s1")->Id(), "s1");
}

TEST_F(CataloguesTest, CardPacksCostMoreInCoins) {
  // The currency is matched without regard to case, and IGD-004 answers 0 where it has no coin
  // price.
  EXPECT_EQ(StoreManager::GetPriceForCardPack("IGD-002", "COIN"), 250);
  EXPECT_EQ(StoreManager::GetPriceForCardPack("IGD-002", "jade"), 2);
  EXPECT_EQ(StoreManager::GetPriceForCardPack("IGD-004", "coin"), 0);
}

TEST_F(CataloguesTest, TheShippedDocumentsNameBakedSprites) {
  std::vector<std::string> sprites;
  const auto addAnimated = [&](const AnimatedItem& item) {
    sprites.push_back(item.ImageName());
    // For animated items only the first frame, the prefix followed by "01", is looked up.
    if (item.IsAnimated()) sprites.push_back(item.NamePrefix() + "01");
  };
  for (const AvatarItem& item : AvatarManager::AllVisibleAvatars()) sprites.push_back(item.Image());
  for (const StoreItem& item : StoreManager::ChipItems()) sprites.push_back(item.Image());
  std::ranges::for_each(EmojiManager::AllVisibleEmojis(), addAnimated);
  std::ranges::for_each(GiftManager::AllVisibleGifts(), addAnimated);
  // Clash's search also shows the picture after the last avatar.
  sprites.push_back(fmt::format("UserIcon_{}", AvatarManager::AllVisibleAvatars().size() - 1));

  const std::string index = Shared<Assets>().Read("atlases/index.json").value();
  // The quotes make this a whole-name match; without them UserIcon_1 would be satisfied by
  // UserIcon_10.
  for (const std::string& sprite : sprites) EXPECT_NE(index.find('"' + sprite + '"'), std::string::npos) << sprite;
  EXPECT_TRUE(EmojiManager::GetEmojiItemById("EMJ_001") && GiftManager::GetGiftItemById("GIFT_001"));
  EXPECT_FALSE(ChatManager::AllVisibleChatMSGs().empty());
  EXPECT_FALSE(BaseModel(Util::NickNamesJson()).GetStringList("Names").empty());
}

TEST_F(CataloguesTest, TheStoreSellsWhatTheServerAccepts) {
  const std::vector<StoreItem> packs = StoreManager::ChipItems();
  // The loop indexes both lists by the same position, so a difference in length has to stop the
  // test here. Changing a pack means changing both sides, in the same order.
  ASSERT_EQ(packs.size(), protocol::kChipPacks.size());
  for (std::size_t i = 0; i < packs.size(); ++i) {
    EXPECT_EQ(packs[i].Quantity(), protocol::kChipPacks[i].chips);
    EXPECT_EQ(packs[i].CurrentPrice(), protocol::kChipPacks[i].price);
    EXPECT_EQ(packs[i].Description(), Util::toIndianFormat(packs[i].Quantity()));
    EXPECT_EQ(packs[i].ItemType(), "coin");
  }
}

}  // namespace
}  // namespace skarnel
