/*
 * Loads JSON documents from text, bundled resources or files, and writes them to files. An empty
 * JsonRef means that there is no document. Files can pass through a transform, which decodes after
 * reading and encodes before writing. The cached variant looks in the persistent data folder first
 * and turns to the bundled resource if that yields nothing.
 */
#include "foundation/util/util_documents.h"

#include <system_error>
#include <utility>

#include <spdlog/spdlog.h>

#include "engine/assets.h"
#include "engine/shared_state.h"
#include "foundation/records/base_model.h"
#include "foundation/storage/path_holder.h"
#include "platform/system/files.h"

namespace skarnel::Util {
namespace {

JsonRef AsDocument(Json value) {
  // Arrays, numbers and strings are valid JSON but are refused here; a null is let through.
  if (!value.is_object() && !value.is_null()) throw RecordError("the document is not a JSON object");
  return JsonRef(std::move(value));
}

}  // namespace

// Malformed text makes parse throw, so callers must expect an exception.
JsonRef DeSerializeJSON(const std::string& text) { return AsDocument(Json::parse(text)); }

std::optional<std::string> ReadTextFromResource(const std::string& resourceName) {
  // The order sets the priority: a .json file hides .xml and .txt files of the same name.
  for (const char* extension : {".json", ".xml", ".txt"}) {
    if (auto text = Shared<Assets>().Read("documents/" + resourceName + extension)) return text;
  }
  return std::nullopt;
}

JsonRef DeSerializeJsonDocFromResource(const std::string& resourceName) {
  // The false turns parse exceptions off. A missing resource becomes an empty text, which parses
  // as discarded just like malformed text, so both give an empty JsonRef.
  Json value = Json::parse(ReadTextFromResource(resourceName).value_or(""), nullptr, false);
  return value.is_discarded() ? JsonRef() : AsDocument(std::move(value));
}

JsonRef DeSerializeJsonDocFromFile(const std::filesystem::path& filePath, const TextTransform& decodeMethod) {
  // A file that cannot be read is treated as an empty one, and the decoder is not called for
  // either.
  std::string text = platform::ReadFile(filePath).value_or("");
  if (decodeMethod && !text.empty()) text = decodeMethod(text);
  return text.empty() ? JsonRef() : DeSerializeJSON(text);
}

JsonRef DeSerializeJsonDocFromCacheOrResource(const std::string& resourceName) {
  const JsonRef cached = DeSerializeJsonDocFromFile(PathHolder::PersistentDataPath() / resourceName, nullptr);
  return cached ? cached : DeSerializeJsonDocFromResource(resourceName);
}

bool SerializeJsonDocToFile(const std::filesystem::path& filePath, const JsonRef& jsonDoc,
                            const TextTransform& encodeMethod) {
  if (!jsonDoc) return false;
  std::string text = ToJsonText(*jsonDoc);
  if (encodeMethod) text = encodeMethod(text);
  // An encoder that returns nothing counts as a failure, so the existing file is not replaced by
  // an empty one.
  if (text.empty()) return false;
  try {
    platform::ReplaceFile(filePath, text);
    return true;
  } catch (const std::system_error& error) {
    spdlog::error("[Util] The document was not written: {}", error.what());
    return false;
  }
}

JsonRef NickNamesJson() { return DeSerializeJsonDocFromResource("NickNames"); }

std::filesystem::path FileUpdateLocation() { return PathHolder::PersistentDataPath() / "njfu"; }

}  // namespace skarnel::Util
