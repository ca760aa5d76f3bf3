// What the enemy templates count on in every enemy's drawing and motions.
#include <map>

#include "engine/anim/clip.h"
#include "support/content.h"

namespace qv {
namespace {

class Bestiary : public test::ContentTest {
 protected:
  // Calls check with the table row and the motions of each enemy in turn. The count of 59 keeps an
  // empty or shortened table from passing. A failed ASSERT here ends the whole walk, while one
  // inside check leaves just that call, so the next enemy is still looked at.
  template <class Check>
  void forEveryEnemy(Check check) {
    pugi::xml_document table;
    ASSERT_TRUE(table.load_file(SOURCE_FOLDER "/content/data/bestiary.xml"));
    const pugi::xpath_node_set rows = table.select_nodes("//row");
    ASSERT_EQ(rows.size(), 59u);
    for (const pugi::xpath_node& row : rows) {
      const std::string code = row.node().attribute("code").value();
      SCOPED_TRACE(code);
      const Controller* motions = Controller::load(resources(), "Clips/Enemy/" + code);
      ASSERT_TRUE(motions && motions->rig);
      check(row.node(), *motions);
    }
  }
};

TEST_F(Bestiary, EveryEnemyHasItsMotionsAtTheAgreedLengths) {
  const std::map<std::string, float> lengths = {{"attack", 0.9f}, {"heavy", 1.3f}, {"flurry", 1.4f},
                                                {"cast", 1.2f},   {"hit", 0.35f},  {"death", 0.8f}};
  // The idle motion has to loop but may have any length. Each motion is asserted before its clip
  // is read, since a missing one would give a null pointer.
  forEveryEnemy([&](pugi::xml_node, const Controller& motions) {
    ASSERT_TRUE(motions.find("idle"));
    EXPECT_TRUE(motions.find("idle")->clip->loops);
    for (const auto& [name, length] : lengths) {
      ASSERT_TRUE(motions.find(name)) << name;
      EXPECT_FLOAT_EQ(motions.find(name)->clip->length, length) << name;
    }
  });
}

// Bars, marks and numbers are placed by the listed height.
TEST_F(Bestiary, TheListedHeightIsTheDrawingsOwn) {
  forEveryEnemy([](pugi::xml_node row, const Controller& motions) {
    if (row.attribute("family").value() == std::string_view("reflection")) return;  // their weapons tower over them
    // The highest upper edge among the parts that are drawn normally, measured up from 0. With a
    // listed height of 200, tops from 185 to 215 pass.
    float top = 0;
    for (const RigPart& part : motions.rig->parts) {
      if (part.region.texture && !part.hidden && !part.additive) top = std::max(top, part.bounds.max.y);
    }
    EXPECT_NEAR(row.attribute("height").as_float(), top, 15);
  });
}

}  // namespace
}  // namespace qv
