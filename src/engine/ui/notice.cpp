/*
 * Wraps a message in ems, then places it glyph by glyph in a new draw list, its lines centred
 * around the origin.
 */
#include "engine/ui/notice.h"

#include "engine/gfx/graphic.h"
#include "engine/ui/text_layout.h"

namespace qv {

DrawList noticeOf(std::string_view message, Fonts& fonts, Language face) {
  constexpr float kSize = 26, kPitch = 40, kWidth = 1040;
  TextLayout layout;
  layout.read(message, fonts, face, false);
  layout.wrap(kWidth / kSize);

  DrawList list{.background = Color::bytes(38, 26, 52)};
  const Brush brush{list};
  // The baseline of the first line, from which each further line drops by kPitch: one line sits at
  // -6, two at 14 and -26.
  Vec2 pen{0, static_cast<float>(layout.lines().size()) * kPitch / 2 - kSize};
  for (const TextLayout::Line& line : layout.lines()) {
    pen.x = -line.width * kSize / 2;
    for (size_t n = line.begin; n < line.end; ++n) {
      const TextLayout::Letter& letter = layout.letters()[n];
      if (letter.code > U' ') brush.glyph({letter.code, face, false, kSize}, pen, kWhite);
      pen.x += letter.advance * kSize;
    }
    pen.y -= kPitch;
  }
  return list;
}

}  // namespace qv
