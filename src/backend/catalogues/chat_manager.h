/*
 * Gives typed access to the configured chat phrases. AllChatMSGs hands out the list as held, which
 * may be absent, while AllVisibleChatMSGs builds a filtered copy sorted by sort order and gives an
 * empty list in that case.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/catalogues/catalogue.h"

namespace skarnel {

namespace ChatItemSchema {
inline constexpr char SortOrder[] = "sort";
inline constexpr char Id[] = "id";
inline constexpr char Description[] = "ds";
inline constexpr char IsVisible[] = "isv";
}  // namespace ChatItemSchema

// A ready-made chat line; its description is the phrase itself.
class ChatItem : public BaseModel {
 public:
  using BaseModel::BaseModel;

  int SortOrder() const { return GetInt(ChatItemSchema::SortOrder); }
  std::string Id() const { return GetStringOrEmpty(ChatItemSchema::Id); }
  std::string Description() const { return GetStringOrEmpty(ChatItemSchema::Description); }
  bool IsVisible() const { return GetBool(ChatItemSchema::IsVisible); }
};

class ChatManager : public Catalogue<ChatManager, ChatItem> {
 public:
  ChatManager() : Catalogue("Chat", "chatitems") {}

  static const std::optional<std::vector<ChatItem>>& AllChatMSGs() { return Instance().Items(); }
  static std::vector<ChatItem> AllVisibleChatMSGs() { return Listed(&ChatItem::IsVisible); }
  // Finds hidden lines too, as no visibility filter applies here, so a phrase that is no longer
  // listed can still be resolved by its id.
  static std::optional<ChatItem> GetChatItemById(const std::string& id) { return FindById(id); }
};

}  // namespace skarnel
