#include <utf8.h>

#include "support/sandbox.h"

namespace qv::test {
namespace {

using LineBreaking = Sandbox;

std::string linesOf(const TextLayout& layout) {
  std::string joined;
  for (const TextLayout::Line& line : layout.lines()) {
    if (!joined.empty()) joined += '|';
    for (size_t n = line.begin; n < line.end; ++n) utf8::append(layout.letters()[n].code, std::back_inserter(joined));
  }
  return joined;
}

// Texts of the game in 20 px letters, in boxes that hold so many full-width letters and the margins beside them.
TEST_F(LineBreaking, LinesAreFilledAndWordsNumbersAndMarksKeptWhole) {
  struct Case {
    const char* face;
    const char* align;
    int width;  // in letters of a full em
    const char* text;
    const char* lines;
  };
  const Case cases[] = {
      // A loading tip fills its first line, where balancing would end it halfway.
      {"CH1", "center", 22, "耐力蓄满后会变成1点行动力。攒下行动力来施放强力技能吧。",
       "耐力蓄满后会变成1点行动力。攒下行动力来施放|强力技能吧。"},
      {"JP", "center", 30, "スタミナが満タンになると行動力が1増えます。行動力をためて強力なスキルを使いましょう。",
       "スタミナが満タンになると行動力が1増えます。行動力をためて強|力なスキルを使いましょう。"},
      // A katakana word stays whole, unless it is longer than a line, and no line starts with the long-vowel mark.
      {"JP", "left", 10, "初代女王のルーンの大剣", "初代女王のルーン|の大剣"},
      {"JP", "left", 4, "のダメージを与え、30秒間、防御力を", "の|ダメージ|を与え、|30秒間、|防御力を"},
      {"JP", "center", 5, "カーテンコール", "カーテン|コール"},
      {"JP", "left", 7, "攻撃力+1、会心ダメージとボス特効+0.1%。", "攻撃力+1、会心|ダメージとボス|特効+0.1%。"},
      // A number keeps its per cent, even across a blank.
      {"CH1", "left", 9, "对前排敌人造成 100 % 的伤害。", "对前排敌人造成|100 % 的伤害。"},
      // No line ends on an opening bracket or starts with a closing one.
      {"JP", "left", 8, "とどめを刺した姫は「1.5倍」の経験値を得ます。",
       "とどめを刺した姫|は「1.5倍」の経|験値を得ます。"},
      // Korean breaks at its blanks only, and English between words.
      {"KO", "left", 12, "다친 공주는 대기 중인 공주와 교대시켜 지키세요.",
       "다친 공주는 대기 중인 공주와|교대시켜 지키세요."},
      {"EN", "center", 10, "First Queen's Runeblade", "First Queen's|Runeblade"},
  };
  for (const Case& each : cases) {
    open(fmt::format("<canvas><text name='T' size='{} 2000' font='20' face='{}' align='{}'/></canvas>",
                     each.width * 20 + 10, each.face, each.align));
    Text& text = object("T").text();
    text.set(each.text);
    EXPECT_EQ(linesOf(text.layout()), each.lines) << each.text;
    EXPECT_EQ(text.fittedSize(), 20) << each.text;
  }
}

}  // namespace
}  // namespace qv::test
