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
       "スタミナが満タンになると行動力が1増えます。行動力をためて|強力なスキルを使いましょう。"},
      // A centred line may end after a sentence near its end; a left-aligned one is filled.
      {"CH2", "center", 21, "最要感謝的是你，與我們一同奪回清晨。願你一路順風！",
       "最要感謝的是你，與我們一同奪回清晨。|願你一路順風！"},
      {"CH2", "left", 21, "最要感謝的是你，與我們一同奪回清晨。願你一路順風！",
       "最要感謝的是你，與我們一同奪回清晨。願你一|路順風！"},
      // A katakana word stays whole, unless it is longer than a line, and no line starts with the long-vowel mark.
      {"JP", "left", 10, "初代女王のルーンの大剣", "初代女王の|ルーンの大剣"},
      {"JP", "left", 4, "のダメージを与え、30秒間、防御力を", "の|ダメージ|を与え、|30秒間、|防御力を"},
      {"JP", "center", 5, "カーテンコール", "カーテン|コール"},
      // A short last line is better than one that starts with a particle.
      {"JP", "center", 5, "夜明けの号令", "夜明けの|号令"},
      {"JP", "left", 7, "攻撃力+1、会心ダメージとボス特効+0.1%。", "攻撃力+1、|会心ダメージと|ボス特効|+0.1%。"},
      // A number keeps its per cent, even across a blank, and the word that counts it.
      {"CH1", "left", 9, "对前排敌人造成 100 % 的伤害。", "对前排敌人造成|100 % 的伤害。"},
      {"CH1", "left", 10, "在有人倒下之前，每5秒可换人一次。", "在有人倒下之前，|每5秒可换人一次。"},
      {"JP", "left", 10, "2つ目のチームは第2章から出撃します。", "2つ目のチームは|第2章から|出撃します。"},
      // No line ends on an opening bracket or starts with a closing one.
      {"JP", "left", 8, "とどめを刺した姫は「1.5倍」の経験値を得ます。",
       "とどめを刺した|姫は「1.5倍」の|経験値を得ます。"},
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

