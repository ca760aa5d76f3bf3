#include "engine/ui/text.h"

#include <algorithm>
#include <limits>

#include "engine/scene/attributes.h"
#include "engine/scene/game.h"
#include "engine/scene/object.h"

namespace qv {
namespace {
// The middle of capitals and of ideographs lies this many ems above the baseline.
constexpr float kMiddleOfLetters = 0.37f;
constexpr float kStub = 3;  // in ems
// A text keeps this much of its size clear of its box's edges, on each side that it is not set against.
constexpr float kMargin = 0.2f;

float sidesFree(float alignment) { return alignment == 0.5f ? 2 : 1; }

// Pure reds, blues and violets cannot be read on a dark ground, so white is mixed in until they can.
Color lightened(Color color) {
  constexpr float kLeastLight = 0.58f;
  const float light = 0.3f * color.r + 0.59f * color.g + 0.11f * color.b;
  return light >= kLeastLight ? color : blend(color, kWhite.withAlpha(color.a), (kLeastLight - light) / (1 - light));
}
}  // namespace

void Text::configure(Attributes& attributes) {
  Graphic::configure(attributes);
  text_ = replaceAll(std::string(attributes.text("text")), "[nextline]", "\n");
  word_ = attributes.text("word");
  if (!word_.empty() && !words().has(word_)) attributes.complain("no word " + word_);
  fontSize = attributes.number("font", fontSize);
  leastSize_ = attributes.number("leastFont", leastSize_);
  bold_ = attributes.flag("bold");
  wraps_ = attributes.flag("wrap", true);
  onDark_ = attributes.flag("onDark");
  lineHeight_ = attributes.number("lineHeight", lineHeight_);
  outline = attributes.number("outline");
  outlineColor = attributes.color("outlineColor", outlineColor);
  alignment_.x = attributes.choice<float>("align", {{"center", 0.5f}, {"left", 0.0f}, {"right", 1.0f}});
  alignment_.y = attributes.choice<float>("valign", {{"middle", 0.5f}, {"top", 0.0f}, {"bottom", 1.0f}});
  // For a text that is always in one language, such as that language's own name.
  ownFace_ = languageOf(attributes.text("face"));
}

const std::string& Text::get() const { return word_.empty() ? text_ : words().text(word_); }

void Text::set(std::string_view text) {
  revealed_ = 1;
  if (word_.empty() && text == text_) return;
  text_ = text;
  word_.clear();
  laidOutFor_.reset();
}

void Text::setWord(std::string_view key) {
  set({});
  word_ = key;
  laidOutFor_.reset();
}

void Text::layOut() {
  const Conditions now{object().size, fontSize, ownFace_.value_or(words().language())};
  if (laidOutFor_ == now) return;
  laidOutFor_ = now;
  layout_.read(get(), game().device().fonts(), now.language, bold_, &words().wholeWords(now.language));
  // Kept clear of the edges first; only what cannot be at any size may use the whole box. A single line keeps clear
  // of the sides alone, since the em it is measured by already holds room above and below its letters.
  for (const float margin : {kMargin, 0.0f}) {
    margin_ = margin;
    for (fittedSize_ = fontSize;; fittedSize_ -= 1) {
      const float width = room().x;
      // A centred text ends its lines after sentences where it can, but never shrinks for that.
      for (const bool atSentences : {alignment_.x == 0.5f, false}) {
        const bool wordsWhole =
            layout_.wrap(wraps_ && now.box.x > 0 ? width : std::numeric_limits<float>::infinity(), atSentences);
        const auto lines = static_cast<float>(layout_.lines().size());
        const float height = (lines - 1) * lineHeight_ + 1, rise = lines > 1 ? room().y : now.box.y / fittedSize_;
        fits_ = wordsWhole && (now.box.x <= 0 || (layout_.widest() - width) * fittedSize_ <= 0.5f) &&
                (now.box.y <= 0 || (height - rise) * fittedSize_ <= 0.5f);
        if (fits_ || !atSentences) break;
      }
      if (fits_ || fittedSize_ - 1 < std::max(leastSize_, 1.0f)) break;
    }
    if (fits_) {
      if (wraps_ && now.box.x > 0) evenOutLines(room().x);
      return;
    }
  }
}

Vec2 Text::room() const {
  return object().size / fittedSize_ - Vec2{sidesFree(alignment_.x), sidesFree(alignment_.y)} * margin_;
}

// A centred text, or one with a stub of a last line, takes the least width that needs no further line. Japanese and
// Chinese, which break between letters, are filled to the end instead, and the layout keeps their stubs away itself.
void Text::evenOutLines(float width) {
  const size_t lines = layout_.lines().size();
  if (lines < 2 || layout_.unspaced() || (alignment_.x != 0.5f && layout_.lines().back().width > kStub)) return;
  for (float step = width / 2; step > 0.25f; step /= 2) {
    if (layout_.wrap(width - step) && layout_.lines().size() == lines) width -= step;
  }
  layout_.wrap(width);
}

Vec2 Text::extent() {
  layOut();
  return Vec2{layout_.widest(), static_cast<float>(layout_.lines().size()) * lineHeight_} * fittedSize_;
}

bool Text::overflows() {
  layOut();
  return !fits_;
}

float Text::fittedSize() {
  layOut();
  return fittedSize_;
}

const TextLayout& Text::layout() {
  layOut();
  return layout_;
}

std::vector<Rect> Text::lineRects() {
  layOut();
  const Rect box = object().rect();
  const float pitch = lineHeight_ * fittedSize_;
  const float height = static_cast<float>(layout_.lines().size()) * pitch;
  float middle = box.max.y - (box.size().y - height) * alignment_.y - pitch / 2;
  std::vector<Rect> rects;
  for (const TextLayout::Line& line : layout_.lines()) {
    const float left = box.min.x + (box.size().x - line.width * fittedSize_) * alignment_.x;
    if (line.width > 0)
      rects.push_back({{left, middle - fittedSize_ / 2}, {left + line.width * fittedSize_, middle + fittedSize_ / 2}});
    middle -= pitch;
  }
  return rects;
}

void Text::draw(const Brush& brush) {
  layOut();
  if (outline > 0) drawLetters(brush, outline);
  drawLetters(brush, 0);
}

void Text::drawLetters(const Brush& brush, float grown) const {
  const Rect box = object().rect();
  const float pitch = lineHeight_ * fittedSize_;
  const float height = static_cast<float>(layout_.lines().size()) * pitch;
  const auto count = static_cast<size_t>(clamp01(revealed_) * static_cast<float>(layout_.letters().size()));
  Vec2 pen{0, box.max.y - (box.size().y - height) * alignment_.y - pitch / 2 - kMiddleOfLetters * fittedSize_};
  for (const TextLayout::Line& line : layout_.lines()) {
    pen.x = box.min.x + (box.size().x - line.width * fittedSize_) * alignment_.x;
    for (size_t n = line.begin; n < std::min(line.end, count); ++n) {
      const TextLayout::Letter& letter = layout_.letters()[n];
      std::optional<Color> own = grown > 0 ? outlineColor : letter.color;
      if (onDark_ && grown == 0) own = lightened(own.value_or(color.withAlpha(1)));
      if (letter.code > U' ') {
        brush.glyph({letter.code, laidOutFor_.value().language, bold_, fittedSize_, grown}, pen,
                    own ? (*own * brush.shade).withAlpha(own->a * brush.color.a) : brush.color);
      }
      pen.x += letter.advance * fittedSize_;
    }
    pen.y -= pitch;
  }
}

}  // namespace qv
