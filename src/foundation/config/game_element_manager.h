#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "foundation/config/game_element.h"

namespace skarnel {

// The catalogue of in-game elements. While its document is missing, every use tries to load it again.
class GameElementManager : public BaseModel {
 public:
  static constexpr char FILE_NAME[] = "InGameElements";
  static constexpr char ROOT_FIELD_NAME[] = "InGameElements";

  using BaseModel::BaseModel;
  const BaseCollection<GameElement>& Elements() const;

  static void Load();
  static BaseCollection<GameElement> GameElements();
  static std::optional<GameElement> GetGameElementById(const std::string& id);
  // One entry for each id, in order.
  static std::vector<std::optional<GameElement>> GetGameElementsByIds(std::span<const std::string> ids);
  static std::vector<GameElement> GetGameElementsByCurrencyType(const std::string& currencyType);
  static int GameElementTypeCount(const std::string& type);
  static int GetCountOfType(std::span<const std::string> gameElementIds, const std::string& type);

  // This game has nothing to give or unlock: all four answer false.
  static bool AcceptGift(const std::string& id, int value) { return AcceptGift(GetGameElementById(id), value); }
  static bool AcceptGift(const std::optional<GameElement>&, int) { return false; }
  static bool AddToUnlockedContent(const std::string& id) { return AddToUnlockedContent(GetGameElementById(id)); }
  static bool AddToUnlockedContent(const std::optional<GameElement>&) { return false; }

 private:
  mutable std::optional<BaseCollection<GameElement>> m_elements;
};

}  // namespace skarnel
