#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/config/base_config.h"

namespace skarnel {

// A read-only configuration whose items have an id and a sort order.
template <class Manager, class Item>
class Catalogue : public BaseConfig<Manager, Item> {
 public:
  std::string ResourceName() const override { return m_resourceName; }
  std::optional<std::string> RootKey() const override { return m_rootKey; }
  std::function<Item(JsonRef)> ItemConverter() const override { return MakeRecord<Item>; }
  void Save() override {}

 protected:
  Catalogue(std::string resourceName, std::string rootKey)
      : m_resourceName(std::move(resourceName)), m_rootKey(std::move(rootKey)) {}

  // The items that pass the filter, in the order that screens show them. The list is the caller's own.
  static std::vector<Item> Listed(const std::function<bool(const Item&)>& filter) {
    std::vector<Item> listed = Manager::Instance().Items().value_or(std::vector<Item>());
    std::erase_if(listed, std::not_fn(filter));
    std::ranges::stable_sort(listed, {}, &Item::SortOrder);
    return listed;
  }

  static std::optional<Item> FindById(const std::string& id) {
    const std::optional<std::vector<Item>>& items = Manager::Instance().Items();
    if (!items) return std::nullopt;
    // By the record's own text id: an item without one, or with a number there, is found by none.
    const auto hasId = [&id](const Item& item) { return item.BaseModel::Id() == id; };
    const auto found = std::ranges::find_if(*items, hasId);
    return found == items->end() ? std::nullopt : std::optional(*found);
  }

 private:
  std::string m_resourceName;
  std::string m_rootKey;
};

}  // namespace skarnel
