/*
 * Selects store items for one shop section and answers two lookups that the store records don't
 * cover: the type of the matching game element and the fixed prices of card packs.
 */
#include "backend/catalogues/store_manager.h"

#include <string_view>

#include "foundation/config/game_element_manager.h"
#include "foundation/util/util.h"

namespace skarnel {
namespace {

struct CardPack {
  std::string_view id;
  int inCoins;
  int inOtherCurrency;
};
constexpr CardPack kCardPacks[] = {{"IGD-001", 150, 1}, {"IGD-002", 250, 2}, {"IGD-003", 350, 3}};

}  // namespace

std::optional<std::string> StoreItem::ItemType() const {
  // Joined by id alone; a store item without a matching game element has no type.
  const std::optional<GameElement> element = GameElementManager::GetGameElementById(Id());
  return element ? std::optional(element->Type()) : std::nullopt;
}

std::vector<StoreItem> StoreManager::Section(const std::string& storeItemType) {
  return Listed([&](const StoreItem& item) { return item.StoreItemType() == storeItemType && item.IsStoreVisible(); });
}

int StoreManager::GetPriceForCardPack(const std::string& id, const std::string& currencyType) {
  // Letter case in the currency doesn't matter. Whatever is not the coin currency gets the second
  // price, so "IGD-002" costs 250 in coins and 2 in anything else.
  const bool inCoins = Util::ToLower(currencyType) == GameElementCurrencyType::Coin;
  for (const CardPack& pack : kCardPacks) {
    if (pack.id == id) return inCoins ? pack.inCoins : pack.inOtherCurrency;
  }
  return 0;
}

}  // namespace skarnel
