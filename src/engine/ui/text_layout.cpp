#include "engine/ui/text_layout.h"

#include <linebreak.h>
#include <utf8.h>

#include <algorithm>
#include <string_view>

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
bool isIdeograph(char32_t code) { return (code >= 0x3400 && code <= 0x9FFF) || code == U'々'; }
bool isHiragana(char32_t code) { return code >= 0x3041 && code <= 0x309F; }
// The middle dot parts katakana words, so a line may end after it.
bool isKatakana(char32_t code) {
  return (code >= 0x30A1 && code <= 0x30FF && code != U'・') || (code >= 0x31F0 && code <= 0x31FF);
}
bool isDigit(char32_t code) { return (code >= U'0' && code <= U'9') || (code >= U'０' && code <= U'９'); }
bool isLatin(char32_t code) {
  return (code >= U'A' && code <= U'Z') || (code >= U'a' && code <= U'z') || (code >= 0xC0 && code <= 0x24F) ||
         (code >= U'Ａ' && code <= U'Ｚ') || (code >= U'ａ' && code <= U'ｚ');
}

// What may not begin a line: closing brackets, punctuation, the long-vowel mark, small kana and repeat marks.
constexpr std::u32string_view kNoStart =
    U")]}>,.:;!?%'\"’”…‥、。々〉》」』】〕〗〙〟"
    U"ぁぃぅぇぉっゃゅょゎゕゖゝゞ"
    U"ァィゥェォッャュョヮヵヶ・ーヽヾ"
    U"！％），．：；？］｝～·‰℃";
// What may not end one: opening brackets and quotation marks.
constexpr std::u32string_view kNoEnd = U"([{<‘“〈《「『【〔〖〘〝（［｛";

bool among(std::u32string_view set, char32_t code) { return set.find(code) != std::u32string_view::npos; }

// What a number keeps before it: "每5秒", "第2章", "約40%".
constexpr std::u32string_view kBeforeNumbers = U"每第约約";

// Whether two letters that the Unicode rules would part belong together in the game's languages: a katakana word, a
// Latin word, a number with the word before it and its unit, and the punctuation on either side of a line's end stay
// whole.
bool heldTogether(char32_t before, char32_t after) {
  if (among(kNoStart, after) || among(kNoEnd, before)) return true;
  if (among(kBeforeNumbers, before) && isDigit(after)) return true;
  if (isKatakana(before) && isKatakana(after)) return true;
  if ((isLatin(before) || isDigit(before)) && (isLatin(after) || isDigit(after))) return true;
  return isDigit(before) && (isKanaOrIdeograph(after) || after == U'％');
}

// The kana that end the stem of a verb in a compound such as 受け止める, 取り戻す or 打ち倒す: one of them alone
// between two kanji joins them into one word. The particles に, で, へ and the て that links two verbs are left out,
// and so is the い of an adjective before its noun.
// The first letters of the verbs that follow a verb's て form: ください, いる, しまう, おく, ある, みる.
constexpr std::u32string_view kHelpingVerbs = U"くいしおあみ";

constexpr std::u32string_view kStemEnds = U"きぎしじちぢひびぴみりけげせぜねべぺめれえ";

// Japanese words are told apart by their letters. A run of kanji, or of kanji and katakana together, is one word; the
// kana after a kanji or a katakana word inflect it or are its particle. A line breaks best where such a run begins
// after kana, or after the particle を, which always ends a phrase. `before2` is the letter before `before`.
bool partsJapaneseWord(char32_t before2, char32_t before, char32_t after) {
  if (isIdeograph(before) && isIdeograph(after)) return true;
  // A katakana word and the kanji beside it make one: "スキル画面", "会心ダメージ".
  if ((isKatakana(before) && isIdeograph(after)) || (isIdeograph(before) && isKatakana(after))) return true;
  // The verb that ends in て and the one that helps it are two words: "おっしゃって|ください", "使って|しまう".
  if (before == U'て' && among(kHelpingVerbs, after) && (isHiragana(before2) || isIdeograph(before2))) return false;
  if (isIdeograph(before2) && among(kStemEnds, before) && isIdeograph(after)) return true;
  return isHiragana(after) && before != U'を' &&
         (isIdeograph(before) || isKatakana(before) || isHiragana(before) || isLatin(before) || isDigit(before) ||
          before == U'%' || before == U'％');
}

}  // namespace

