#pragma once

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "foundation/records/base_model.h"

namespace skarnel {

// The records made from the objects of a JSON array, in its order.
template <class T>
class BaseCollection {
 public:
  using ItemFactory = std::function<T(JsonRef)>;

  // Holds on to the items that it began with, so adding or removing during a walk does not disturb it.
  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    Iterator() = default;
    explicit Iterator(std::shared_ptr<const std::vector<T>> items) : m_items(std::move(items)) {}
    const T& operator*() const { return (*m_items)[m_index]; }
    Iterator& operator++() {
      ++m_index;
      return *this;
    }
    void operator++(int) { ++m_index; }
    bool operator==(std::default_sentinel_t) const { return m_index == m_items->size(); }

   private:
    std::shared_ptr<const std::vector<T>> m_items;
    std::size_t m_index = 0;
  };

  explicit BaseCollection(JsonRef itemArray = {}, ItemFactory constructor = MakeRecord<T>)
      : m_itemCtor(std::move(constructor)) {
    UpdateRaw(std::move(itemArray));
  }

  // Without an array the items stay as they were.
  void UpdateRaw(JsonRef itemArray) {
    m_collection = std::move(itemArray);
    if (!m_collection) return;
    std::vector<T> items;
    for (std::size_t i = 0; i < m_collection->size(); ++i) {
      const JsonRef element = m_collection.Element(i);
      if (element && !element->is_object()) throw RecordError(fmt::format("element {} is not an object", i));
      items.push_back(m_itemCtor(element));
    }
    Replace(std::move(items));
  }

  const JsonRef& GetRaw() const { return m_collection; }
  int Count() const { return static_cast<int>(m_items->size()); }
  T operator[](int index) const { return m_items->at(index); }
  Iterator begin() const { return Iterator(m_items); }
  std::default_sentinel_t end() const { return {}; }

  // Adding or removing a record leaves the raw array alone; adding a document extends it.
  void Add(T item) {
    std::vector<T> items = *m_items;
    items.push_back(std::move(item));
    Replace(std::move(items));
  }
  void Add(Json item) {
    m_collection.Append(std::move(item));
    Add(m_itemCtor(m_collection.Element(m_collection->size() - 1)));
  }
  void Remove(const T& item) {
    std::vector<T> items = *m_items;
    const auto held = std::ranges::find(items, item);
    if (held == items.end()) return;
    items.erase(held);
    Replace(std::move(items));
  }

  std::string ToString() const {
    std::vector<std::string> texts;
    for (const T& item : *m_items) texts.push_back(item.ToString());
    if (texts.empty()) texts.push_back("<empty>");
    return fmt::format("[Collection Count:{0}\n{1}]", Count(), fmt::join(texts, "\n\t"));
  }

 protected:
  const std::vector<T>& Items() const { return *m_items; }
  void Replace(std::vector<T> items) { m_items = std::make_shared<const std::vector<T>>(std::move(items)); }

 private:
  JsonRef m_collection;
  ItemFactory m_itemCtor;
  std::shared_ptr<const std::vector<T>> m_items = std::make_shared<const std::vector<T>>();
};

// Sorted when it is built and on request, but not by Add or Remove.
template <class T>
class BaseCollectionSorted : public BaseCollection<T> {
 public:
  // Negative when the first comes before the second.
  using Comparison = std::function<int(const T&, const T&)>;

  BaseCollectionSorted(JsonRef itemArray, typename BaseCollection<T>::ItemFactory constructor, Comparison sortFunction)
      : BaseCollection<T>(std::move(itemArray), std::move(constructor)), m_sortFunction(std::move(sortFunction)) {
    Sort();
  }

  void Sort() {
    if (!m_sortFunction) return;
    std::vector<T> items = this->Items();
    std::ranges::stable_sort(items, [this](const T& a, const T& b) { return m_sortFunction(a, b) < 0; });
    this->Replace(std::move(items));
  }

 private:
  Comparison m_sortFunction;
};

}  // namespace skarnel
