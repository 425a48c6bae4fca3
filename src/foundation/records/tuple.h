/*
 * Holds two or three values and gives them a joined text and a combined hash. The triple inherits
 * from the pair and extends both results by its third member. Leaving out T3 makes it void, which
 * selects the pair.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <utility>

#include <fmt/format.h>

namespace skarnel {

// A pair or a triple that prints as "a|b" or "a|b|c".
template <class T1, class T2, class T3 = void>
class Tuple;

template <class T1, class T2>
class Tuple<T1, T2, void> {
 public:
  static constexpr char SEPARATOR = '|';

  Tuple(T1 f, T2 s) : m_first(std::move(f)), m_second(std::move(s)) {}
  static Tuple Create(T1 first, T2 second) { return Tuple(std::move(first), std::move(second)); }

  const T1& First() const { return m_first; }
  void SetFirst(T1 value) { m_first = std::move(value); }
  const T2& Second() const { return m_second; }
  void SetSecond(T2 value) { m_second = std::move(value); }

  std::string ToString() const { return TextOf(m_first) + SEPARATOR + TextOf(m_second); }
  // XOR ignores the order, so the pairs (1, 2) and (2, 1) share a hash; compare the members to
  // tell them apart.
  std::size_t GetHashCode() const { return std::hash<T1>()(m_first) ^ std::hash<T2>()(m_second); }

 protected:
  template <class T>
  static std::string TextOf(const T& member) {
    return fmt::format("{}", member);
  }
  template <class T>
  static std::string TextOf(const std::optional<T>& member) {
    // An empty member prints as nothing but keeps its separator: 1, none and 3 give "1||3".
    return member ? TextOf(*member) : "";
  }

 private:
  T1 m_first;
  T2 m_second;
};

template <class T1, class T2, class T3>
class Tuple : public Tuple<T1, T2> {
  using Pair = Tuple<T1, T2>;

 public:
  Tuple(T1 f, T2 s, T3 t) : Pair(std::move(f), std::move(s)), m_third(std::move(t)) {}
  static Tuple Creat(T1 one, T2 two, T3 three) { return Tuple(std::move(one), std::move(two), std::move(three)); }

  const T3& Third() const { return m_third; }
  void SetThird(T3 value) { m_third = std::move(value); }

  // This hides the pair's method and does not override it. Called through a reference to the pair
  // type, ToString prints only the first two members.
  std::string ToString() const { return Pair::ToString() + Pair::SEPARATOR + Pair::TextOf(m_third); }
  std::size_t GetHashCode() const { return Pair::GetHashCode() ^ std::hash<T3>()(m_third); }

 private:
  T3 m_third;
};

}  // namespace skarnel