float TextLayout::wordReach(float width) {
  constexpr float kLongest = 4, kShare = 0.4f;
  return std::min(kLongest, width * kShare);
}

bool TextLayout::startsNoLine(char32_t code) { return among(kNoStart, code); }

void TextLayout::read(std::string_view text, Fonts& fonts, Language face, bool bold, const WholeWords* whole) {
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
  // Phrases are joined with a blank in every language, but Japanese and Chinese write none, nor any about the numbers
  // among their words, as their own words write "30秒" and "每5秒": "攻撃力が40%上昇", "获得28%的攻击力加成".
  const bool unspacedNumbers =
      face == Language::Japanese || face == Language::SimplifiedChinese || face == Language::TraditionalChinese;
  const auto ofANumber = [](char32_t code) { return isDigit(code) || code == U'%' || code == U'％'; };
  for (size_t n = 1; n + 1 < letters_.size(); ++n) {
    const char32_t before = letters_[n - 1].code, after = letters_[n + 1].code;
    if (letters_[n].code != U' ') continue;
    if ((isKanaOrIdeograph(before) && isKanaOrIdeograph(after)) ||
        (unspacedNumbers &&
         ((isKanaOrIdeograph(before) && ofANumber(after)) || (ofANumber(before) && isKanaOrIdeograph(after)))))
      letters_[n].advance = 0;
  }
  findBreaks(face, whole);
}

void TextLayout::findBreaks(Language face, const WholeWords* whole) {
  codes_.clear();
  // Korean is written with spaces and reads best broken only there, like Latin letters.
  for (const Letter& letter : letters_) codes_.push_back(isHangul(letter.code) ? U'a' : letter.code);
  breaks_.resize(codes_.size());
  const bool chinese = face == Language::SimplifiedChinese || face == Language::TraditionalChinese;
  // The strict rules keep small kana and the long-vowel mark off the start of a line.
  set_linebreaks_utf32(codes_.data(), codes_.size(), chinese ? "zh" : "ja-strict", breaks_.data());
  for (size_t n = 0; n < letters_.size(); ++n) {
    Letter& letter = letters_[n];
    letter.breakAfter = breaks_[n] == LINEBREAK_MUSTBREAK ||
                        (breaks_[n] == LINEBREAK_ALLOWBREAK && (n + 1 == letters_.size() || letter.code == U' ' ||
                                                                !heldTogether(letter.code, letters_[n + 1].code)));
    letter.breakInWord = !letter.breakAfter && breaks_[n] == LINEBREAK_ALLOWBREAK && n + 1 < letters_.size() &&
                         isKatakana(letter.code) && !among(kNoStart, letters_[n + 1].code);
  }
  // A number keeps the unit that follows it whole, such as the seconds of "30秒間", and its per cent even after a
  // blank.
  for (size_t n = 0; n + 2 < letters_.size(); ++n) {
    const char32_t after = letters_[n + 2].code;
    if (isDigit(letters_[n].code) && ((isIdeograph(letters_[n + 1].code) && isIdeograph(after)) ||
                                      (letters_[n + 1].code == U' ' && (after == U'%' || after == U'％'))))
      letters_[n + 1].breakAfter = false;
  }
  // A line break that the text itself makes is marked too, when it parts a word for certain: kanji from kanji or from
  // the kana that inflect them, a katakana word, or one of kanji and katakana.
  const bool japanese = face == Language::Japanese;
  for (size_t n = 0; n + 1 < letters_.size(); ++n) {
    Letter& letter = letters_[n];
    const char32_t after = letters_[n + 1].code;
    if (letter.code == U'\n' && n > 0) {
      const char32_t before = letters_[n - 1].code;
      letter.inWord = japanese && ((isIdeograph(before) && (isIdeograph(after) || isHiragana(after))) ||
                                   ((isKatakana(before) || isIdeograph(before)) && isKatakana(after)) ||
                                   (isKatakana(before) && isIdeograph(after)));
    } else {
      letter.inWord =
          letter.breakAfter && japanese && partsJapaneseWord(n > 0 ? letters_[n - 1].code : U' ', letter.code, after);
      letter.seam = letter.inWord && partsACompound(n + 1) && !(isIdeograph(letter.code) && isIdeograph(after));
    }
  }
  if (whole) {
    // Spelled without the text's own single line breaks, so that a word is found across one.
    spelled_.clear();
    at_.clear();
    for (size_t n = 0; n < letters_.size(); ++n) {
      if (letters_[n].code == U'\n' && n > 0 && n + 1 < letters_.size() && letters_[n - 1].code != U'\n' &&
          letters_[n + 1].code != U'\n')
        continue;
      spelled_ += letters_[n].code;
      at_.push_back(n);
    }
    for (size_t n = 0; n < spelled_.size();) {
      const size_t length = isIdeograph(spelled_[n]) ? whole->wordAt(std::u32string_view(spelled_).substr(n)) : 0;
      for (size_t inside = n; inside + 1 < n + length; ++inside) {
        Letter& parted = letters_[at_[inside + 1] == at_[inside] + 1 ? at_[inside] : at_[inside] + 1];
        parted.inWord = parted.breakAfter || parted.code == U'\n';
      }
      n += std::max<size_t>(length, 1);
    }
  }
  unspaced_ = std::ranges::any_of(letters_, [](const Letter& letter) { return isKanaOrIdeograph(letter.code); });
}

