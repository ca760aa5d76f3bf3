#include <map>
#include <set>

#include "battle/effects/ani_manager_cntr.h"
#include "data/loaded_table.h"
#include "shell/camera_cntr.h"
#include "tables/enemy_table.h"
#include "units/enemy/enemy_field.h"

namespace qv {
namespace {

using enum BattlePosition;

class EnemySkills : public test::EnemyField {
 protected:
  // The trigger that the roll starts, or "".
  std::string roll(int number, int who = 1) {
    enemy(who).object().animator().enter("idle_1");
    enemy(who).mind.choose(number);
    driver_.frame();
    enemyTeam().InitAction();
    const std::string state(enemy(who).object().animator().state());
    return state == "idle_1" ? "" : state;
  }

  // How many hits each princess takes, by her number, until the attacker is done.
  std::string hitsOf(const std::function<void()>& attack) {
    for (Unit* princess : team().everyone()) princess->TicCount = 0;
    attack();
    EXPECT_TRUE(driver_.until(10, [&] { return !enemyTeam().EnemyTeamEffect_Status; }));
    std::string hits;
    for (int number = 1; number <= kTeamSize; ++number) hits += fmt::format("{:x}", team().unit(number)->TicCount);
    return hits;
  }
};

TEST_F(EnemySkills, ALungeFromTheBackOfTheLineArrivesWithItsBlowAndComesHome) {
  wave({"A", "E", "Boss_A"});
  const Animator& figure = enemy(3).object().animator();
  const Unit& front = *team().at(BattlePosition::Front);
  const float frontX = front.object().position.x;
  enemy(3).Skill("1");
  ASSERT_TRUE(driver_.until(1, [&] { return front.HP < kEndless; }));
  const float snout = enemy(3).object().position.x + figure.travel().x - 3.5f;  // half the ram's width
  EXPECT_NEAR(snout, frontX, 1);
  driver_.wait(1);
  EXPECT_EQ(figure.travel().x, 0);
}

// A blow that picks its princess by chance is drawn before its shot leaves: each of the Prism Widow's three beams comes
// down on the one it strikes, wherever she stands in the line, and not on the front or the middle whoever is struck.
TEST_F(EnemySkills, AShotAtOneChosenByChanceFliesToTheOneItStrikes) {
  wave({"Boss_C"});
  const Animator& figure = enemy().object().animator();
  std::set<BattlePosition> struck;
  for (int cast = 0; cast < 15 && struck.size() < 3; ++cast) {
    enemy().Skill("1");
    for (int frame = 0; frame < 120 && enemyTeam().attacking(); ++frame) {
      std::map<BattlePosition, float> health;
      for (const BattlePosition place : {Front, Middle, Back}) health[place] = team().at(place)->HP;
      driver_.frame();
      for (const auto& [place, before] : health) {
        if (team().at(place)->HP == before) continue;
        struck.insert(place);
        const std::optional<Rect> shot = figure.drawnPart("shot");
        ASSERT_TRUE(shot);
        // Its nose, the end towards the princesses.
        const auto away = [&](BattlePosition from) {
          return std::abs(shot->min.x - team().at(from)->object().worldPosition().x);
        };
        for (const BattlePosition other : {Front, Middle, Back}) {
          if (other == place) continue;
          EXPECT_LT(away(place), away(other)) << "a beam on the princess at " << static_cast<int>(place);
        }
      }
    }
    enemyTeam().InitAction();
  }
  EXPECT_EQ(struck.size(), 3u) << "the beams came down on each place of the line";
}

// In a boss's wave the front may rest closer to the princesses than its striking distance; its charge lands where it
// would from its own place, not deeper in her.
TEST_F(EnemySkills, OneThatRestsCloserStillStrikesFromItsStrikingDistance) {
  const auto struck = [&](std::initializer_list<std::string_view> codes) {
    wave(codes);
    driver_.wait(0.6f);
    const Unit& front = *team().at(BattlePosition::Front);
    const float before = front.HP;
    const Object& body = enemy(1).object();
    const float resting = body.position.x;
    enemy(1).Skill("3");
    EXPECT_TRUE(driver_.until(2, [&] { return front.HP < before; }));
    const float drawn = body.position.x + body.animator().travel().x * body.scale.x;
    driver_.wait(1.5f);
    enemyTeam().InitAction();
    return std::pair{resting, drawn};
  };
  const auto [home, alone] = struck({"C", "E"});
  const auto [closer, crowded] = struck({"C", "F", "Boss_A"});
  ASSERT_LT(closer, home - 0.2f) << "the front gives way in the boss's wave";
  EXPECT_NEAR(crowded, alone, 0.05f);
}

TEST_F(EnemySkills, EveryEnemyUsesItsWholeRowAndAlwaysFreesTheLock) {
  const EnemyTable& enemies = loadedTable<EnemyTable>(driver_.game().resources(), EnemyTable::kPath);
  EXPECT_EQ(enemies.codes().size(), 59u);
  for (const std::string& code : enemies.codes()) {
    SCOPED_TRACE(code);
    std::set<std::string> unused;
    for (const Band& band : enemies.MakeEnemyClass(code)->actions.bands) unused.insert(triggerOf(band.skill));
    for (int round = 0; round < 200 && !unused.empty(); ++round) {
      // Between them the rounds meet every need: in front and behind, hurt, and before a short or a buffed line.
      const int who = code == "Boss_Z" ? 1 : 1 + round % 2;
      if (code == "Boss_Z") {
        wave({code});
      } else {
        wave({code, code});
      }
      refreshTeam();
      Unit& front = *team().at(Front);
      for (const Mark mark : {Mark::ATKUp, Mark::DEFUp}) front.marks.put(mark, 0);
      front.object().call("SliderUpdate");
      Unit& middle = *team().at(Middle);
      middle.object().setActive(round % 3 != 2);
      team().regroup();
      Enemy_Cntr& unit = enemy(who);
      unit.HP = 400;
      unit.Behavior = 5;
      unit.SliderUpdate();
      middle.object().show();
      team().regroup();

      driver_.frame();
      const std::string state(unit.object().animator().state());
      if (unused.erase(state) == 0 || state == kRaiseGuard) continue;
      EXPECT_EQ(enemyTeam().EnemyTeamAttack_No, who) << state;
      EXPECT_LT(unit.Behavior, 5) << state;
      unit.Behavior = 0;
      EXPECT_TRUE(driver_.until(6, [&] { return unit.SliderUpdate(), !enemyTeam().attacking(); })) << state;
      EXPECT_TRUE(driver_.until(3, [&] { return unit.object().animator().state() != state; })) << state;
      EXPECT_TRUE(enemyTeam().at(Front)) << state;
    }
    EXPECT_EQ(unused, std::set<std::string>{});
  }
}

TEST_F(EnemySkills, AnEnemySavesUpForWhatItChose) {
  wave({"B"});
  enemy().Behavior = 2;
  EXPECT_EQ(roll(100), "");
  EXPECT_EQ(roll(80), "");
  EXPECT_EQ(roll(0), "") << "the cheap skill is not chosen in its place";
  enemy().Behavior = 3;
  EXPECT_EQ(roll(100), "skill_1");
  EXPECT_EQ(enemy().Behavior, 0);

  // C drops a saved buff that an ally has given it meanwhile; N does not look again.
  for (const auto& [code, started] : {std::pair{"C", ""}, {"N", "skill_2"}}) {
    wave({code});
    enemy().Behavior = 1;
    roll(60);
    enemy().ATKUp(1);
    enemy().Behavior = 2;
    EXPECT_EQ(roll(100), started) << code;
  }

  wave({"AA"});
  enemy().Behavior = 1;
  roll(40);
  EXPECT_EQ(roll(10), "skill_1") << "it chooses anew";

  wave({"AH"});
  enemy().Behavior = 2;
  EXPECT_EQ(roll(40), "skill_2");
  EXPECT_EQ(enemy().Behavior, 1);
}

TEST_F(EnemySkills, TheGuardIsFreeTakesNoLockAndMovesNobody) {
  wave({"K", "A", "B"});
  enemyTeam().Selected_Enemy_No = 3;
  enemy().mind.choose(0);
  EXPECT_TRUE(enemy().Status_Guard);
  EXPECT_FALSE(enemyTeam().attacking());
  EXPECT_EQ(order(), "123");
  enemyTeam().Selected_Enemy_No = 4;
  enemyTeam().MoveLeft();
  EXPECT_EQ(order(), "123") << "a step for nobody";
  driver_.frame();

  EXPECT_EQ(roll(50), "");
  enemy().Behavior = 1;
  EXPECT_EQ(roll(100), "") << "it saves nothing";
  EXPECT_EQ(roll(50), "skill_1");
  EXPECT_FALSE(enemy().Status_Guard);
}

TEST_F(EnemySkills, OneAttacksAtATimeAndStepsUpToDoIt) {
  wave({"AK", "AK", "A"});
  enemy(3).Skill("1");
  EXPECT_EQ(order(), "312");
  enemy(1).Behavior = 5;
  tick(30, 1);
  EXPECT_EQ(enemy(1).Behavior, 5);
  enemy(1).CancelAttack();
  EXPECT_EQ(enemyTeam().EnemyTeamAttack_No, 3) << "only the holder can give it up";

  driver_.wait(1.2f);
  EXPECT_FALSE(enemyTeam().attacking());
  EXPECT_FLOAT_EQ(enemy(3).object().position.x, enemyTeam().standX(Front));
  // At its place, or a breath behind it where the two before it need the room.
  EXPECT_NEAR(enemy(2).object().position.x, enemyTeam().standX(Back), 0.01f);
  EXPECT_LT(team().at(Front)->HP, kEndless);

  wave({"Boss_C", "A", "B"});
  enemy().Skill("1");
  EXPECT_EQ(order(), "231");
}

TEST_F(EnemySkills, TheDragonLandsAlsoWhenItIsStunnedInTheAir) {
  wave({"Boss_Z"});
  enemy().Skill("2");
  driver_.wait(0.3f);
  tick(1);
  EXPECT_FALSE(enemyTeam().at(Front));
  EXPECT_TRUE(enemy().marks.on(Mark::Invincible));
  enemy().StunSkill(0);
  tick(1);
  EXPECT_EQ(enemyTeam().at(Front), &enemy());
  EXPECT_FALSE(enemy().marks.on(Mark::Invincible));
}

TEST_F(EnemySkills, KeysAndScriptsReachWhomTheyShould) {
  wave({"A"});
  for (const auto& [key, hits] : {std::pair{"AttackIn", "11100"},
                                  {"AttackAll", "11111"},
                                  {"AttackBackFirst", "00100"},
                                  {"PoisonMiddle", "01000"},
                                  {"attackall", "00000"}}) {
    EXPECT_EQ(hitsOf([&, key = key] { enemy().AniEvent(key); }), hits) << key;
  }
  for (const auto& [script, hits] : {std::pair{"Meteo", "11111"},
                                     {"3Blizard", "33333"},
                                     {"5BloodSpear", "55555"},
                                     {"NeedleRain", "55555"},
                                     {"Cyclone", "55000"},
                                     {"WindBlade", "aaa00"},
                                     {"Thunder", "11100"},
                                     {"PowerShot", "21111"},
                                     {"meteo", "00000"}}) {
    enemyTeam().takeLock(1);
    EXPECT_EQ(hitsOf([&, script = script] { enemy().AniEffect(script); }), hits) << script;
    EXPECT_FALSE(enemyTeam().attacking()) << script;
  }
  const std::string stunned = hitsOf([&] {
    for (int n = 0; n < 15; ++n) enemy().AniEvent("StunRandom");
  });
  EXPECT_EQ(stunned.back(), '0') << "the reserve is spared";
}

// A blow on the whole line sparks on each princess at once, so each spark is small and low, about her hips, and no
// face is whited out; a blow on one princess sparks in full across her. A Reflection's skill that sweeps the line with
// blows on one princess after another (bolts, a whirlwind, a gust) sparks as the blows on the whole line do, whatever
// its keys reach.
TEST_F(EnemySkills, ABlowOnTheWholeLineSparksSmallAndLowOnEach) {
  wave({"I"});
  struct Sparked {
    float lowest = 1e6f, highest = -1e6f;  // over her feet, in her spark's usual heights
    bool full = false;
  };
  // The sparks on each princess, by her place, over the next second.
  const auto sparksOf = [&](const std::function<void()>& strike) {
    driver_.wait(0.5f);
    strike();
    std::map<BattlePosition, Sparked> seen;
    for (int frame = 0; frame < 60; ++frame) {
      for (const BattlePosition place : {Front, Middle, Back}) {
        const Unit& princess = *team().at(place);
        const float feet = princess.anchor(Anchor::Foot).y, usual = princess.anchor(Anchor::Blood_1).y - feet;
        for (Object* spark : scene().tagged(kEffectTag)) {
          if (spark->name != "Ani_Blood_1" || !spark->active() ||
              std::abs(spark->position.x - princess.anchor(Anchor::Blood_1).x) > 0.5f)
            continue;
          Sparked& on = seen[place];
          const float height = (spark->position.y - feet) / usual;
          on.lowest = std::min(on.lowest, height);
          on.highest = std::max(on.highest, height);
          on.full = on.full || (*spark)["Seen/Turned/OnSmall"].active();
        }
      }
      driver_.frame();
    }
    return seen;
  };
  const auto smallAndLow = [](const std::map<BattlePosition, Sparked>& seen, size_t struck) {
    ASSERT_EQ(seen.size(), struck) << "a spark on each one struck";
    for (const auto& [place, on] : seen) {
      SCOPED_TRACE(static_cast<int>(place));
      EXPECT_LT(on.highest, 0.7f) << "low on her body";
      EXPECT_GT(on.lowest, 0.3f) << "on her body, not under her feet";
      EXPECT_FALSE(on.full);
    }
  };
  for (const char* key : {"AttackIn", "PoisonIn", "StunAll", "AttackAll"}) {
    SCOPED_TRACE(key);
    smallAndLow(sparksOf([&] { enemy().AniEvent(key); }), 3);
  }
  for (const auto& [script, struck] : {std::pair{"Thunder", 3}, {"Cyclone", 2}, {"WindAttack", 2}}) {
    SCOPED_TRACE(script);
    smallAndLow(sparksOf([&, script = script] {
                  enemyTeam().takeLock(1);
                  enemy().AniEffect(script);
                }),
                struck);
  }
  const auto front = sparksOf([&] { enemy().AniEvent("AttackFront"); });
  ASSERT_EQ(front.size(), 1);
  EXPECT_FLOAT_EQ(front.at(Front).highest, 1);
  EXPECT_TRUE(front.at(Front).full) << "a blow on her alone sparks in full";
}

// A sight that marks an enemy for the team stands over a small body's head and at its chest. On a great body it would
// lie on the body, so there the sights and the mark that asks for a target stand high on its figure, whole in the
// picture and under the row of plates across the top of the screen, over its head or, where that row leaves no room,
// beside it.
TEST_F(EnemySkills, ASightStandsOnTheTopOfAGreatBody) {
  wave({"A", "Boss_A"});
  const Rect view = Camera_Cntr::in(scene()).restingView();
  // Where it stands, in the body's heights over its feet.
  const auto heightOn = [&](Enemy_Cntr& body, Vec2 at) { return (at.y - body.anchor(Anchor::Foot).y) / body.height(); };
  const auto sightOn = [&](Enemy_Cntr& body, Effect sight) {
    driver_.wait(1.1f);
    if (sight == Effect::Concentration) {
      body.Concentration(1);
    } else {
      body.showSight(sight, body.anchor(Anchor::Weakness_Analysis));
    }
    const Object* shown = scene().find(nameOf(sight));
    EXPECT_TRUE(shown && shown->parent() == &body.object());
    return shown ? shown->worldPosition() : Vec2{};
  };
  for (const Effect sight : {Effect::Concentration, Effect::Weakness_Analysis}) {
    SCOPED_TRACE(nameOf(sight));
    const Vec2 small = sightOn(enemy(1), sight);
    EXPECT_LT(heightOn(enemy(1), small), 1) << "on a small body, as before";
    const Vec2 great = sightOn(enemy(2), sight);
    EXPECT_GT(heightOn(enemy(2), great), 0.8f) << "high on the figure";
    EXPECT_LT(great.y + 0.8f, view.max.y - view.size().y * kTopRow / kScreen.size().y) << "under the row of plates";
  }
  const auto markOn = [&](Enemy_Cntr& body) {
    return heightOn(body, body.marks.panel()["Target_Mark"].worldPosition());
  };
  EXPECT_LT(markOn(enemy(1)), 0.7f);
  EXPECT_GT(markOn(enemy(2)), 0.95f);
}

TEST_F(EnemySkills, AReflectionPlaysAPrincessSkillTurnedAbout) {
  // Where the lasers that are up stand, and which way they face.
  const auto lasers = [&] {
    std::vector<std::pair<Vec2, float>> shown;
    scene().root().each<Animator>([&](const Animator& animator) {
      const Object& laser = animator.object();
      if (laser.active() && laser.name == nameOf(pictureOf(Effect::Laser))) {
        shown.emplace_back(laser.worldPosition(), laser.scale.x);
      }
    });
    return shown;
  };
  wave({"Boss_PA"});
  team().princessAt(Front)->AniEffect("Thunder");
  driver_.frame();
  const auto hers = lasers();
  ASSERT_TRUE(driver_.until(2, [&] { return lasers().empty(); }));
  enemyTeam().takeLock(1);
  enemy().AniEffect("Thunder");
  driver_.frame();
  const auto theirs = lasers();

  ASSERT_EQ(std::pair(hers.size(), theirs.size()), std::pair(size_t{1}, size_t{1}));
  EXPECT_EQ(hers[0].first, standPoint(scene(), "Enemy_1"));
  EXPECT_EQ(theirs[0].first, standPoint(scene(), "Princess_1"));
  EXPECT_EQ(theirs[0].second, -hers[0].second);
  EXPECT_GT(hers[0].second, 0);
}

TEST_F(EnemySkills, ABlowAddsTheMarkAndTheCriticalBonus) {
  wave({"A"});
  Stats& stats = enemy().stats;
  stats[Stat::Magic_Damage] = 40;
  stats[Stat::Mark_Damage] = 20;
  stats[Stat::Critical_Damage] = 50;
  Unit& target = *team().at(Front);
  EXPECT_EQ(enemy().getAttackArr(HitKind::Normal, target, 1).physical, 100);

  stats[Stat::Critical_Percent] = 101;
  target.marks.inflict(Mark::Concentration);
  const AttackList list = enemy().getAttackArr(HitKind::Poison, target, 2);
  EXPECT_FLOAT_EQ(list.physical, 340);
  EXPECT_FLOAT_EQ(list.magic, 68);
  EXPECT_FLOAT_EQ(list.extra, 20);
}

TEST_F(EnemySkills, AidGoesByTheCastersLevel) {
  wave({"W", "A"});
  enemy(1).EnemyClass.Skill_Level = 5;
  enemy(2).HP = 100;
  for (const char* key : {"HealAll", "InvincibleAll", "ATKUpAll"}) enemy(1).AniEvent(key);
  EXPECT_EQ(enemy(1).HP, 1000);
  EXPECT_EQ(enemy(2).HP, 650);
  EXPECT_EQ(enemy(2).Gaurd_Count, 7);
  tick(1, 2);
  EXPECT_FLOAT_EQ(enemy(2).stats[Stat::Physics_Damage], 135);
  tick(303, 2);
  EXPECT_EQ(enemy(2).stats[Stat::Physics_Damage], 100);
}

TEST_F(EnemySkills, ABossWrapsItsBodyInItsGlowAndKeepsItInThePicture) {
  wave({"V", "X", "Boss_G"});
  enemy(3).DEFUp(1);
  const Object* glow = scene().find("Ani_Damage_Bounce");
  ASSERT_TRUE(glow);
  const Rect view = Camera_Cntr::in(scene()).restingView();
  const float half = glow->scale.x;  // the bubble is about 4 units across at size 2
  EXPECT_LE(glow->worldPosition().x + half, view.max.x);
  EXPECT_LE(glow->worldPosition().y + half, view.max.y);
  EXPECT_GE(2 * half, 0.9f * enemy(3).height()) << "it wraps the body";
}

}  // namespace
}  // namespace qv
