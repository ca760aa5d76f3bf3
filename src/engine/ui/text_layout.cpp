#include "engine/ui/text_layout.h"

#include <linebreak.h>
#include <utf8.h>

#include <algorithm>

namespace qv {
namespace {

constexpr std::string_view kOpenColor = "<color=", kCloseColor = "</color>";

char32_t takeLetter(std::string_view& text) {
  const char* next = text.data();
  const char* const end = text.data() + std::min<size_t>(text.size(), 4);
  const bool valid = utf8::find_invalid(next, end) != next;
  const char32_t code = valid ? utf8::unchecked::next(next) : U'?';
  text.remove_prefix(valid ? static_cast<size_t>(next - text.data()) : 1);
  return code;
}

bool isHangul(char32_t code) { return code >= 0xAC00 && code <= 0xD7A3; }
bool isKanaOrIdeograph(char32_t code) { return code >= 0x3040 && code <= 0x9FFF; }

}  // namespace

void TextLayout::read(std::string_view text, Fonts& fonts, Language face, bool bold) {
  letters_.clear();
  colors_.clear();
  while (!text.empty()) {
    if (text.starts_with(kCloseColor)) {
      if (!colors_.empty()) colors_.pop_back();
      text.remove_prefix(kCloseColor.size());
      continue;
    }
    if (const size_t end = text.starts_with(kOpenColor) ? text.find('>') : std::string_view::npos;
        end != std::string_view::npos) {
      if (const auto color = parseColor(text.substr(kOpenColor.size(), end - kOpenColor.size()))) {
        colors_.push_back(*color);
        text.remove_prefix(end + 1);
        continue;
      }
    }
    const char32_t code = takeLetter(text);
    // The typeface's blank is so narrow that outlined bold words would run together.
    const float widening = code == U' ' && bold ? 0.08f : 0;
    letters_.push_back({code, colors_.empty() ? std::nullopt : std::optional(colors_.back()),
                        code < U' ' ? 0 : fonts.advance(code, face, bold) + widening});
  }
  // Phrases are joined with a blank in every language, but Japanese and Chinese write none.
  for (size_t n = 1; n + 1 < letters_.size(); ++n) {
    if (letters_[n].code == U' ' && isKanaOrIdeograph(letters_[n - 1].code) && isKanaOrIdeograph(letters_[n + 1].code))
      letters_[n].advance = 0;
  }
  findBreaks(face);
}

void TextLayout::findBreaks(Language face) {
  codes_.clear();
  // Korean is written with spaces and reads best broken only there, like Latin letters.
  for (const Letter& letter : letters_) codes_.push_back(isHangul(letter.code) ? U'a' : letter.code);
  breaks_.resize(codes_.size());
  const bool chinese = face == Language::SimplifiedChinese || face == Language::TraditionalChinese;
  // The strict rules keep small kana and the long-vowel mark off the start of a line.
  set_linebreaks_utf32(codes_.data(), codes_.size(), chinese ? "zh" : "ja-strict", breaks_.data());
  for (size_t n = 0; n < letters_.size(); ++n) letters_[n].breakAfter = breaks_[n] <= LINEBREAK_ALLOWBREAK;
}

bool TextLayout::wrap(float width) {
  lines_.clear();
  bool wordsWhole = true;
  size_t begin = 0, lastBreak = 0;
  float used = 0;
  for (size_t n = 0; n < letters_.size(); ++n) {
    const Letter& letter = letters_[n];
    used += letter.advance;
    const bool tooLong = used > width && letter.code > U' ' && n > begin;
    if (letter.code == U'\n' || tooLong) {
      wordsWhole = wordsWhole && (!tooLong || lastBreak > begin);
      const size_t wrapAt = lastBreak > begin ? lastBreak : n;
      const size_t end = tooLong ? wrapAt : n + 1;
      addLine(begin, end);
      begin = end;
      n = end - 1;
      used = 0;
    } else if (letter.breakAfter) {
      lastBreak = n + 1;
    }
  }
  if (begin < letters_.size()) addLine(begin, letters_.size());
  return wordsWhole;
}

void TextLayout::addLine(size_t begin, size_t end) {
  while (end > begin && letters_[end - 1].code <= U' ') --end;
  float width = 0;
  for (size_t n = begin; n < end; ++n) width += letters_[n].advance;
  lines_.push_back({begin, end, width});
}

float TextLayout::widest() const {
  float width = 0;
  for (const Line& line : lines_) width = std::max(width, line.width);
  return width;
}

}  // namespace qv
