/*
 * Keeps a tree of nodes beside the JSON, so that references survive changes to it. A node stores
 * the key or index of its part rather than an address, since an ordered_json object holds its
 * members in a vector and moves them as it grows. A child owns its parent, and the parent has only
 * plain pointers back, so a reference to a part keeps the document alive without a cycle. Set and
 * Erase first release the node at the affected place and then change the value.
 */
#include "foundation/records/json_ref.h"

#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

namespace skarnel {

// A root owns its value; any other node finds its value through its parent on each use.
struct JsonRef::Node : std::enable_shared_from_this<Node> {
  using Place = std::variant<std::size_t, std::string>;

  // The parent is still held at this point, so its list can be reached; without this step it would
  // keep a dangling pointer.
  ~Node() {
    if (parent) std::erase(parent->children, this);
  }

  Json& Value() {
    if (!parent) return owned;
    return std::visit([this](const auto& at) -> Json& { return parent->Value().at(at); }, place);
  }

  Node* FindChild(const Place& at) const {
    for (Node* child : children) {
      if (child->place == at) return child;
    }
    return nullptr;
  }

  std::shared_ptr<Node> Child(Place at) {
    // Handing out the known node is what makes two references to the same part compare equal.
    if (Node* known = FindChild(at)) return known->shared_from_this();
    auto child = std::make_shared<Node>();
    child->parent = shared_from_this();
    child->place = std::move(at);
    children.push_back(child.get());
    return child;
  }

  // Hands the value at that place, which is about to go, to the node that refers to it.
  void Release(const Place& at) {
    Node* child = FindChild(at);
    if (child == nullptr) return;
    // The value must be moved out before the parent is reset, since Value() finds it through the
    // parent. Afterwards the node is a root of its own, and the nodes below it follow because they
    // look it up as their parent.
    child->owned = std::move(child->Value());
    std::erase(children, child);
    child->parent.reset();
  }

  Json owned;
  std::shared_ptr<Node> parent;
  Place place;
  std::vector<Node*> children;
};

JsonRef::JsonRef(Json value) {
  if (value.is_null()) return;
  m_node = std::make_shared<Node>();
  m_node->owned = std::move(value);
}

const Json& JsonRef::operator*() const {
  static const Json kNull;
  return m_node ? m_node->Value() : kNull;
}

JsonRef JsonRef::Member(const std::string& key) const {
  const Json& value = **this;
  JsonRef member;
  if (value.contains(key) && !value.at(key).is_null()) member.m_node = m_node->Child(key);
  return member;
}

JsonRef JsonRef::Element(std::size_t index) const {
  const Json& value = **this;
  JsonRef element;
  if (value.is_array() && index < value.size() && !value[index].is_null()) element.m_node = m_node->Child(index);
  return element;
}

void JsonRef::Set(const std::string& key, Json value) const {
  Node& node = Require();
  node.Release(key);
  node.Value()[key] = std::move(value);
}

void JsonRef::Append(Json value) const { Require().Value().push_back(std::move(value)); }

void JsonRef::Erase(std::size_t index) const {
  Node& node = Require();
  node.Release(index);
  node.Value().erase(index);
  for (Node* child : node.children) {
    auto& position = std::get<std::size_t>(child->place);
    // After Erase(2), a reference to element 5 must look at position 4 to find the same value.
    if (position > index) --position;
  }
}

JsonRef::Node& JsonRef::Require() const {
  if (!m_node) throw std::logic_error("there is no JSON value to change");
  return *m_node;
}

}  // namespace skarnel
