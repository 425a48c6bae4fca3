/*
 * Describes ownable elements and their prices as typed views of JSON records with short keys. An
 * element reads its own fields on each call, but builds its price collection once, on the first
 * call of Currency(). The string constants are the values that the type and currency fields are
 * compared with.
 */
#pragma once

#include <optional>
#include <string>

#include "foundation/records/base_collection.h"
#include "foundation/records/base_model.h"

namespace skarnel {

namespace GameElementType {
inline constexpr char Jade[] = "jade";
inline constexpr char Coin[] = "coin";
inline constexpr char Character[] = "character";
// Parent() gives an answer only for elements of this type.
inline constexpr char Color[] = "color";
inline constexpr char Taunt[] = "taunt";
inline constexpr char Card[] = "card";
inline constexpr char CardPacks[] = "cardpacks";
inline constexpr char GameFeature[] = "gamefeature";
inline constexpr char CoinMultiplier[] = "coinmultiplier";
inline constexpr char Offer[] = "offer";
inline constexpr char Weapon[] = "weapon";
inline constexpr char Vehicle[] = "vehicle";
}  // namespace GameElementType

namespace GameElementCurrencyType {
// Compared as exact text with the "c" of a price. Jade and coin are also element types with the
// same texts, but those are read from "tp".
inline constexpr char USD[] = "usd";
inline constexpr char Jade[] = "jade";
inline constexpr char Coin[] = "coin";
inline constexpr char CUSTOM[] = "custom";
}  // namespace GameElementCurrencyType

// One price of an element.
class GameElementCurrency : public BaseModel {
 public:
  using BaseModel::BaseModel;

  std::optional<std::string> Type() const { return GetString("c"); }
  float Value() const { return GetFloat("v"); }
};

class GameElementCurrencyCollection : public BaseCollection<GameElementCurrency> {
 public:
  using BaseCollection::BaseCollection;

  // Gives the first price in that currency, or none. A price without "c" matches no currency.
  std::optional<GameElementCurrency> GetCurrencyByCurrencyType(const std::string& currencyType) const;
  bool CanBePurchasedUsingCurrency(const std::string& currencyType) const;
  bool IsFree() const;
};

// Something that a player can own, with its prices.
class GameElement : public BaseModel {
 public:
  using BaseModel::BaseModel;
  static GameElement GetElementBy(const std::string& id, const std::string& type, int value,
                                  const std::string& currency, float currencyValue);

  // None when missing, so that no lookup takes a missing id or type for an empty one.
  std::optional<std::string> Id() const { return GetString("_id"); }
  std::optional<std::string> Type() const { return GetString("tp"); }
  std::string Description() const { return GetStringOrEmpty("ds"); }
  int Value() const { return GetInt("va"); }
  // The reference points into this element and must not outlive it, which matters for a temporary
  // such as the one that Parent() returns.
  const GameElementCurrencyCollection& Currency() const;
  bool IsCustomCurrency() const;
  // The element that a colour belongs to.
  std::optional<GameElement> Parent() const;
  std::string ToString() const;

 private:
  // Empty until the first Currency() call, which is const and so needs this to be mutable. Once
  // filled, it is not built again if "co" is replaced.
  mutable std::optional<GameElementCurrencyCollection> m_currency;
};

}  // namespace skarnel
