/*
 * Makes a broken copy of a JSON message by changing values at random places in it. The constructor
 * first gathers, key by key, the values found in example messages. Spoilt then picks the part to
 * damage, SpoilWithin lists its places and Spoil drops, replaces or alters one of them. Text that
 * itself holds JSON is parsed and sent through the same steps again. A Place points into the tree
 * it was listed from, so a list of places serves for one change only.
 */
#include "robustness/mutator.h"

#include <algorithm>

namespace skarnel::test {
namespace {

using protocol::Json;

constexpr std::size_t kMostValuesPerKey = 60;

const std::vector<Json> kOddValues = Json::parse(
    R"([null, null, true, false, 0, -1, 1.5, 1e300, 4294967296, 18446744073709551615, "", "7", [], [null], [[1]], {}])");
const std::vector<Json> kOddNumbers = Json::parse(
    "[0, -1, -2, 1, 2, 3, 4, 5, 6, 9, 13, 17, 100, 999, 1000000, -1000000, 999999999, 2147483646,"
    " 2147483647, -2147483647, -2147483648]");
const std::vector<std::string> kOddTexts = {"",
                                            " ",
                                            "false",
                                            "[]",
                                            "{}",
                                            "null",
                                            "[[[[[[[[",
                                            "{0} {} %s %n",
                                            "../../x",
                                            "a\nb\r\n\t",
                                            std::string(1, '\0'),
                                            "-1",
                                            "1e99",
                                            "नमस्ते",
                                            "🃏👩‍👩‍👧",
                                            std::string(200, '\n'),
                                            std::string(3000, 'W')};

}  // namespace

Mutator::Mutator(server::Chance& chance, const std::vector<Json>& examples) : m_chance(chance) {
  // A copy, because ListPlaces needs a tree it may hand out writable pointers into.
  for (Json example : examples) {
    std::vector<Place> places;
    ListPlaces(example, "", places);
    for (const Place& place : places) {
      std::vector<Json>& values = m_valuesByKey[place.key];
      if (values.size() < kMostValuesPerKey && std::ranges::count(values, *place.value) == 0) {
        values.push_back(*place.value);
      }
    }
  }
}

// The items of a list all go by one key.
void Mutator::ListPlaces(Json& parent, const std::string& parentKey, std::vector<Place>& places) {
  if (!parent.is_structured()) return;
  for (auto child = parent.begin(); child != parent.end(); ++child) {
    // In {"players": [{"uid": 3}]} the list goes by "players", its item by "players[]" and the
    // number by "uid", whatever its depth.
    const std::string key = parent.is_object() ? child.key() : parentKey + "[]";
    places.push_back({&*child, &parent, key});
    ListPlaces(*child, key, places);
  }
}

Json Mutator::Spoilt(const Json& message) {
  Json spoilt = message;
  // A change may put back the value that was there, so this repeats until the message differs, and
  // one time in three goes on after that. The search for params is made afresh each time, as the
  // last change may have removed it.
  do {
    const auto params = spoilt.find("params");
    SpoilWithin(params != spoilt.end() && !m_chance.OneIn(30) ? *params : spoilt);
  } while (m_chance.OneIn(3) || spoilt == message);
  return spoilt;
}

void Mutator::SpoilWithin(Json& json) {
  std::vector<Place> places;
  ListPlaces(json, "", places);
  // Or the many values of a table's players would crowd out the few that say what happened.
  if (m_chance.OneIn(3)) std::erase_if(places, [&](const Place& place) { return place.parent != &json; });
  // Only a plain value or an empty list or object gets here: the filter above keeps the direct
  // children, so it cannot empty a list that had places.
  if (places.empty()) {
    json = {{"action", AnyOf(kOddNumbers)}};
  } else {
    Spoil(AnyOf(places));
  }
}

void Mutator::Spoil(const Place& place) {
  // In an object, one time in ten the key goes, one in ten it gets an odd value, three in ten a
  // value known for the key, and otherwise one of its own kind. An item of a list has no key to
  // erase, so 0 gives it an odd value too.
  const int kind = m_chance.Index(10);
  const auto known = m_valuesByKey.find(place.key);
  if (kind == 0 && place.parent->is_object()) {
    place.parent->erase(place.key);
  } else if (kind <= 1) {
    *place.value = AnyOf(kOddValues);
  } else if (kind <= 4 && known != m_valuesByKey.end()) {
    *place.value = AnyOf(known->second);
  } else {
    SpoilOfItsKind(*place.value);
  }
}

void Mutator::SpoilOfItsKind(Json& value) {
  if (value.is_boolean()) {
    value = !value.get<bool>();
  } else if (value.is_number()) {
    value = AnyOf(kOddNumbers);
  } else if (value.is_string()) {
    SpoilText(value);
  } else if (value.is_array() && !value.empty()) {
    SpoilList(value);
  } else {
    value = AnyOf(kOddValues);
  }
}

void Mutator::SpoilText(Json& value) {
  std::string text = value.get<std::string>();
  // Parsing without exceptions yields a discarded value for ordinary text, which is not
  // structured. Nor is a lone number such as "7", so both are treated as plain text.
  if (Json inner = Json::parse(text, nullptr, false); inner.is_structured() && !m_chance.OneIn(5)) {
    inner.is_array() && m_chance.OneIn(3) ? SpoilOfItsKind(inner) : SpoilWithin(inner);
    // A cut below may split a UTF-8 character, and a strict dump would throw on the broken bytes.
    value = inner.dump(-1, ' ', false, Json::error_handler_t::replace);
  } else if (!text.empty() && m_chance.OneIn(4)) {
    value = text.substr(0, m_chance.Index(static_cast<int>(text.size())));
  } else {
    value = AnyOf(kOddTexts);
  }
}

void Mutator::SpoilList(Json& list) {
  const int size = static_cast<int>(list.size());
  const int at = m_chance.Index(size);
  // With [a, b, c] and at = 1 the results are [a, c], [a], a swap of b with a random item, or b
  // added once or 30 times at the end. A swap with itself changes nothing, which Spoilt's loop
  // makes up for.
  switch (m_chance.Index(4)) {
    case 0: list.erase(at); break;
    case 1: list.erase(list.begin() + at, list.end()); break;
    case 2: std::swap(list[at], list[m_chance.Index(size)]); break;
    default: list.insert(list.end(), m_chance.OneIn(6) ? 30 : 1, Json(list[at]));
  }
}

}  // namespace skarnel::test
