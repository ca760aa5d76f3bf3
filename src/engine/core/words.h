// The word table: every text of the game by key, in five languages.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/strings.h"

namespace qv {

class Prefs;
class Trouble;

enum class Language { Korean, English, Japanese, SimplifiedChinese, TraditionalChinese };

// The table's column names, in the order of Language. The store holds the chosen one.
inline constexpr std::array<const char*, 5> kLanguageColumns = {"KO", "EN", "JP", "CH1", "CH2"};
std::optional<Language> languageOf(std::string_view column);

class Words {
 public:
  static constexpr std::string_view kLanguageKey = "Lang";

  Words(const Prefs& prefs, Trouble& trouble) : prefs_(prefs), trouble_(trouble) {}

  // Reads a WordList document, up to its first entry that is not an element or repeats a key.
  void load(std::string_view xml);

  // Read from the store on every call; English for anything unknown.
  Language language() const;
  // "" for a key that the table lacks, which is reported as missing.
  const std::string& text(std::string_view key) const;
  bool has(std::string_view key) const { return table_.contains(key); }

 private:
  const Prefs& prefs_;
  Trouble& trouble_;
  StringMap<std::array<std::string, kLanguageColumns.size()>> table_;
};

}  // namespace qv
