#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "foundation/records/json_ref.h"
#include "foundation/util/util.h"

// JSON documents. A document is an object: any other JSON value but null is an error. A resource is a file below
// "documents" in the asset folder, named without its extension.
namespace skarnel::Util {

using TextTransform = std::function<std::string(const std::string&)>;
inline constexpr auto JSON_ENCODER_DECODER = ROT47Str;

// Throws for text that is not JSON.
JsonRef DeSerializeJSON(const std::string& text);

std::optional<std::string> ReadTextFromResource(const std::string& resourceName);
// Nothing for a resource that is missing or not JSON.
JsonRef DeSerializeJsonDocFromResource(const std::string& resourceName);
// Nothing for a missing or empty file; throws for one that is not JSON.
JsonRef DeSerializeJsonDocFromFile(const std::filesystem::path& filePath,
                                   const TextTransform& decodeMethod = JSON_ENCODER_DECODER);
// A file of that name in the persistent data folder replaces the resource.
JsonRef DeSerializeJsonDocFromCacheOrResource(const std::string& resourceName);

// Whether the file was written.
bool SerializeJsonDocToFile(const std::filesystem::path& filePath, const JsonRef& jsonDoc,
                            const TextTransform& encodeMethod = JSON_ENCODER_DECODER);

// Its array "Names" holds the stems of proposed nicknames.
JsonRef NickNamesJson();

std::filesystem::path FileUpdateLocation();

inline bool IsNumber(const Json& obj) { return obj.is_number(); }

}  // namespace skarnel::Util
