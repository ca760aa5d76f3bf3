// The item catalog: content/items/catalog.xml holds all five languages, the game reads one file for each.
#include <fmt/core.h>

#include "bake/bake.h"
#include "engine/core/words.h"

namespace qv::bake {
namespace {

// Stored items and the exported save are cut at these, and neither has an escape.
constexpr std::string_view kSeparators = ":|^*";
constexpr int kOptionCount = 5;

const char* textOf(pugi::xml_node item, const char* part, const char* language) {
  const char* text = item.child(part).attribute(language).value();
  const char* code = item.attribute("Code").value();
  if (!*text) throw ContentError(item, fmt::format("{} lacks its {} in {}", code, part, language));
  if (std::string_view(text).find_first_of(kSeparators) != std::string_view::npos) {
    throw ContentError(item, fmt::format("the {} {} of {} holds one of {}", language, part, code, kSeparators));
  }
  return text;
}

void addEntry(pugi::xml_node list, pugi::xml_node item, const char* language) {
  pugi::xml_node entry = list.append_child("Item");
  for (const char* field : {"Code", "SetNo", "Type1", "Class"}) entry.append_copy(item.attribute(field));
  entry.append_attribute("Name") = textOf(item, "name", language);
  entry.append_attribute("Desc") = textOf(item, "desc", language);
  // Values and options are rolled when an item is made.
  entry.append_attribute("Value") = 0;
  for (int n = 1; n <= kOptionCount; ++n) entry.append_attribute(fmt::format("OptionValue{}", n).c_str()) = 0;
  entry.append_attribute("Lock_YN") = "N";
  entry.append_attribute("New_YN") = "Y";
}

}  // namespace

void planItems(Plan& plan) {
  const auto documents = plan.documents("items");
  for (const char* language : kLanguageColumns) {
    pugi::xml_document file;
    const pugi::xml_node list = file.append_child("ItemList");
    for (const Plan::Document& document : documents) {
      for (const pugi::xml_node item : document.xml.document_element().children()) addEntry(list, item, language);
    }
    plan.addText(fmt::format("XML/Item_{}.xml", language), serialize(list, Sources::Drop));
  }
}

}  // namespace qv::bake
