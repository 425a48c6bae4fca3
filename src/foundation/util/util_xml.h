#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "foundation/records/json.h"
#include "foundation/storage/path_holder.h"
#include "foundation/util/util_documents.h"
#include "platform/system/files.h"

// XML for any type that converts to and from Json and names its root element in a constant kXmlName.
namespace skarnel::Util {

std::string ToXml(const std::string& rootName, const Json& value);
// Throws for text that is not XML, or whose root has another name.
Json FromXml(const std::string& rootName, const std::string& text);

template <class T>
void SerializeToXML(const T& obj, const std::filesystem::path& filePath) {
  platform::ReplaceFile(filePath, ToXml(T::kXmlName, Json(obj)));
}

template <class T>
std::optional<T> DeSerializeXmlText(const std::optional<std::string>& text) {
  if (!text) return std::nullopt;
  return FromXml(T::kXmlName, *text).template get<T>();
}

template <class T>
std::optional<T> DeSerializeFromFile(const std::filesystem::path& filePath) {
  return DeSerializeXmlText<T>(platform::ReadFile(filePath));
}

template <class T>
std::optional<T> DeSerializeFromResource(const std::string& resourceName) {
  return DeSerializeXmlText<T>(ReadTextFromResource(resourceName));
}

// A file of that name in the persistent data folder replaces the resource.
template <class T>
std::optional<T> DeSerializeGameResourceObject(const std::string& resourceName) {
  std::optional<T> cached = DeSerializeFromFile<T>(PathHolder::PersistentDataPath() / resourceName);
  return cached ? cached : DeSerializeFromResource<T>(resourceName);
}

}  // namespace skarnel::Util
