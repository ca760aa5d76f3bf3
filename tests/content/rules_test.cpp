// What the rules count on in the enemy file and the word table.
#include <set>

#include "data/common.h"
#include "data/keys.h"
#include "data/loaded_table.h"
#include "data/stats.h"
#include "support/content.h"
#include "tables/enemy_table.h"
#include "tables/floors.h"

namespace qv {
namespace {

using RulesContent = test::ContentTest;

// First gathers the codes from the waves of team B on each floor of each dungeon, then looks every
// code up in the enemy table.
TEST_F(RulesContent, EveryEnemyOnAFloorHasARecordThatLetsItAct) {
  std::set<std::string> codes;
  for (const Dungeon dungeon : allOf<Dungeon>()) {
    for (int index = 0; index < rowOf(dungeon).floors; ++index) {
      for (const Wave& wave : wavesOf(FloorEnemyList(dungeon, TeamType::B, index)))
        codes.insert(wave.begin(), wave.end());
    }
  }
  // Counts distinct codes, so an enemy met on ten floors counts once. The exact number also
  // catches floor lists that come back empty, which would leave the loop below nothing to check.
  EXPECT_EQ(codes.size(), 59u);

  const EnemyTable& table = loadedTable<EnemyTable>(resources(), EnemyTable::kPath);
  for (const std::string& code : codes) {
    const Enemy* enemy = table.MakeEnemyClass(code);
    // Must be fatal, since the next lines read through the pointer.
    ASSERT_TRUE(enemy) << code;
    // The dearest action has to fit under the maximum: a cost of 5 against 5 passes, 6 against 5
    // fails, as such an action could never be paid for.
    EXPECT_GE(enemy->stats[Stat::Max_Behavior], enemy->actions.dearest()) << code;
    EXPECT_GT(enemy->stats[Stat::ST_Regen], 0) << code;
    EXPECT_GT(enemy->stats[Stat::Max_HP], 0) << code;
  }
}

TEST_F(RulesContent, EveryNameAndDescriptionJoinsCleanlyInEveryLanguage) {
  Words& words = game_.words();
  words.load(resources().text("XML/Lang"));
  for (const char* language : kLanguageColumns) {
    // Set before any text is gathered, so that the look-ups below are made under this language.
    game_.prefs().setString(keys::Lang, language);
    // Starts empty for each language, so a failure is printed with the language that its text was
    // gathered under.
    std::vector<std::string> texts;
    for (const PrincessType type : PrincessTypes) {
      texts.push_back(Common::getPrincessName(words, type));
      texts.push_back(Common::getPrincessClassName(words, type));
      for (int slot = 0; slot < kSkillSlots; ++slot) {
        texts.push_back(Common::getSkillName(words, type, slot));
        texts.push_back(Common::getSkillDesc(words, game_.prefs(), type, slot, 1));
      }
    }
    for (const StatRow& stat : kStats) texts.push_back(Common::getOptionName(words, stat.name));
    for (const ItemKindRow& kind : kItemKinds) {
      // A kind without a word has no text to look up, and would only fail the check for empty
      // text.
      if (!kind.word.empty()) texts.push_back(words.text(kind.word));
    }
    for (const int level : {1, 20, 40, 60, 80}) texts.push_back(Common::getPrincessLevelName(words, level));
    for (const Dungeon dungeon : {Dungeon::B, Dungeon::K, Dungeon::UNLIMITED}) {
      texts.push_back(Common::getOpenDungeonCondition(words, dungeon));
    }
    for (const std::string& text : texts) {
      // Catches joins that went wrong: an empty piece between two spaces leaves "Fire  Bolt", and
      // one at the front leaves " Bolt". The brackets in the message make such outer spaces
      // visible.
      EXPECT_TRUE(!text.empty() && trim(text) == text && !contains(text, "  ")) << language << " [" << text << "]";
    }
  }
}

}  // namespace
}  // namespace qv
