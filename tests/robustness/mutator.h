#pragma once

#include <map>
#include <string>
#include <vector>

#include "protocol/object.h"
#include "server/chance.h"

namespace skarnel::test {

// Spoils a server's messages. Besides odd values it uses those that a key has in other messages, which pass more
// checks.
class Mutator {
 public:
  using Json = protocol::Json;

  Mutator(server::Chance& chance, const std::vector<Json>& examples);

  // Never the message as it was.
  Json Spoilt(const Json& message);

 private:
  struct Place {
    Json* value;
    Json* parent;
    std::string key;
  };

  static void ListPlaces(Json& parent, const std::string& parentKey, std::vector<Place>& places);
  void SpoilWithin(Json& json);
  void Spoil(const Place& place);
  void SpoilOfItsKind(Json& value);
  void SpoilText(Json& value);
  void SpoilList(Json& list);
  template <class T>
  const T& AnyOf(const std::vector<T>& items) {
    return items.at(m_chance.Index(static_cast<int>(items.size())));
  }

  server::Chance& m_chance;
  std::map<std::string, std::vector<Json>> m_valuesByKey;
};

}  // namespace skarnel::test
