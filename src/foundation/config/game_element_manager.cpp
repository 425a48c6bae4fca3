/*
 * Keeps one catalogue of game elements for the whole program and answers lookups over it by id,
 * currency and type. A query that finds no catalogue loads the document into a shared optional,
 * and its array becomes a collection when the elements are first asked for. The queries reach that
 * collection through GameElements(), so without a document they see an empty one.
 */
#include "foundation/config/game_element_manager.h"

#include <algorithm>

#include "engine/shared_state.h"
#include "foundation/util/util_documents.h"

namespace skarnel {
namespace {

std::optional<GameElementManager>& Loaded() { return Shared<std::optional<GameElementManager>>(); }

}  // namespace

const BaseCollection<GameElement>& GameElementManager::Elements() const {
  // Built once and then kept; m_elements is mutable so that a const call can fill it.
  if (!m_elements) m_elements.emplace(RequireArray(ROOT_FIELD_NAME));
  return *m_elements;
}

void GameElementManager::Load() {
  // Without a document, whatever was loaded before stays in place.
  if (const JsonRef doc = Util::DeSerializeJsonDocFromCacheOrResource(FILE_NAME)) Loaded().emplace(doc);
}

BaseCollection<GameElement> GameElementManager::GameElements() {
  if (!Loaded()) Load();
  return Loaded() ? Loaded()->Elements() : BaseCollection<GameElement>();
}

std::optional<GameElement> GameElementManager::GetGameElementById(const std::string& id) {
  for (const GameElement& element : GameElements()) {
    if (element.Id() == id) return element;
  }
  return std::nullopt;
}

std::vector<std::optional<GameElement>> GameElementManager::GetGameElementsByIds(std::span<const std::string> ids) {
  std::vector<std::optional<GameElement>> elements;
  for (const std::string& id : ids) elements.push_back(GetGameElementById(id));
  return elements;
}

std::vector<GameElement> GameElementManager::GetGameElementsByCurrencyType(const std::string& currencyType) {
  std::vector<GameElement> elements;
  for (const GameElement& element : GameElements()) {
    if (element.Currency().CanBePurchasedUsingCurrency(currencyType)) elements.push_back(element);
  }
  return elements;
}

int GameElementManager::GameElementTypeCount(const std::string& type) {
  const auto isOfType = [&type](const GameElement& element) { return element.Type() == type; };
  return static_cast<int>(std::ranges::count_if(GameElements(), isOfType));
}

int GameElementManager::GetCountOfType(std::span<const std::string> gameElementIds, const std::string& type) {
  // Unknown ids arrive as empty entries and are not counted, while an id listed twice counts
  // twice.
  const auto isOfType = [&](const std::optional<GameElement>& element) { return element && element->Type() == type; };
  return static_cast<int>(std::ranges::count_if(GetGameElementsByIds(gameElementIds), isOfType));
}

}  // namespace skarnel
