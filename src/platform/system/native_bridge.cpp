/*
 * Reads the running activity from the player class and unpacks the values that native calls give
 * back.
 */
#include "platform/system/native_bridge.h"

#include <stdexcept>

namespace skarnel::platform {

NativeObject NativeBridge::CurrentActivity() {
  const NativeValue activity = GetStatic(kPlayerClass, "currentActivity");
  return IsNull(activity) ? nullptr : AsObject(activity);
}

// Null has two forms, the empty alternative and a NativeObject without an instance. A false, a 0
// or an empty text is not null.
bool IsNull(const NativeValue& value) {
  const auto* object = std::get_if<NativeObject>(&value);
  return object != nullptr ? *object == nullptr : std::holds_alternative<std::monostate>(value);
}

NativeObject AsObject(const NativeValue& value) {
  const auto* object = std::get_if<NativeObject>(&value);
  if (object == nullptr || *object == nullptr) throw std::runtime_error("the native layer gave no object");
  return *object;
}

}  // namespace skarnel::platform
