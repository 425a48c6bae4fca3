/*
 * Takes readings of the running game from its shared state: the faults it has recorded, the
 * objects below the world's root and the bytes on the heap.
 */
#include "robustness/health.h"

#include <fmt/format.h>
#include <malloc.h>

#include <algorithm>
#include <map>
#include <stdexcept>
#include <vector>

#include "engine/faults.h"
#include "engine/scene/world.h"
#include "engine/shared_state.h"

#ifdef __SANITIZE_ADDRESS__
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace skarnel::test {
namespace {

template <class Visit>
void ForEachBelow(const Object& parent, const Visit& visit) {
  // Visits depth first, each object before its children; the parent passed in is not visited
  // itself.
  for (std::size_t i = 0; i < parent.ChildCount(); ++i) {
    visit(parent.ChildAt(i));
    ForEachBelow(parent.ChildAt(i), visit);
  }
}

}  // namespace

void RequireNoFault() {
  if (Shared<Faults>().All().empty()) return;
  throw std::runtime_error("fault: " + Shared<Faults>().Take().front());
}

int CountObjects() {
  int count = 0;
  ForEachBelow(Shared<World>().Root(), [&](const Object&) { ++count; });
  return count;
}

std::string CommonestObjects() {
  std::map<std::string, int> counts;
  ForEachBelow(Shared<World>().Root(), [&](const Object& object) { ++counts[object.Name()]; });
  std::string text;
  // Each round takes the leader out of the map, so the next round finds the runner-up. Fewer than
  // five names simply end it early.
  for (int i = 0; i < 5 && !counts.empty(); ++i) {
    const auto most = std::ranges::max_element(counts, {}, [](const auto& entry) { return entry.second; });
    text += fmt::format(" {} x {}", most->second, most->first);
    counts.erase(most);
  }
  return text;
}

std::size_t HeapBytes() {
#ifdef __SANITIZE_ADDRESS__
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 heap = mallinfo2();
  // Large blocks are mapped on their own and missing from uordblks, so hblkhd is added.
  return heap.uordblks + heap.hblkhd;
#endif
}

}  // namespace skarnel::test
