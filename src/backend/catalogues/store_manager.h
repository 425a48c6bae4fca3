/*
 * Describes the packs on sale and sorts them into shop sections. StoreItem reads its fields by the
 * keys in Schema::StoreItemSchema, and StoreManager picks items by their "itemType" text through
 * Section, which leaves out those not marked visible. An absent configuration gives empty sections
 * and no match by id.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/catalogues/catalogue.h"

namespace skarnel {

namespace Schema::StoreItemSchema {
inline constexpr char Id[] = "id";
inline constexpr char Name[] = "nm";
inline constexpr char ProductId[] = "pid";
inline constexpr char Description[] = "ds";
inline constexpr char DefaultPrice[] = "dp";
inline constexpr char Quantity[] = "qty";
inline constexpr char Image[] = "img";
inline constexpr char Type[] = "tp";
inline constexpr char IsStoreVisible[] = "isv";
inline constexpr char IsPurchasable[] = "ip";
inline constexpr char SortOrder[] = "sort";
inline constexpr char StoreItemType[] = "itemType";
}  // namespace Schema::StoreItemSchema

namespace StoreItemType {
// Values for the "itemType" field. Section compares them exactly, so the mix of capitals and small
// letters here is significant and must match the data.
inline constexpr char Consumable[] = "Consumable";
inline constexpr char OneTime[] = "OneTime";
inline constexpr char Local[] = "Local";
inline constexpr char Offer[] = "Offer";
inline constexpr char Diamond[] = "diamond";
inline constexpr char Chip[] = "chips";
}  // namespace StoreItemType

// A pack on sale. A chip pack's price is in diamonds.
class StoreItem : public BaseModel {
 public:
  using BaseModel::BaseModel;

  std::string Id() const { return GetStringOrEmpty(Schema::StoreItemSchema::Id); }
  std::string Name() const { return GetStringOrEmpty(Schema::StoreItemSchema::Name); }
  std::string ProductId() const { return GetStringOrEmpty(Schema::StoreItemSchema::ProductId); }
  std::string Description() const { return GetStringOrEmpty(Schema::StoreItemSchema::Description); }
  double DefaultPrice() const { return GetDouble(Schema::StoreItemSchema::DefaultPrice); }
  int Quantity() const { return GetInt(Schema::StoreItemSchema::Quantity); }
  std::string Image() const { return GetStringOrEmpty(Schema::StoreItemSchema::Image); }
  std::string Type() const { return GetStringOrEmpty(Schema::StoreItemSchema::Type); }
  bool IsStoreVisible() const { return GetBool(Schema::StoreItemSchema::IsStoreVisible); }
  bool IsPurchasable() const { return GetBool(Schema::StoreItemSchema::IsPurchasable); }
  int SortOrder() const { return GetInt(Schema::StoreItemSchema::SortOrder); }
  // Reads "itemType", which decides the shop section. It is distinct from Type(), which reads
  // "tp", and from ItemType(), which asks the game elements. Inside this class the method's name
  // hides the namespace StoreItemType.
  std::string StoreItemType() const { return GetStringOrEmpty(Schema::StoreItemSchema::StoreItemType); }
  // No discount enters here: it is the default price unchanged.
  double CurrentPrice() const { return DefaultPrice(); }
  // The type of the in-game element with the same id.
  std::optional<std::string> ItemType() const;
};

class StoreManager : public Catalogue<StoreManager, StoreItem> {
 public:
  StoreManager() : Catalogue("Store", "storeitems") {}

  // The gold section is made of the items whose "itemType" is "diamond".
  static std::vector<StoreItem> GoldItems() { return Section(StoreItemType::Diamond); }
  static std::vector<StoreItem> ChipItems() { return Section(StoreItemType::Chip); }
  // Unlike the sections, this also finds items that are not visible in the store.
  static std::optional<StoreItem> GetStoreItemById(const std::string& id) { return FindById(id); }
  static std::vector<StoreItem> AvailableInventoryItems() { return {}; }
  static void SetPreviousVehicleId() {}
  // 0 for an id that is no card pack.
  static int GetPriceForCardPack(const std::string& id, const std::string& currencyType);

 private:
  // Items come back in ascending sort order, and equal ones keep their configured order.
  // IsPurchasable is not looked at, so a caller that sells from the list has to check it.
  static std::vector<StoreItem> Section(const std::string& storeItemType);
};

}  // namespace skarnel