bool TextLayout::endsSentence(size_t end) const {
  constexpr std::u32string_view kEnds = U"。！？!?", kClosing = U"」』”’）)";
  if (end == 0 || end > letters_.size()) return false;
  const char32_t last = letters_[end - 1].code;
  return among(kEnds, last) || (end > 1 && among(kClosing, last) && among(kEnds, letters_[end - 2].code));
}

bool TextLayout::wrap(float width, bool atSentences) {
  lines_.clear();
  bool wordsWhole = true;
  // The last break between words, the last inside one, the last where the katakana and the kanji of a word meet, and
  // the last after a sentence.
  size_t begin = 0, lastBreak = 0, lastInWord = 0, lastSeam = 0, lastSentence = 0;
  float used = 0, usedAtBreak = 0, usedAtSeam = 0, usedAtSentence = 0;
  for (size_t n = 0; n < letters_.size(); ++n) {
    const Letter& letter = letters_[n];
    used += letter.advance;
    const bool tooLong = used > width && letter.code > U' ' && n > begin;
    if (letter.code == U'\n' || tooLong) {
      size_t at = lastBreak > begin ? lastBreak : begin;
      float usedAt = usedAtBreak;
      // Out of reach of a break between words, a word of katakana and kanji parts where they meet, not in its kanji.
      if (lastSeam > at && (at == begin || width - usedAt > wordReach(width))) {
        at = lastSeam;
        usedAt = usedAtSeam;
      }
      if (lastInWord > at && (at == begin || width - usedAt > wordReach(width))) at = lastInWord;
      if (atSentences && lastSentence > begin && width - usedAtSentence <= wordReach(width)) at = lastSentence;
      if (at == begin) at = breakInWord(begin, n);
      wordsWhole = wordsWhole && (!tooLong || at > begin);
      const size_t wrapAt = at > begin ? at : n;
      const size_t end = tooLong ? wrapAt : n + 1;
      addLine(begin, end);
      begin = end;
      n = end - 1;
      used = 0;
    } else if (letter.breakAfter && letter.inWord) {
      lastInWord = n + 1;
      if (letter.seam) {
        lastSeam = n + 1;
        usedAtSeam = used;
      }
    } else if (letter.breakAfter) {
      lastBreak = n + 1;
      usedAtBreak = used;
      if (unspaced_ && endsSentence(n + 1)) {
        lastSentence = n + 1;
        usedAtSentence = used;
      }
    }
  }
  if (begin < letters_.size()) addLine(begin, letters_.size());
  if (unspaced_) leaveNoStub(width);
  return wordsWhole;
}

