// The word table: every text of the game by key, in five languages.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/strings.h"

namespace qv {

class Prefs;
class Trouble;

enum class Language { Korean, English, Japanese, SimplifiedChinese, TraditionalChinese };

// The table's column names, in the order of Language. The store holds the chosen one.
inline constexpr std::array<const char*, 5> kLanguageColumns = {"KO", "EN", "JP", "CH1", "CH2"};
std::optional<Language> languageOf(std::string_view column);

// The words of several letters that a language written without blanks between them uses, which a line keeps whole
// where it can.
class WholeWords {
 public:
  void add(std::u32string_view word);
  // The letters of the longest listed word that the text begins with, or 0 if it begins with none.
  size_t wordAt(std::u32string_view text) const;
  // Gives back the room that adding one word at a time left over.
  void shrink();

 private:
  struct Word {
    uint32_t at = 0, size = 0;  // where its letters stand in letters_
  };
  std::u32string_view letters(Word word) const { return std::u32string_view(letters_).substr(word.at, word.size); }
  std::vector<Word>::const_iterator find(std::u32string_view word) const;

  // A few thousand short words, kept end to end in one string and found by halving a sorted list: a set of strings
  // would cost several times the memory for the same lookups.
  std::u32string letters_;
  std::vector<Word> words_;  // in the order of their letters
  size_t longest_ = 0;
};

class Words {
 public:
  static constexpr std::string_view kLanguageKey = "Lang";

  Words(const Prefs& prefs, Trouble& trouble) : prefs_(prefs), trouble_(trouble) {}

  // Reads a WordList document, up to its first entry that is not an element or repeats a key. A <whole> entry lists,
  // in any of the columns, words parted by blanks to keep whole at the ends of lines.
  void load(std::string_view xml);

  // Read from the store on every call; English for anything unknown.
  Language language() const;
  // "" for a key that the table lacks, which is reported as missing.
  const std::string& text(std::string_view key) const;
  bool has(std::string_view key) const { return table_.contains(key); }
  const WholeWords& wholeWords(Language language) const { return wholeWords_[static_cast<size_t>(language)]; }

 private:
  const Prefs& prefs_;
  Trouble& trouble_;
  StringMap<std::array<std::string, kLanguageColumns.size()>> table_;
  std::array<WholeWords, kLanguageColumns.size()> wholeWords_;
};

}  // namespace qv
