#pragma once

#include <functional>
#include <utility>
#include <vector>

namespace skarnel::cards {

// The rules' only source of chance: a uniform draw from 0 up to, but not including, `count`.
using RandomIndex = std::function<int(int count)>;

template <typename T>
std::vector<T> Shuffled(std::vector<T> items, const RandomIndex& random) {
  for (int left = static_cast<int>(items.size()); left > 1; --left) std::swap(items[left - 1], items[random(left)]);
  return items;
}

}  // namespace skarnel::cards