// A katakana word too long for a line of its own is parted where its halves are nearest in length, such as the
// curtain and the call of "カーテンコール". Gives `begin` if it cannot be parted before `end`.
size_t TextLayout::breakInWord(size_t begin, size_t end) const {
  size_t wordEnd = begin;
  while (wordEnd + 1 < letters_.size() && !letters_[wordEnd].breakAfter) ++wordEnd;
  const size_t middle = begin + (wordEnd + 2 - begin) / 2;
  size_t best = begin;
  for (size_t n = begin + 1; n <= end; ++n) {
    const auto distance = [&](size_t at) { return at > middle ? at - middle : middle - at; };
    if (letters_[n - 1].breakInWord && (best == begin || distance(n) < distance(best))) best = n;
  }
  return best;
}

// Japanese and Chinese may break between almost any two letters, so their lines are filled to the end, unless that
// would leave a last line of one or two letters, not counting its marks: then it takes a few from the line above, if
// that leaves more than one there and starts the last line with no kana that close a word.
void TextLayout::leaveNoStub(float width) {
  constexpr size_t kLeast = 3;
  const auto visible = [&](size_t begin, size_t end) {
    return static_cast<size_t>(
        std::count_if(letters_.begin() + static_cast<ptrdiff_t>(begin), letters_.begin() + static_cast<ptrdiff_t>(end),
                      [](const Letter& letter) { return letter.code > U' ' && !among(kNoStart, letter.code); }));
  };
  if (lines_.size() < 2) return;
  const Line above = lines_[lines_.size() - 2], last = lines_.back();
  if (visible(last.begin, last.end) >= kLeast || letters_[last.begin - 1].code == U'\n') return;
  // Between words first, then inside one.
  for (const bool inWord : {false, true}) {
    for (size_t cut = above.end; cut-- > above.begin + 1;) {
      const Letter& letter = letters_[cut - 1];
      if (!letter.breakAfter || letter.inWord != inWord || visible(cut, last.end) < kLeast) continue;
      // Nor may the kana that end a word, its inflection or its particle, begin the last line before another word:
      // "夜明け|の号令" reads worse than the stub of "夜明けの|号令". A word of kanji, or of katakana and kanji, stays
      // whole over a stub: "スキル画面で|使う。".
      if (inWord && (endsAWordBefore(cut, last.end) || partsACompound(cut))) continue;
      if (visible(above.begin, cut) < 2) break;
      lines_.resize(lines_.size() - 2);
      addLine(above.begin, cut);
      addLine(cut, last.end);
      if (lines_.back().width <= width) return;
      lines_.resize(lines_.size() - 2);
      lines_.push_back(above);
      lines_.push_back(last);
      break;
    }
  }
}

bool TextLayout::partsACompound(size_t at) const {
  const auto ofACompound = [](char32_t code) { return isIdeograph(code) || isKatakana(code); };
  const char32_t before = letters_[at - 1].code, after = letters_[at].code;
  return ofACompound(before) && ofACompound(after) && (isIdeograph(before) || isIdeograph(after));
}

// Whether the kana from `at` on close the word before them, and another word follows within `end`.
bool TextLayout::endsAWordBefore(size_t at, size_t end) const {
  size_t kana = at;
  while (kana < end && isHiragana(letters_[kana].code)) ++kana;
  return kana > at && kana < end && letters_[kana - 1].breakAfter && !letters_[kana - 1].inWord;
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
