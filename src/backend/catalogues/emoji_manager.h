/*
 * Binds the shared animated-item record to the emoji configuration, with EmojiItem as a type of
 * its own so that emoji and gifts cannot be mixed up. The visible list is filtered and sorted; the
 * lookup by id also finds hidden emoji.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/catalogues/animated_item.h"
#include "backend/catalogues/catalogue.h"

namespace skarnel {

namespace EmojiItemSchema = AnimatedItemSchema;

class EmojiItem : public AnimatedItem {
 public:
  using AnimatedItem::AnimatedItem;
};

class EmojiManager : public Catalogue<EmojiManager, EmojiItem> {
 public:
  EmojiManager() : Catalogue("Emoji", "emojiitems") {}

  static const std::optional<std::vector<EmojiItem>>& AllEmojis() { return Instance().Items(); }
  static std::vector<EmojiItem> AllVisibleEmojis() { return Listed(&EmojiItem::IsVisible); }
  static std::optional<EmojiItem> GetEmojiItemById(const std::string& id) { return FindById(id); }
};

}  // namespace skarnel
