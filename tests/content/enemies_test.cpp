// The clips are the enemies' behaviour: a skill without events does nothing, and one that never rests stalls the wave.
#include <set>

#include "data/loaded_table.h"
#include "support/content.h"
#include "tables/enemy_table.h"
#include "units/enemy/enemy_events.h"
#include "units/enemy/enemy_scripts.h"

namespace qv {
namespace {

// Brings together the enemy table, the unit templates and the animation controllers. skills goes
// from each code to its bands and from each band's trigger to the state it leads to; the tests
// then walk the events of those states.
class EnemyContent : public test::ContentTest {
 protected:
  // The state's next is a position in the controller's own list of states, so it means nothing
  // without the controller beside it.
  struct Skill {
    std::string code;
    const Controller* controller;
    const AnimationState* state;
  };

  // The controller is the one that the unit template names, and the template must carry the same
  // code in its Enemy_Type as in its path.
  const Controller* controllerOf(std::string_view code) {
    const pugi::xml_node unit = resources().document(fmt::format("Enemy/Enemy_{}", code));
    EXPECT_EQ(unit.attribute("Enemy_Type").value(), code);
    return Controller::load(resources(), unit.attribute("controller").value());
  }

  const EnemyTable& enemies() { return loadedTable<EnemyTable>(resources(), EnemyTable::kPath); }

  // One entry for each band, not for each skill: a skill that stands in two bands of an enemy is
  // listed twice, and the total in the test below counts it so.
  std::vector<Skill> skills() {
    std::vector<Skill> all;
    for (const std::string& code : enemies().codes()) {
      const Controller* controller = controllerOf(code);
      for (const Band& band : enemies().MakeEnemyClass(code)->actions.bands) {
        // Raising the guard is left out here; the next test looks for its states by name.
        if (!controller || band.skill == kRaiseGuard) continue;
        // Followed from the starting state, where an enemy rests. A trigger that leads nowhere is
        // reported and then skipped, so the states in the list are not null.
        const AnimationState* state = controller->follow(controller->states[controller->start], triggerOf(band.skill));
        EXPECT_TRUE(state) << code << " has no " << triggerOf(band.skill);
        if (state) all.push_back({code, controller, state});
      }
    }
    return all;
  }

  static bool firesKey(const AnimationEvent& event) { return event.operation.starts_with("AniEvent"); }
};

TEST_F(EnemyContent, EveryEnemyHasARowAFigureAndItsReactions) {
  const std::vector<std::string> templates = documents("template");
  int count = 0;
  for (const std::string& path : templates) {
    if (!path.starts_with("Enemy/Enemy_")) continue;
    const std::string code = replaceAll(path, "Enemy/Enemy_", "");
    SCOPED_TRACE(code);
    ++count;
    const Enemy* record = enemies().MakeEnemyClass(code);
    const Controller* controller = controllerOf(code);
    ASSERT_TRUE(record && controller && controller->rig);
    const ActionRow* row = &record->actions;
    // A band is given by its last roll, so the final one has to end on 99 or the highest rolls
    // would find no action.
    EXPECT_EQ(row->bands.back().lastRoll, 99);
    const AnimationState& rest = controller->states[controller->start];
    EXPECT_EQ(rest.name, "idle_1");
    EXPECT_TRUE(controller->follow(rest, "death"));
    ASSERT_TRUE(controller->follow(rest, "hit_1"));
    // The hit has to lead back to the starting state. For death it is enough that the state
    // exists.
    EXPECT_EQ(controller->follow(rest, "hit_1")->next, static_cast<int>(controller->start));
    // Having both guard states and having a Guarded temper must go together, so a guarded enemy
    // that lacks either state fails.
    EXPECT_EQ(controller->find(kRaiseGuard) && controller->find(kLowerGuard),
              row->temper == ActionRow::Temper::Guarded);
    // One that fights apart stands at a point of the field, and its body carries its bars.
    if (!record->apart.empty()) {
      const std::string point = "PositionPoint_" + record->apart;
      const auto byName = [](std::string_view name) {
        return [name](pugi::xml_node node) { return node.attribute("name").value() == name; };
      };
      EXPECT_TRUE(resources().document("Scene/Battle").find_node(byName(point))) << point;
      EXPECT_TRUE(resources().document(path).find_node(byName("Body"))) << "no Body";
    }
  }
  // Counted over the template files, each of which looks up its row, whereas skills starts from
  // the codes in the table.
  EXPECT_EQ(count, 59);
}

TEST_F(EnemyContent, EverySkillDoesSomethingAndComesToRest) {
  const std::vector<Skill> all = skills();
  EXPECT_EQ(all.size(), 161u);
  for (const auto& [code, controller, state] : all) {
    SCOPED_TRACE(code + " " + state->name);
    EXPECT_EQ(state->next, static_cast<int>(controller->start));
    int deeds = 0, scripts = 0;
    // The marks of the attack lock in the order they come. Once two are noted the lock is over, so
    // a key fired after AttackEnd fails the check below.
    std::vector<std::string> brackets;
    for (const AnimationEvent& event : state->events) {
      // An event set later than the end of its clip would not be reached.
      EXPECT_LE(event.time, state->clip->length);
      if (event.text == "AttackStart" || event.text == "AttackEnd") {
        brackets.push_back(event.text);
      } else if (firesKey(event)) {
        EXPECT_TRUE(enemyEvent(event.text)) << event.text;
        EXPECT_GT(event.number, 0);
        EXPECT_LT(brackets.size(), 2u) << event.text << " comes after the lock is free";
        ++deeds;
      } else if (event.operation == "AniEffect") {
        EXPECT_TRUE(enemyScripts().contains(event.text)) << event.text;
        ++scripts;
      } else if (event.operation == "AniCamera") {
        EXPECT_TRUE(named<Shake>(event.text)) << event.text;
      } else {
        EXPECT_EQ(event.operation, "AniSound");
        EXPECT_TRUE(resources().document("Sound/GameKeys").find_child_by_attribute("name", event.text.c_str()))
            << event.text;
      }
    }
    // Sounds and camera shakes are not counted, so a skill made of those alone fails.
    EXPECT_GT(deeds + scripts, 0);
    // A script frees the lock itself, and the dragon only lands when the tick frees it.
    const bool bracketed = scripts == 0 && code != "Boss_Z";
    // Compared as a whole list, so a missing, doubled or swapped mark fails. A skill that runs a
    // script must have no marks at all.
    EXPECT_EQ(brackets,
              bracketed ? (std::vector<std::string>{"AttackStart", "AttackEnd"}) : std::vector<std::string>{});
  }
}

// The test before asks that what is fired is known; this one asks that what is known is fired. A
// key or script that loses its last user fails here and can then be removed or put to use.
TEST_F(EnemyContent, EveryKeyAndScriptIsInUse) {
  // These are fired by scripts.
  std::set<std::string, std::less<>> used{"AttackBack", "StunAll", "PoisonAll", "BleedingAll", "InvincibleAll"};
  std::set<std::string> scripts;
  for (const Skill& skill : skills()) {
    for (const AnimationEvent& event : skill.state->events) {
      if (firesKey(event)) used.insert(event.text);
      if (event.operation == "AniEffect") scripts.insert(event.text);
    }
  }
  for (const EnemyEvent& event : enemyEvents()) EXPECT_TRUE(used.contains(event.key)) << event.key;
  for (const auto& [name, script] : enemyScripts()) EXPECT_TRUE(scripts.contains(name)) << name;
}

}  // namespace
}  // namespace qv
