/*
 * Carries Json values through XML and back. Write marks each element with its Json type and nests
 * parts as "value" elements, and Read uses that mark to rebuild the value. The two share this
 * layout and must change together.
 */
#include "foundation/util/util_xml.h"

#include <sstream>
#include <string_view>

#include <fmt/format.h>
#include <pugixml.hpp>

#include "foundation/records/base_model.h"

namespace skarnel::Util {
namespace {

void Write(pugi::xml_node element, const Json& value) {
  element.append_attribute("type") = value.type_name();
  if (!value.is_structured()) {
    // Strings go in bare and other scalars as JSON text; the type attribute keeps the string 12
    // apart from the number 12.
    element.text() = (value.is_string() ? value.get<std::string>() : value.dump()).c_str();
    return;
  }
  for (const auto& [key, part] : value.items()) {
    pugi::xml_node child = element.append_child("value");
    // items() also gives keys for an array, but these are just positions, which the order of the
    // elements already holds.
    if (value.is_object()) child.append_attribute("name") = key.c_str();
    Write(child, part);
  }
}

Json Read(pugi::xml_node element) {
  const std::string_view type = element.attribute("type").value();
  if (type == "object") {
    Json object = Json::object();
    // If a name occurs twice, the later element wins.
    for (pugi::xml_node child : element.children("value")) object[child.attribute("name").value()] = Read(child);
    return object;
  }
  if (type == "array") {
    Json array = Json::array();
    for (pugi::xml_node child : element.children("value")) array.push_back(Read(child));
    return array;
  }
  // Without a type attribute the text is parsed as JSON, so an empty element then throws.
  return type == "string" ? Json(element.child_value()) : Json::parse(element.child_value());
}

}  // namespace

std::string ToXml(const std::string& rootName, const Json& value) {
  pugi::xml_document document;
  Write(document.append_child(rootName.c_str()), value);
  std::ostringstream text;
  document.save(text, "  ");
  return text.str();
}

Json FromXml(const std::string& rootName, const std::string& text) {
  pugi::xml_document document;
  // The extra flag keeps white space that is an element's only content, so a string of one blank
  // survives, while indentation between elements is still dropped.
  const auto parsed =
      document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_ws_pcdata_single);
  if (!parsed) throw RecordError(fmt::format("the text is not XML: {}", parsed.description()));
  const pugi::xml_node root = document.document_element();
  if (root.name() != rootName) throw RecordError(fmt::format("expected <{}> but found <{}>", rootName, root.name()));
  return Read(root);
}

}  // namespace skarnel::Util
