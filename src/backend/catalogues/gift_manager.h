/*
 * Does for gifts what the animated-item record and Catalogue leave open: a distinct item type and
 * the names of the configuration. AllGifts may be absent, whereas AllVisibleGifts is then just an
 * empty list.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/catalogues/animated_item.h"
#include "backend/catalogues/catalogue.h"

namespace skarnel {

namespace GiftItemSchema = AnimatedItemSchema;

class GiftItem : public AnimatedItem {
 public:
  using AnimatedItem::AnimatedItem;
};

class GiftManager : public Catalogue<GiftManager, GiftItem> {
 public:
  GiftManager() : Catalogue("Gift", "giftitems") {}

  static const std::optional<std::vector<GiftItem>>& AllGifts() { return Instance().Items(); }
  static std::vector<GiftItem> AllVisibleGifts() { return Listed(&GiftItem::IsVisible); }
  static std::optional<GiftItem> GetGiftItemById(const std::string& id) { return FindById(id); }
};

}  // namespace skarnel
