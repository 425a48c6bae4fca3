/*
 * Gives typed access to a vector of std::any that somebody else owns: reads cast an element back
 * to T, writes wrap a T in an any. Nothing is copied up front, so a change made directly to the
 * vector shows here at once. Reading by index is strict about kinds, while searching passes over
 * elements that are empty or hold something else.
 */
#pragma once

#include <algorithm>
#include <any>
#include <cstddef>
#include <optional>
#include <span>
#include <stdexcept>
#include <vector>

#include "foundation/records/base_model.h"

namespace skarnel {

// A view that reads and writes a list of values of any kind as records of the kind T. The list must outlive it.
template <class T>
class BaseList {
 public:
  class Iterator {
   public:
    explicit Iterator(const BaseList& list) : m_list(list), m_count(list.Count()) {}
    std::optional<T> operator*() const { return m_list[m_index]; }
    Iterator& operator++() {
      // Only the count is compared: an insert or a removal is caught at the next step, while Set
      // keeps the count and so is allowed during a walk.
      if (m_list.Count() != m_count) throw std::logic_error("the list changed while it was walked");
      ++m_index;
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return m_index == m_count; }

   private:
    const BaseList& m_list;
    int m_count;
    int m_index = 0;
  };

  explicit BaseList(std::vector<std::any>& records) : m_records(records) {}

  int Count() const { return static_cast<int>(m_records.size()); }
  bool IsReadOnly() const { return false; }
  Iterator begin() const { return Iterator(*this); }
  std::default_sentinel_t end() const { return {}; }

  // None for an empty element; an element of another kind throws.
  std::optional<T> operator[](int index) const {
    // A negative index turns into a huge unsigned one, so at() rejects it too.
    const std::any& element = m_records.at(index);
    if (!element.has_value()) return std::nullopt;
    if (const T* record = std::any_cast<T>(&element)) return *record;
    throw RecordError("the element is of another kind");
  }
  void Set(int index, const T& item) { m_records.at(index) = item; }

  int IndexOf(const T& item) const {
    for (int i = 0; i < Count(); ++i) {
      const T* record = std::any_cast<T>(&m_records[i]);
      if (record != nullptr && *record == item) return i;
    }
    return -1;
  }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  void Add(const T& item) { m_records.emplace_back(item); }
  void Insert(int index, const T& item) { m_records.emplace(Position(index, Count()), item); }
  void RemoveAt(int index) { m_records.erase(Position(index, Count() - 1)); }
  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }
  void Clear() { m_records.clear(); }

  void CopyTo(std::span<std::optional<T>> array, int arrayIndex) const {
    if (arrayIndex < 0 || arrayIndex + m_records.size() > array.size())
      throw std::out_of_range("the array is too short");
    // With 3 records and arrayIndex 2 the array needs 5 slots. An element of another kind throws
    // midway, when the slots before it are already written.
    for (int i = 0; i < Count(); ++i) array[arrayIndex + i] = (*this)[i];
  }

 private:
  // The bound is inclusive. Insert passes Count(), so an item can go behind the last one; RemoveAt
  // passes Count() - 1, which is -1 for an empty list and refuses any index.
  auto Position(int index, int last) const {
    if (index < 0 || index > last) throw std::out_of_range("the index is outside the list");
    return m_records.begin() + index;
  }

  std::vector<std::any>& m_records;
};

}  // namespace skarnel