// Japanese words are told by their letters, Chinese ones from the game's list; where no break between words lies near a
// line's end, it parts a word after all.
TEST_F(LineBreaking, WordsStayWholeWhereALineCanEndNearThem) {
  write("XML/Lang",
        "<WordList><whole CH1='生命 恢复 生命恢复 最大 防御力 眩晕 抗性 伤害 敌人 前排 造成 一路顺风 行动力 施放 强力 "
        "技能'"
        " CH2='生命 恢復 最大 防禦力 感謝 我們 一同 清晨 奪回 一路順風'/><whole JP='手に入'/></WordList>");
  struct Case {
    const char* face;
    int width;  // in letters of a full em
    const char* text;
    const char* lines;
  };
  const Case cases[] = {
      // A kanji keeps the kana that inflect it, a run of kanji stays whole, and a line may end after the particle を.
      {"JP", 15, "刻まれたルーンが重さの半分を受け持つ。", "刻まれたルーンが重さの半分を|受け持つ。"},
      {"JP", 6, "行動力をためて強力なスキルを使いましょう。", "行動力を|ためて強力な|スキルを|使い|ましょう。"},
      // A verb made of two keeps its halves together, and so does a listed set phrase; the particle に before
      // another word and an adjective before its noun still end a line.
      {"JP", 9, "ひとりでに動いて攻撃を受け止める。", "ひとりでに動いて|攻撃を受け止める。"},
      {"JP", 7, "ひとりでに攻撃を受け止める。", "ひとりでに|攻撃を|受け止める。"},
      {"JP", 9, "装備を捨てると手に入ります。", "装備を捨てると|手に入ります。"},
      {"JP", 6, "姫は森に入ります。", "姫は森に|入ります。"},
      {"JP", 6, "とても強い攻撃です。", "とても強い|攻撃です。"},
      // A verb's て form and the verb that helps it are two words, where a last line of two letters is best mended.
      {"JP", 28, "ですが、肩の上の方には降りるようおっしゃってくださいまし！",
       "ですが、肩の上の方には降りるようおっしゃって|くださいまし！"},
      // A word of katakana and kanji is one word: it keeps whole where a break between words lies near, and over a
      // short last line; out of reach of one, it parts where they meet rather than inside its kanji.
      {"JP", 8, "スキルブックはスキル画面で使う。", "スキルブックは|スキル画面で|使う。"},
      {"JP", 6, "姫はスキル画面を開く。", "姫はスキル|画面を開く。"},
      {"JP", 20, "スキルブックは姫ごとに専用です。スキル画面で使ってスキルを強化しましょう。",
       "スキルブックは姫ごとに専用です。スキル|画面で使ってスキルを強化しましょう。"},
      // Listed words stay whole, and the longest listed wins; the unlisted break anywhere.
      {"CH1", 13, "最大生命+3，防御力+1，生命恢复+0.1，眩晕抗性+0.1%。",
       "最大生命+3，防御力+1，|生命恢复+0.1，眩晕抗性|+0.1%。"},
      {"CH1", 6, "对前排敌人造成 100 % 的伤害。", "对前排敌人|造成 100 %|的伤害。"},
      {"CH2", 21, "最要感謝的是你，與我們一同奪回清晨。願你一路順風！",
       "最要感謝的是你，與我們一同奪回清晨。願你|一路順風！"},
      {"CH1", 10, "攒下行动力来施放强力技能吧。", "攒下行动力来施放强力|技能吧。"},
      // Too far from the end of the line, a word is parted after all.
      {"CH1", 3, "一路顺风的伤害", "一路顺|风的|伤害"},
  };
  for (const Case& each : cases) {
    open(fmt::format("<canvas><text name='T' size='{} 2000' font='20' face='{}' align='left'/></canvas>",
                     each.width * 20 + 10, each.face));
    Text& text = object("T").text();
    text.set(each.text);
    EXPECT_EQ(linesOf(text.layout()), each.lines) << each.text;
  }
}

// A description is joined from its words and figures with blanks, where Japanese and Chinese write none about a
// number, as their own words write "30秒": there they take no room. Korean and English keep theirs, and so does a
// Latin word before a number, and a number before its per cent.
TEST_F(LineBreaking, JapaneseAndChineseWriteNoBlanksAboutNumbers) {
  struct Case {
    const char* face;
    const char* joined;
    const char* unspaced;
    bool asWide;
  };
  const Case cases[] = {
      {"JP", "30秒間、攻撃力が 20% 上昇。", "30秒間、攻撃力が20%上昇。", true},
      {"JP", "前衛の敵に 150% のダメージ。", "前衛の敵に150%のダメージ。", true},
      {"JP", "LV 10", "LV10", false},
      {"CH1", "标记一名敌人30秒，使其受到约 40% 的额外伤害。", "标记一名敌人30秒，使其受到约40%的额外伤害。", true},
      {"CH2", "30秒內獲得 28% 的攻擊力加成。", "30秒內獲得28%的攻擊力加成。", true},
      {"CH1", "对前排敌人造成 100 % 的伤害。", "对前排敌人造成100%的伤害。", false},
      {"CH1", "LV 10", "LV10", false},
      {"KO", "공격력이 28% 증가합니다.", "공격력이28%증가합니다.", false},
      {"EN", "rises by 20% for", "rises by20%for", false},
  };
  for (const Case& each : cases) {
    open(fmt::format("<canvas><text name='T' size='2000 200' font='20' face='{}' align='left'/></canvas>", each.face));
    Text& text = object("T").text();
    const auto widthOf = [&](const char* written) {
      text.set(written);
      return text.layout().widest();
    };
    const float joined = widthOf(each.joined), unspaced = widthOf(each.unspaced);
    EXPECT_EQ(std::abs(joined - unspaced) < 0.01f, each.asWide) << each.joined;
  }
}

}  // namespace
}  // namespace qv::test
