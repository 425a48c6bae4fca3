#pragma once

#include <utility>

#include "engine/scene/component.h"

namespace skarnel {

struct ComponentExtensions {
  // The same callback, except that it does nothing once the component has been destroyed.
  template <class Callback>
  static auto VerifyCallback(Ref<Component> obj, Callback callback) {
    return [obj, callback = std::move(callback)](auto&&... arguments) {
      if (obj) callback(std::forward<decltype(arguments)>(arguments)...);
    };
  }
};

}  // namespace skarnel
