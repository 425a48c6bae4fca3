/*
 * Answers questions about an element and its prices from the JSON record that it wraps. Prices
 * come through Currency(), which wraps the "co" array once and keeps the result; the collection
 * then looks them up by currency. Parent() instead turns a colour's id into another id and asks
 * GameElementManager for that element.
 */
#include "foundation/config/game_element.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/config/game_element_manager.h"

namespace skarnel {

std::optional<GameElementCurrency> GameElementCurrencyCollection::GetCurrencyByCurrencyType(
    const std::string& currencyType) const {
  for (const GameElementCurrency& price : *this) {
    if (price.Type() == currencyType) return price;
  }
  return std::nullopt;
}

bool GameElementCurrencyCollection::CanBePurchasedUsingCurrency(const std::string& currencyType) const {
  return GetCurrencyByCurrencyType(currencyType).has_value();
}

bool GameElementCurrencyCollection::IsFree() const {
  // An element without prices is free, and so is one whose prices are all 0; 0 coin together with
  // 5 jade is not.
  return std::ranges::none_of(Items(), [](const GameElementCurrency& price) { return price.Value() > 0; });
}

GameElement GameElement::GetElementBy(const std::string& id, const std::string& type, int value,
                                      const std::string& currency, float currencyValue) {
  const Json price = {{"c", currency}, {"v", FloatToJson(currencyValue)}};
  // Even a single price goes into an array, because Currency() reads "co" as one.
  return GameElement(Json{{"_id", id}, {"tp", type}, {"ds", ""}, {"va", value}, {"co", Json::array({price})}});
}

const GameElementCurrencyCollection& GameElement::Currency() const {
  if (!m_currency) m_currency.emplace(RequireArray("co"));
  return *m_currency;
}

bool GameElement::IsCustomCurrency() const {
  return Currency().CanBePurchasedUsingCurrency(GameElementCurrencyType::CUSTOM);
}

std::optional<GameElement> GameElement::Parent() const {
  // "IGC-123456" is a colour of "IGR-123".
  const std::optional<std::string> id = Id();
  // Seven characters are the four of "IGC-" and the three that substr takes. "IGC-12" has only six
  // and would give the incomplete "IGR-12"; with fewer than four, substr would throw. A missing
  // type also differs from Color and ends here.
  if (Type() != GameElementType::Color || !id || id->size() < 7) return std::nullopt;
  return GameElementManager::GetGameElementById("IGR-" + id->substr(4, 3));
}

std::string GameElement::ToString() const {
  return fmt::format("[GameElement: Id={0}, Type={1}, Description={2}, Value={3}]", Id().value_or(""),
                     Type().value_or(""), Description(), Value());
}

}  // namespace skarnel
