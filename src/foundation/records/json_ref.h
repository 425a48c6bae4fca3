#pragma once

#include <cstddef>
#include <memory>
#include <string>

#include "foundation/records/json.h"

namespace skarnel {

// A shared reference to a JSON value or to a part of one; it may refer to nothing. A change made through any reference
// shows in the whole document. Unlike a pointer it stays good when the document grows, and a part that is replaced or
// erased lives on for those who still refer to it.
class JsonRef {
 public:
  JsonRef() = default;
  // A new document; null refers to nothing.
  JsonRef(Json value);

  explicit operator bool() const { return m_node != nullptr; }
  // Null when this refers to nothing.
  const Json& operator*() const;
  const Json* operator->() const { return &**this; }
  // Identity, not equal content.
  friend bool operator==(const JsonRef& a, const JsonRef& b) { return a.m_node == b.m_node; }

  // Nothing when there is no such part, or it is null.
  JsonRef Member(const std::string& key) const;
  JsonRef Element(std::size_t index) const;

  // These throw when this refers to nothing or to the wrong kind of value.
  void Set(const std::string& key, Json value) const;
  void Append(Json value) const;
  void Erase(std::size_t index) const;

 private:
  struct Node;
  Node& Require() const;

  std::shared_ptr<Node> m_node;
};

}  // namespace skarnel
