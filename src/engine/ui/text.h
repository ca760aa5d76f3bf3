// A text in its object's rectangle: wrapped, and shrunk if it would not fit. Without a size it is one free block.
#pragma once

#include "engine/gfx/graphic.h"
#include "engine/ui/text_layout.h"

namespace qv {

class Text : public Graphic {
 public:
  float fontSize = 20;
  float outline = 0;
  Color outlineColor = kBlack;

  // The whole text, markup included.
  const std::string& get() const;
  void set(std::string_view text);
  // Shows the word of that key in whichever language is chosen.
  void setWord(std::string_view key);
  // Shows only the first share of the letters, until the text is set again.
  void reveal(float share) { revealed_ = share; }
  // The share of its letters that shows: under 1 while it is being typed.
  float revealed() const { return revealed_; }

  // The room that it takes, in the object's units.
  Vec2 extent();
  // Whether it leaves its rectangle even at the smallest size.
  bool overflows();
  // The font size after shrinking to fit.
  float fittedSize();
  // Its lines, in ems of the fitted size.
  const TextLayout& layout();
  // Its box less the margins that it keeps, in ems of the fitted size. Only a text that could not fit otherwise has
  // none.
  Vec2 room() const;
  // From the left and from the top: 0, 0.5 or 1.
  Vec2 alignment() const { return alignment_; }
  float lineHeight() const { return lineHeight_; }
  // Where each line's letters stand, an em tall, in the object's units.
  std::vector<Rect> lineRects();

  void draw(const Brush& brush) override;

 protected:
  void configure(Attributes& attributes) override;

 private:
  void layOut();
  void evenOutLines(float width);
  void drawLetters(const Brush& brush, float grown) const;

  std::string text_;
  std::string word_;
  float revealed_ = 1;
  float leastSize_ = 16;
  float lineHeight_ = 1.3f;
  Vec2 alignment_{0.5f};  // from the left and from the top
  bool bold_ = false;
  bool wraps_ = true;
  bool onDark_ = false;
  std::optional<Language> ownFace_;

  // What the layout was made for.
  struct Conditions {
    Vec2 box;
    float fontSize;
    Language language;
    bool operator==(const Conditions&) const = default;
  };
  std::optional<Conditions> laidOutFor_;
  TextLayout layout_;
  float fittedSize_ = 0;
  float margin_ = 0;  // in ems
  bool fits_ = true;
};

}  // namespace qv
