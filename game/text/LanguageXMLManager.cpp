/*
 * Reads the XML text table into SavedItems, one XMLColumns per child element of the root. Load
 * fetches the resource's text and passes it to LoadFromText, which parses it and has ReadRow sort
 * each element's attributes into the id and the languages. Both replace the shared rows, so
 * references into the old ones must not be kept across a load.
 */
#include "game/text/LanguageXMLManager.h"

#include <algorithm>
#include <optional>

#include <pugixml.hpp>

#include "engine/core/Log.h"
#include "engine/resources/ResourcePath.h"

std::vector<XMLColumns> LanguageXMLManager::SavedItems;

namespace {

// Drops a namespace prefix: "ss:StringID" becomes "StringID", and a name without a colon is
// returned whole.
std::string_view LocalName(std::string_view name) {
  const size_t colon = name.rfind(':');
  return colon == std::string_view::npos ? name : name.substr(colon + 1);
}

// The first language whose marker ("EN", "FR", ...) the attribute name contains.
std::optional<SuportedLanguages> MarkedLanguage(std::string_view name) {
  // The search is case-sensitive and runs in enum order, so a name holding two markers goes to the
  // lower-numbered language.
  for (int i = 0; i < EnumCount<SuportedLanguages>(); ++i)
    if (name.find(EnumTraits<SuportedLanguages>::names[i]) != std::string_view::npos)
      return static_cast<SuportedLanguages>(i);
  return std::nullopt;
}

XMLColumns ReadRow(const pugi::xml_node& element) {
  XMLColumns row;
  for (const pugi::xml_attribute& attribute : element.attributes()) {
    const std::string_view name = LocalName(attribute.name());
    if (name.find("StringID") != std::string_view::npos) {
      row.stringID = attribute.value();
    } else if (const std::optional<SuportedLanguages> language = MarkedLanguage(name)) {
      // If two attributes mark the same language, the later one wins. Attributes that match
      // nothing are skipped.
      row.TextFor(*language) = attribute.value();
    }
  }
  return row;
}

// "line L, column C" of a byte offset, for error messages.
std::string Place(std::string_view text, ptrdiff_t offset) {
  const size_t end = std::min(text.size(), static_cast<size_t>(std::max<ptrdiff_t>(offset, 0)));
  size_t line = 1;
  size_t lineStart = 0;
  for (size_t i = 0; i < end; ++i) {
    if (text[i] == '\n') {
      ++line;
      lineStart = i + 1;
    }
  }
  return "line " + std::to_string(line) + ", column " + std::to_string(end - lineStart + 1);
}

}  // namespace

void LanguageXMLManager::Load(const std::string& xmlName) {
  const std::string resource = "XML/" + xmlName;
  std::string error;
  const std::optional<std::string> text = engine::ResourcePath::ReadText(resource, &error);
  if (!text) {
    SavedItems.clear();
    engine::Log::Error("Text table " + resource + " could not be read: " + error);
    return;
  }
  LoadFromText(*text, engine::ResourcePath::Find(resource).value_or(resource));
}

void LanguageXMLManager::LoadFromText(std::string_view text, const std::string& source) {
  // Cleared before parsing, so a malformed table leaves no rows of the previous one behind.
  SavedItems.clear();
  pugi::xml_document document;
  const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
  if (!result) {
    engine::Log::Error("Text table " + source + " is malformed at " + Place(text, result.offset) + ": " +
                       result.description());
    return;
  }
  // Declarations, comments and processing instructions are not kept, so the first
  // node is the root element.
  for (const pugi::xml_node& child : document.first_child().children())
    if (child.type() == pugi::node_element) SavedItems.push_back(ReadRow(child));
}
