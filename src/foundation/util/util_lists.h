/*
 * Searches, filters, projections, orderings and text conversions over containers, each finished
 * before it returns, so no result is a lazy view of its source. Predicates and selectors are
 * called through std::invoke or the ranges algorithms, which lets a pointer to a member stand in
 * for a lambda. Equality with == decides in Contains and UniqueList, while the orderings need only
 * <.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <ranges>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <fmt/format.h>

// Eager helpers over lists. Those that give a list give a new one.
namespace skarnel::Util {

template <class List, class Predicate>
bool All(const List& list, Predicate predicate) {
  return std::ranges::all_of(list, predicate);
}

template <class List, class Predicate>
bool Any(const List& items, Predicate comparator) {
  return std::ranges::any_of(items, comparator);
}

template <class List, class T>
bool Contains(const List& list, const T& value) {
  // For a map the elements are whole pairs, so this compares pairs and not keys.
  return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

template <class List, class Predicate>
int Count(const List& list, Predicate comparator) {
  return static_cast<int>(std::ranges::count_if(list, comparator));
}

// -1 when no element fits.
template <class T, class Predicate>
int IndexOf(const std::vector<T>& items, Predicate predicate) {
  const auto found = std::ranges::find_if(items, predicate);
  return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

// T needs a default constructor, and a found element that equals T() looks the same as no match:
// seeking 0 in {3, 0} and in {3} both give 0.
template <class T, class Predicate>
T FirstOrDefault(const std::vector<T>& list, Predicate comparator) {
  const auto found = std::ranges::find_if(list, comparator);
  return found == list.end() ? T() : *found;
}

template <class T, class Predicate>
std::vector<T> FilterList(std::vector<T> list, Predicate comparator) {
  // The list is the function's own copy, so the caller's stays whole. The predicate says what to
  // keep but erase_if wants what to drop, hence the negation.
  std::erase_if(list, std::not_fn(comparator));
  return list;
}

template <class T, class Selector>
auto Select(const std::vector<T>& list, Selector selector) {
  // Dropping const and references makes a selector that returns a const reference yield a vector
  // of copies.
  std::vector<std::remove_cvref_t<std::invoke_result_t<Selector, const T&>>> results;
  std::ranges::transform(list, std::back_inserter(results), selector);
  return results;
}

template <class T, class Selector>
auto SelectMany(const std::vector<T>& source, Selector selector) {
  std::vector<std::ranges::range_value_t<std::invoke_result_t<Selector, const T&>>> results;
  for (const T& element : source) std::ranges::copy(std::invoke(selector, element), std::back_inserter(results));
  return results;
}

template <class T>
std::vector<T> UniqueList(const std::vector<T>& list) {
  std::vector<T> unique;
  for (const T& element : list) {
    // Needs neither hashing nor an order, at quadratic cost; first appearances keep their places,
    // so {2, 1, 2} gives {2, 1}.
    if (!Contains(unique, element)) unique.push_back(element);
  }
  return unique;
}

template <class List, class Action>
void ForEach(List&& list, Action action) {
  std::ranges::for_each(list, action);
}

// The type_identity keeps newItem out of deduction, so a string literal can be added to a vector
// of strings.
template <class T>
void AddElementToArray(std::vector<T>& array, std::type_identity_t<T> newItem) {
  array.push_back(std::move(newItem));
}

// Comparisons answer -1, 0 or 1, as BaseCollectionSorted takes them.
template <class Selector>
auto GetComparisonAscending(Selector fieldSelector) {
  return [fieldSelector](const auto& a, const auto& b) {
    const auto& first = std::invoke(fieldSelector, a);
    const auto& second = std::invoke(fieldSelector, b);
    // Keys 3 and 5 give 0 - 1 = -1, and equal keys give 0 - 0 = 0.
    return static_cast<int>(second < first) - static_cast<int>(first < second);
  };
}

template <class Selector>
auto GetComparisonDescending(Selector fieldSelector) {
  return [ascending = GetComparisonAscending(fieldSelector)](const auto& a, const auto& b) { return ascending(b, a); };
}

// Of equal greatest keys the first wins.
template <class T, class Selector, class Less = std::less<>>
T MaxBy(const std::vector<T>& source, Selector selector, Less comparer = {}) {
  // For an empty list max_element returns the end, which must not be dereferenced.
  if (source.empty()) throw std::invalid_argument("Sequence contains no elements");
  return *std::ranges::max_element(source, comparer, selector);
}

// Of entries whose keys print alike the first wins.
template <class Map>
auto ConvertToGenericDictionary(const Map& obj) {
  std::map<std::string, typename std::ranges::range_value_t<Map>::second_type> converted;
  // emplace leaves an existing key as it is. The result is ordered by text, so key 10 comes before
  // key 9.
  for (const auto& [key, value] : obj) converted.emplace(fmt::format("{}", key), value);
  return converted;
}

// "key:value,key:value".
template <class Map>
std::string ConvertToString(const Map& d) {
  std::string text;
  for (const auto& [key, value] : d) text += fmt::format("{}:{},", key, value);
  // Cuts the comma after the last entry. For an empty map the search gives npos, and npos + 1
  // wraps to 0, so the text stays empty.
  text.erase(text.find_last_not_of(',') + 1);
  return text;
}

}  // namespace skarnel::Util
