/*
 * Writes constructor and method calls on the native layer down as text and answers them from a
 * table, so a test can compare whole calls as strings. An object made here holds just a bracketed
 * name and a reference to the bridge, and a call on it goes back to CallStatic with that name in
 * place of the class. Results and failures are looked up by the bare member name, so one entry
 * serves every class and object. Since objects refer back to the bridge, they must not be used
 * after it is gone.
 */
#pragma once

#include <fmt/format.h>

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

#include "platform/system/native_bridge.h"

namespace skarnel::test {

// A native layer that writes every call down, as in `some.Class.method(<currentActivity>, "text", 1, 2L)`.
// A member without an entry in `results` gives an object named after it, so chains of calls need no preparation.
// Install it with Provide<platform::NativeBridge, RecordingBridge>().
class RecordingBridge final : public platform::NativeBridge {
 public:
  using Value = platform::NativeValue;
  using Arguments = platform::NativeArguments;

  platform::NativeObject New(const std::string& className, const Arguments& arguments) override {
    calls.push_back("new " + className + Describe(arguments));
    return MakeObject(className);
  }
  Value CallStatic(const std::string& className, const std::string& method, const Arguments& arguments) override {
    // Written down before the lookup, so a call that throws because of `failing` still shows up in
    // `calls`.
    calls.push_back(className + "." + method + Describe(arguments));
    return ResultOf(method);
  }
  Value GetStatic(const std::string&, const std::string& field) override { return ResultOf(field); }

  platform::NativeObject MakeObject(const std::string& name) { return std::make_shared<Instance>(*this, name); }

  std::vector<std::string> calls;        // reading a field is not a call
  std::map<std::string, Value> results;  // by method or field name
  std::set<std::string> failing;         // methods and fields that throw

 private:
  struct Instance final : platform::NativeInstance {
    // An object that came from `currentActivity` is named `<currentActivity>`, so calling `finish`
    // on it without arguments is recorded as `<currentActivity>.finish()`.
    Instance(RecordingBridge& owner, const std::string& origin) : bridge(owner), name("<" + origin + ">") {}
    Value Call(const std::string& method, const Arguments& arguments) override {
      return bridge.CallStatic(name, method, arguments);
    }
    Value Get(const std::string& field) override { return bridge.ResultOf(field); }

    RecordingBridge& bridge;
    std::string name;
  };

  // Has an overload for each kind of value, for std::visit to choose from. Quotes and the L suffix
  // keep the text "1", the int 1 and the 64-bit 1L apart in the record.
  struct Printer {
    std::string operator()(std::monostate) const { return "null"; }
    std::string operator()(bool value) const { return fmt::to_string(value); }
    std::string operator()(std::int32_t value) const { return fmt::to_string(value); }
    std::string operator()(std::int64_t value) const { return fmt::format("{}L", value); }
    std::string operator()(const std::string& value) const { return '"' + value + '"'; }
    std::string operator()(const platform::NativeObject& value) const {
      // The cast is unchecked, so the objects passed as arguments must come from a
      // RecordingBridge.
      return value ? static_cast<const Instance&>(*value).name : "null";
    }
    template <class T>
    std::string operator()(const std::vector<T>& values) const {
      std::vector<std::string> texts;
      // Elements go through the overloads above, so the strings a and b give ["a", "b"] and an
      // empty vector gives [].
      for (const T& value : values) texts.push_back((*this)(value));
      return fmt::format("[{}]", fmt::join(texts, ", "));
    }
  };

  static std::string Describe(const Arguments& arguments) {
    std::vector<std::string> texts;
    for (const Value& argument : arguments) texts.push_back(std::visit(Printer{}, argument));
    return fmt::format("({})", fmt::join(texts, ", "));
  }

  Value ResultOf(const std::string& member) {
    // A member listed in `failing` throws even when `results` has an entry for it.
    if (failing.contains(member)) throw std::runtime_error(member + " failed");
    const auto result = results.find(member);
    return result != results.end() ? result->second : Value(MakeObject(member));
  }
};

}  // namespace skarnel::test
