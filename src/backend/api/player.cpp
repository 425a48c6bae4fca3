#include "backend/api/player.h"

#include <fmt/format.h>

#include "foundation/util/util.h"

namespace skarnel::api {

Json ItemOwned::GetItemOwnedDoc(const std::string& id, const std::string& type, int expiryTimestamp) {
  namespace Keys = Schema::Player::ItemsOwnedFields;
  return {{Keys::Id, id}, {Keys::Type, type}, {Keys::ExpiryTimeStamp, expiryTimestamp}};
}

bool ItemOwned::IsExpired() const { return ExpiryTimeStamp() > 0 && ExpiryTimeStamp() < Util::CurrentUTCTimestamp(); }

BaseCollection<ItemOwned>& Player::ItemsOwned() const {
  if (!m_itemsOwned) m_itemsOwned.emplace(GetArray(Schema::Player::ItemsOwned));
  return *m_itemsOwned;
}

std::string Player::ToString() const {
  return fmt::format(
      "[Player: Wallet={0}, GameData={1}, Equipped={2}, PlayerId={3}, DeviceId={4}, DeviceType={5}, PlayerName={6}, "
      "Email={7}, FacebookId={8}, PhoneNumbers={9}, WalletDoc={0}, GameDataDoc={1}, ItemsOwned={10}, "
      "ItemsEquipped={2}]",
      TextForm(*WalletDoc()), TextForm(*GameDataDoc()), TextForm(*ItemsEquipped()), PlayerId().value_or(""),
      DeviceId().value_or(""), DeviceType().value_or(""), PlayerName().value_or(""), Email().value_or(""),
      FacebookId().value_or(""), ToJsonText(PhoneNumbers()), TextForm(*GetArray(Schema::Player::ItemsOwned)));
}

}  // namespace skarnel::api
