// Content that stays XML: scenes, templates, clips, data tables, settings and the word table.
#include <fmt/core.h>

#include <map>

#include "bake/bake.h"
#include "engine/core/words.h"

namespace qv::bake {
namespace {

// Dialogue scripts carry these words between their own separators, which would cut the line short.
void checkSpoken(pugi::xml_node word, std::string_view key) {
  // A key counts as spoken by its prefix, by being CHAPTER2_OPEN, or by having a spoken attribute,
  // whatever that attribute holds: spoken="0" counts too.
  if (!key.starts_with("CHAT") && !key.starts_with("TEAM_") && key != "CHAPTER2_OPEN" && !word.attribute("spoken"))
    return;
  for (const char* column : kLanguageColumns) {
    if (std::string_view(word.attribute(column).value()).find_first_of(":|") != std::string_view::npos) {
      throw ContentError(word, fmt::format("{} is spoken, so its {} may hold neither ':' nor '|'", key, column));
    }
  }
}

}  // namespace

void planDocuments(Plan& plan) {
  for (const char* folder : {"scenes", "templates", "clips", "story", "data"}) {
    for (const Plan::Document& document : plan.documents(folder)) {
      // The first half picks a root element that has a path, the second the children of a bundle.
      // An empty bundle without a path picks nothing and still passes the check below.
      const auto resources = document.xml.select_nodes("/*[@path] | /bundle/*");
      if (!document.xml.child("bundle") && resources.empty()) {
        throw ContentError(document.xml.document_element(), "needs a path, or to be a <bundle> or a <library>");
      }
      for (const pugi::xpath_node& resource : resources) {
        const std::string path = resource.node().attribute("path").value();
        if (path.empty()) throw ContentError(resource.node(), "needs a path");
        plan.addText(path + ".xml", serialize(resource.node(), Sources::Keep));
      }
    }
  }
  // The settings are expanded here, while planning, so a fault in them throws before this job is
  // added.
  plan.addText("Settings.xml",
               serialize(expand(plan.content(), plan.content() / "settings.xml").first_child(), Sources::Keep));
}

void planWords(Plan& plan) {
  pugi::xml_document table;
  pugi::xml_node list = table.append_child("WordList");
  // Shared by all the files, so an ID used twice is caught even when the two words stand in
  // different files.
  std::map<std::string, std::string> seenAt;
  for (const Plan::Document& document : plan.documents("words")) {
    for (const pugi::xml_node word : document.xml.document_element().children()) {
      // A whole element goes into the list unchecked, so it needs neither an ID nor any language.
      if (std::string_view(word.name()) == "whole") {
        list.append_copy(word);
        continue;
      }
      const std::string key = word.attribute("ID").value();
      if (key.empty()) throw ContentError(word, "a word needs an ID");
      const auto [first, added] = seenAt.emplace(key, word.attribute(kSourceAttribute).value());
      if (!added) throw ContentError(word, fmt::format("{} is already at {}", key, first->second));
      // Each column must be present even if it is empty, and EN decides whether empty will do:
      // with EN="Hi" an empty column throws, with EN="" it passes.
      for (const char* column : kLanguageColumns) {
        // Empty in every language is a choice; empty in some is a gap.
        if (!word.attribute(column) || (!*word.attribute(column).value() && *word.attribute("EN").value())) {
          throw ContentError(word, fmt::format("{} lacks {}", key, column));
        }
      }
      checkSpoken(word, key);
      list.append_copy(word);
    }
  }
  plan.addText("XML/Lang.xml", serialize(list, Sources::Keep));
}

}  // namespace qv::bake
