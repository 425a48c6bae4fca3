#pragma once

#include <optional>
#include <string>
#include <vector>

#include "backend/api/game_data.h"
#include "backend/api/schema.h"
#include "foundation/records/base_collection.h"

namespace skarnel::api {

// A player's balances.
class Wallet : public BaseModel {
 public:
  using BaseModel::BaseModel;

  int Coins() const { return GetInt(Schema::Player::WalletFields::Coins); }
  void SetCoins(int value) { Set(Schema::Player::WalletFields::Coins, value); }
  int Diamonds() const { return GetInt(Schema::Player::WalletFields::diamonds); }
  void SetDiamonds(int value) { Set(Schema::Player::WalletFields::diamonds, value); }
};

// One thing that a player owns.
class ItemOwned : public BaseModel {
 public:
  using BaseModel::BaseModel;
  ItemOwned(const std::string& id, const std::string& type, int expiryTimestamp)
      : BaseModel(GetItemOwnedDoc(id, type, expiryTimestamp)) {}
  static Json GetItemOwnedDoc(const std::string& id, const std::string& type, int expiryTimestamp);

  std::optional<std::string> Type() const { return GetString(Schema::Player::ItemsOwnedFields::Type); }
  // 0 or less for an item that does not expire.
  int ExpiryTimeStamp() const { return GetInt(Schema::Player::ItemsOwnedFields::ExpiryTimeStamp); }
  bool IsExpired() const;
};

// The owned things that are in use.
class ItemsEquipped : public BaseModel {
 public:
  using BaseModel::BaseModel;

  std::optional<std::string> Character() const { return GetString(Schema::Player::ItemsEquippedFields::Character); }
  void SetCharacter(const std::string& value) { Set(Schema::Player::ItemsEquippedFields::Character, value); }
  std::optional<std::string> Weapon() const { return GetString(Schema::Player::ItemsEquippedFields::Weapon); }
  void SetWeapon(const std::string& value) { Set(Schema::Player::ItemsEquippedFields::Weapon, value); }
};

// The backend's document of a player.
class Player : public BaseModel {
 public:
  using BaseModel::BaseModel;

  std::optional<std::string> PlayerId() const { return GetString(Schema::Player::PlayerId); }
  std::optional<std::string> PlayerName() const { return GetString(Schema::Player::PlayerName); }
  void SetPlayerName(const std::string& value) { Set(Schema::Player::PlayerName, value); }
  int PlayerNameSuffix() const { return GetInt(Schema::Player::PlayerNameSuffix); }
  std::string FullName() const { return Schema::Player::FormatName(PlayerName().value_or(""), PlayerNameSuffix()); }
  std::optional<std::string> Email() const { return GetString(Schema::Player::Email); }
  std::optional<std::string> DeviceId() const { return GetString(Schema::Player::DeviceId); }
  std::optional<std::string> DeviceType() const { return GetString(Schema::Player::DeviceType); }
  std::optional<std::string> FacebookId() const { return GetString(Schema::Player::FacebookId); }
  std::optional<std::string> FacebookToken() const { return GetString(Schema::Player::FacebookToken); }
  std::vector<std::string> PhoneNumbers() const { return GetStringList(Schema::Player::PhoneNumbers); }
  JsonRef WalletDoc() const { return GetObject(Schema::Player::Wallet); }
  JsonRef GameDataDoc() const { return GetObject(Schema::Player::GameData); }
  JsonRef ItemsEquipped() const { return GetObject(Schema::Player::ItemsEquipped); }

  // These write into the player's own document. Over a part that it lacks, their writes are dropped.
  api::Wallet Wallet() const { return api::Wallet(WalletDoc()); }
  api::GameData GameData() const { return api::GameData(GameDataDoc()); }
  api::ItemsEquipped Equipped() const { return api::ItemsEquipped(ItemsEquipped()); }
  BaseCollection<ItemOwned>& ItemsOwned() const;

  // Leaves the social-network token out.
  std::string ToString() const;

 private:
  mutable std::optional<BaseCollection<ItemOwned>> m_itemsOwned;
};

}  // namespace skarnel::api
