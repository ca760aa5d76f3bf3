/*
 * Loads the word table from XML and answers lookups in the language that the store names at that
 * moment. The same load fills one list of whole words per language, which wordAt then searches for
 * the longest match.
 */
#include "engine/core/words.h"

#include <utf8.h>
#include <pugixml.hpp>

#include <algorithm>

#include "engine/core/trouble.h"
#include "engine/store/prefs.h"

namespace qv {

std::optional<Language> languageOf(std::string_view column) {
  for (size_t index = 0; index < kLanguageColumns.size(); ++index) {
    if (column == kLanguageColumns[index]) return static_cast<Language>(index);
  }
  return std::nullopt;
}

// Gives the first word not less than the one sought, which is also where add() must insert it.
// Callers still have to compare for equality.
std::vector<WholeWords::Word>::const_iterator WholeWords::find(std::u32string_view word) const {
  return std::lower_bound(words_.begin(), words_.end(), word,
                          [this](Word listed, std::u32string_view sought) { return letters(listed) < sought; });
}

void WholeWords::add(std::u32string_view word) {
  if (word.size() < 2) return;
  const auto place = find(word);
  if (place != words_.end() && letters(*place) == word) return;
  // Holds an offset and not a view, because letters_ may move as it grows. It must be taken before
  // the append.
  const Word added{static_cast<uint32_t>(letters_.size()), static_cast<uint32_t>(word.size())};
  letters_.append(word);
  words_.insert(place, added);
  longest_ = std::max(longest_, word.size());
}

size_t WholeWords::wordAt(std::u32string_view text) const {
  // Tries the longest size first. With "ab" and "abcd" listed, "abcx" fails at 4 and 3 letters and
  // gives 2.
  for (size_t size = std::min(longest_, text.size()); size >= 2; --size) {
    const std::u32string_view start = text.substr(0, size);
    const auto place = find(start);
    if (place != words_.end() && letters(*place) == start) return size;
  }
  return 0;
}

void WholeWords::shrink() {
  letters_.shrink_to_fit();
  words_.shrink_to_fit();
}

void Words::load(std::string_view xml) {
  table_.clear();
  wholeWords_ = {};
  pugi::xml_document document;
  // Comments are kept as nodes so that the type check below can see one and end the load there.
  if (!document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_comments)) return;
  for (const pugi::xml_node word : document.child("WordList").children()) {
    if (word.type() != pugi::node_element) return;
    if (std::string_view(word.name()) == "whole") {
      for (size_t column = 0; column < kLanguageColumns.size(); ++column) {
        const std::string_view list = word.attribute(kLanguageColumns[column]).value();
        // utf8to32 throws on malformed text, so a bad column is passed over and the others still
        // load.
        if (!utf8::is_valid(list.begin(), list.end())) continue;
        for (const std::string_view each : splitWords(list)) wholeWords_[column].add(utf8::utf8to32(each));
        wholeWords_[column].shrink();
      }
      continue;
    }
    const auto [entry, added] = table_.try_emplace(word.attribute("ID").value());
    // The first entry with a key stands, and everything after the repeat is left unread.
    if (!added) return;
    for (size_t column = 0; column < kLanguageColumns.size(); ++column) {
      entry->second[column] = replaceAll(word.attribute(kLanguageColumns[column]).value(), "[nextline]", "\n");
    }
  }
}

Language Words::language() const {
  // get_if gives null for a null pointer as well as for a value of another type; the empty name
  // then matches no column and falls back to English.
  const auto* chosen = std::get_if<std::string>(prefs_.find(kLanguageKey));
  return languageOf(chosen ? std::string_view(*chosen) : "").value_or(Language::English);
}

const std::string& Words::text(std::string_view key) const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kNothing;
  const auto found = table_.find(key);
  if (found != table_.end()) return found->second[static_cast<size_t>(language())];
  trouble_.missing("word " + std::string(key));
  return kNothing;
}

}  // namespace qv
