#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace skarnel::platform {

class NativeInstance;

// An object of the phone's native layer. It is released with its last reference.
using NativeObject = std::shared_ptr<NativeInstance>;

// An argument or a result. The first alternative is the native null, and the result of a call that gives nothing.
using NativeValue = std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::string, NativeObject,
                                 std::vector<std::string>, std::vector<NativeObject>>;
using NativeArguments = std::vector<NativeValue>;

class NativeInstance {
 public:
  virtual ~NativeInstance() = default;

  virtual NativeValue Call(const std::string& method, const NativeArguments& arguments = {}) = 0;
  virtual NativeValue Get(const std::string& field) = 0;
};

// Named calls into the phone's native layer; one that fails throws a std::exception.
// A desktop has none: FindShared<NativeBridge>() is null there, which is how callers tell that they are not on Android.
class NativeBridge {
 public:
  // The class whose static field "currentActivity" holds the running activity.
  static constexpr const char* kPlayerClass = "com.zarvolabs.skarnel.Player";

  virtual ~NativeBridge() = default;

  virtual NativeObject New(const std::string& className, const NativeArguments& arguments = {}) = 0;
  virtual NativeValue CallStatic(const std::string& className, const std::string& method,
                                 const NativeArguments& arguments = {}) = 0;
  virtual NativeValue GetStatic(const std::string& className, const std::string& field) = 0;

  // Null when no activity is running.
  NativeObject CurrentActivity();
};

bool IsNull(const NativeValue& value);

// The object that a value holds. Throws std::runtime_error when it holds none, so that calls can be chained.
NativeObject AsObject(const NativeValue& value);

}  // namespace skarnel::platform
