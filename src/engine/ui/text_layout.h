// Breaks a text with <color=#RRGGBBAA> markup into lines of glyphs.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/gfx/fonts.h"

namespace qv {

class TextLayout {
 public:
  struct Letter {
    char32_t code;
    std::optional<Color> color;
    float advance;  // in ems
    bool breakAfter = false;
    // A break after it would part a word, so a line ends there only when no break between words lies near enough. On a
    // line break of the text's own, that it parts one.
    bool inWord = false;
    // Between two letters of a katakana word, where a line breaks only if the word cannot fit a line of its own.
    bool breakInWord = false;
    // A break inside a word where its katakana and its kanji meet, which parts it less than one inside its kanji.
    bool seam = false;
  };
  struct Line {
    size_t begin, end;
    float width;  // in ems
  };

  // Keeps the listed words whole where it can, besides those that the language's own rules find.
  void read(std::string_view text, Fonts& fonts, Language face, bool bold, const WholeWords* whole = nullptr);
  // False if a word had to be cut to stay within that many ems. Lines of Japanese and Chinese may also end after a
  // sentence near their end, as those of a centred text read best.
  bool wrap(float width, bool atSentences = false);
  // Whether the letters before `end` close a sentence.
  bool endsSentence(size_t end) const;
  // Whether a break before `at` parts kanji from kanji, or katakana from kanji.
  bool partsACompound(size_t at) const;

  const std::vector<Letter>& letters() const { return letters_; }
  const std::vector<Line>& lines() const { return lines_; }
  float widest() const;
  // Closing brackets, punctuation, small kana and the long-vowel mark, which no line may begin with.
  static bool startsNoLine(char32_t code);
  // How many ems short of its width a line may end to keep a word whole.
  static float wordReach(float width);
  // Whether it is written without blanks between words, as Japanese and Chinese are, and may break between letters.
  bool unspaced() const { return unspaced_; }

 private:
  void findBreaks(Language face, const WholeWords* whole);
  void addLine(size_t begin, size_t end);
  void leaveNoStub(float width);
  bool endsAWordBefore(size_t at, size_t end) const;
  size_t breakInWord(size_t begin, size_t end) const;

  std::vector<Letter> letters_;
  std::vector<Line> lines_;
  bool unspaced_ = false;
  // Working space.
  std::vector<uint32_t> codes_;
  std::vector<char> breaks_;
  std::vector<Color> colors_;
  std::u32string spelled_;
  std::vector<size_t> at_;
};

}  // namespace qv
