/*
 * Keeps the table of slots behind every handle. An entity takes a slot when it is made, and Find
 * gives it back only while slot and generation both match. Retire raises the generation: a handle
 * to slot 5, generation 1, stays stale when the next entity gets slot 5, generation 2.
 */
#include "engine/scene/ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace skarnel {
namespace {

struct Slot {
  Entity* entity = nullptr;
  std::uint32_t generation = 1;
};

// Like the allocator, the slots belong to the process: a handle stays safe to test after its application is gone.
std::vector<Slot> g_slots;
std::vector<std::uint32_t> g_freeSlots;

}  // namespace

Entity::Entity() {
  if (g_freeSlots.empty()) {
    g_freeSlots.push_back(static_cast<std::uint32_t>(g_slots.size()));
    g_slots.emplace_back();
  }
  const std::uint32_t slot = g_freeSlots.back();
  g_freeSlots.pop_back();
  g_slots[slot].entity = this;
  m_id = {slot, g_slots[slot].generation};
}

Entity::~Entity() { Retire(); }

void Entity::Retire() {
  // The destructor calls this again after an early Retire. By then the slot may belong to a newer
  // entity, so it must not be freed twice.
  if (Find(m_id) == nullptr) return;
  g_slots[m_id.slot] = {nullptr, m_id.generation + 1};
  g_freeSlots.push_back(m_id.slot);
}

Entity* Entity::Find(Id id) {
  if (id.slot >= g_slots.size()) return nullptr;
  const Slot& slot = g_slots[id.slot];
  return slot.generation == id.generation ? slot.entity : nullptr;
}

void Entity::ThrowStale(const std::type_info& type) {
  // The demangled name is allocated with malloc, hence the free; on failure it is null and the raw
  // name is used.
  const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                         &std::free);
  throw std::logic_error(std::string("use of an empty or stale handle to ") + (name ? name.get() : type.name()));
}

}  // namespace skarnel
