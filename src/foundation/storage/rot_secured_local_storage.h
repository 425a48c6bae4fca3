#pragma once

#include <string>

#include "foundation/storage/json_local_storage.h"

namespace skarnel {

// The game's store: the file is scrambled against casual editing, and carries a salted hash of the important keys.
// Nothing checks that hash.
class ROTSecuredLocalStorage : public JSONLocalStorage {
 public:
  // The salt, a setting.
  static std::string SK_RANDOM();

  // ROT47 and then Base64, and back.
  static std::string Encode(const std::string& text);
  static std::string Decode(const std::string& text);

  void SetInt(const std::string& key, int value) override;
  void SetString(const std::string& key, const std::string& value) override;
  void DeleteKey(const std::string& key) override;
  void SaveWithHash() override;

 protected:
  Json Deserialize(const std::string& text) const override;
  std::string Serialize(const Json& dictionary) const override;

 private:
  void RehashIfImportant(const std::string& key);
};

}  // namespace skarnel
