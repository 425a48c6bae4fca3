#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/shared_state.h"
#include "foundation/records/base_model.h"
#include "foundation/util/util_documents.h"

namespace skarnel {

// A named JSON document whose array under one root key is read as items of the kind U. T, the deriving class, has one
// shared instance, loaded on first use.
template <class T, class U>
class BaseConfig : public BaseModel {
 public:
  using DocumentLoader = std::function<JsonRef(const std::string&)>;

  virtual ~BaseConfig() = default;

  // A load that throws leaves the instance in place, without items.
  static T& Instance() {
    Instances& instances = Shared<Instances>();
    const std::scoped_lock guard(instances.padLock);
    if (instances.current == nullptr) {
      instances.current = instances.made.emplace_back(std::make_unique<T>()).get();
      static_cast<BaseConfig*>(instances.current)->Load();
    }
    return *instances.current;
  }

  // None when the document, or its array, is missing.
  virtual const std::optional<std::vector<U>>& Items() {
    const std::scoped_lock guard(Shared<Instances>().padLock);
    if (!m_items) LoadItems();
    return m_items;
  }

  virtual std::string ResourceName() const = 0;
  virtual std::optional<std::string> RootKey() const = 0;
  virtual DocumentLoader DeserializeFunc() const { return Util::DeSerializeJsonDocFromCacheOrResource; }
  virtual std::function<U(JsonRef)> ItemConverter() const = 0;
  virtual void Save() = 0;

  // Both also make the next Instance() a newly loaded one.
  virtual void Clear() {
    const std::scoped_lock guard(Shared<Instances>().padLock);
    UpdateDoc({});
    m_items.reset();
    Shared<Instances>().current = nullptr;
  }
  virtual void Refresh() {
    Clear();
    Load();
  }

  virtual void Add(Json item) {
    const JsonRef array = ItemArray();
    if (!array || !Items()) return;
    array.Append(std::move(item));
    m_items->push_back(ItemConverter()(array.Element(array->size() - 1)));
  }

  virtual void Remove(const U& item) {
    const JsonRef array = ItemArray();
    if (!array || !Items()) return;
    const auto held = std::ranges::find(*m_items, item);
    if (held == m_items->end()) return;
    // Elements that are not objects have no item, so the two positions can differ.
    for (std::size_t i = 0; i < array->size(); ++i) {
      if (array.Element(i) != item.GetRaw()) continue;
      array.Erase(i);
      break;
    }
    m_items->erase(held);
  }

 protected:
  virtual void PreLoad() {}
  virtual void PostLoad() {}

  virtual void Load() {
    PreLoad();
    UpdateDoc(DeserializeFunc()(ResourceName()));
    LoadItems();
    PostLoad();
  }

  virtual void LoadItems() {
    if (ItemArray()) m_items = GetModelListFromArray<U>(*RootKey(), ItemConverter());
  }

 private:
  struct Instances {
    // Guards the first load and the lazy items. Recursive, since a load may read the items.
    std::recursive_mutex padLock;
    T* current = nullptr;
    std::vector<std::unique_ptr<T>> made;  // A cleared instance stays usable for whoever holds it.
  };

  JsonRef ItemArray() const {
    const std::optional<std::string> key = RootKey();
    return key ? GetArray(*key) : JsonRef();
  }

  std::optional<std::vector<U>> m_items;
};

}  // namespace skarnel
