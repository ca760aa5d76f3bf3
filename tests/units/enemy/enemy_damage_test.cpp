#include <algorithm>

#include "battle/effects/ani_manager_cntr.h"
#include "engine/gfx/draw_list.h"
#include "engine/gfx/particles.h"
#include "shell/camera_cntr.h"
#include "units/enemy/enemy_field.h"
#include "units/princess/team_control_manager_cntr.h"

namespace qv {
namespace {

class EnemyDamage : public test::EnemyField {
 protected:
  static AttackList blow(float physical, HitKind kind = HitKind::Normal, float extra = 0, int attacker = 1) {
    return {.physical = physical, .attacker = attacker, .kind = kind, .extra = extra};
  }
  void kill(int number) { enemy(number).Hurt(blow(5000)); }

  // The least and the most that many blows of 100 take off.
  std::pair<float, float> spread() {
    std::vector<float> taken;
    for (int n = 0; n < 300; ++n) {
      enemy().HP = 1000;
      enemy().Hurt(blow(100));
      taken.push_back(1000 - enemy().HP);
    }
    return {std::ranges::min(taken), std::ranges::max(taken)};
  }
};

TEST_F(EnemyDamage, DefenceAndGuardTakeTheirShare) {
  struct Case {
    float defence;
    bool guard;
    std::pair<float, float> taken;
  };
  for (const auto& [defence, guard, taken] :
       {Case{100, false, {81, 98}}, {1000, false, {28, 33}}, {100, true, {36, 43}}}) {
    wave({"A"});
    enemy().EnemyClass.stats[Stat::Physics_Defence] = defence;
    enemy().GetBattleStat();
    enemy().Status_Guard = guard;
    EXPECT_EQ(spread(), taken) << defence;
  }
}

TEST_F(EnemyDamage, AbsorbedAndEvadedHitsDoNothingElse) {
  wave({"A"});
  enemy().marks.inflict(Mark::Invincible);
  enemy().Gaurd_Count = 1;
  enemy().stats[Stat::Avoid_Percent] = 100;
  enemy().Hurt(blow(100));
  EXPECT_FALSE(enemy().marks.on(Mark::Invincible));
  enemy().Hurt(blow(100));
  EXPECT_EQ(enemy().HP, 1000);
  EXPECT_EQ(enemy().TicCount, 0);
  EXPECT_EQ(scene().timeScale(), 1);

  enemy().Stun();
  enemy().Hurt(blow(100));
  EXPECT_EQ(battle().slot(1).DealAmount, 1000 - enemy().HP);
  EXPECT_LT(enemy().HP, 1000) << "the stunned cannot evade";
  EXPECT_EQ(scene().timeScale(), 0.01f);
  driver_.wait(0.1f);
  EXPECT_EQ(scene().timeScale(), 1);
}

TEST_F(EnemyDamage, FloorsSpoilEvasionAndStamina) {
  wave({"A"});
  battle().casters[PrincessType::K].Skill_Level[4] = 50;
  battle().casters[PrincessType::J].Skill_Level[3] = 5;
  battle().floors.raise(Floor::Target);
  battle().floors.raise(Floor::Ice);
  enemy().stats[Stat::Avoid_Percent] = 30;
  enemy().ST = 900;
  for (int n = 0; n < 40; ++n) enemy().Hurt(blow(1));
  EXPECT_EQ(enemy().ST, 100);
}

TEST_F(EnemyDamage, ABracedEnemyFlinchesOnlyAwayFromItsPlace) {
  wave({"K", "K", "A"});
  for (const int number : {1, 2, 3}) enemy(number).Hurt(blow(1));
  EXPECT_TRUE(enemy(1).object().animator().isIn("idle_1")) << "braced at the front";
  EXPECT_FALSE(enemy(2).object().animator().isIn("idle_1"));
  EXPECT_FALSE(enemy(3).object().animator().isIn("idle_1"));
}

TEST_F(EnemyDamage, BleedingPulsesAreCreditedAndNeverKill) {
  wave({"A"});
  enemy().Hurt(blow(0, HitKind::Bleeding, 3, 1));
  enemy().Hurt(blow(0, HitKind::Bleeding, 2, 3));
  const Handle<Object> effect = enemy().object().child("Ani_Bleeding");
  ASSERT_TRUE(effect);
  enemy().ChangeColorBlack();
  effect->each<Sprite>([](Sprite& part) { EXPECT_NE(part.color, kBlack) << "it goes back to a pool"; });
  tick(18);
  EXPECT_FLOAT_EQ(enemy().HP, 979);
  EXPECT_FLOAT_EQ(battle().slot(1).DealAmount, 11);
  EXPECT_FLOAT_EQ(battle().slot(3).DealAmount, 10);

  enemy().HP = 3;
  tick(21);
  EXPECT_EQ(enemy().HP, 1);
  EXPECT_FALSE(enemy().marks.on(Mark::Bleeding));
  EXPECT_FALSE(effect->isWithin(enemy().object()));

  // The effect now serves someone else, and is not given back a second time.
  Object* reused = Ani_Manager_Cntr::in(scene()).CallAni({Effect::Bleeding, {0, 0}});
  tick(1);
  EXPECT_TRUE(reused->shown());
}

TEST_F(EnemyDamage, APulseDoesNotRaiseTheDead) {
  wave({"A", "B"});
  enemy().Hurt(blow(0, HitKind::Poison, 3));
  tick(18);
  kill(1);
  EXPECT_LE(enemy().HP, 0);
}

TEST_F(EnemyDamage, TimedModesStackNothing) {
  wave({"A"});
  battle().sortie.mode = 3;
  enemy().Hurt(blow(0, HitKind::Poison, 3));
  EXPECT_FALSE(enemy().marks.on(Mark::Poison));
}

TEST_F(EnemyDamage, AStunCancelsTheAttackAndHoldsFiftyTicks) {
  wave({"A"});
  enemy().EnemyClass.stats[Stat::ST_Regen] = 5;
  enemy().Skill("1");
  driver_.wait(0.2f);
  enemy().StunSkill(5);
  EXPECT_EQ(enemy().stats[Stat::Stun_Reg], 35);
  EXPECT_FALSE(enemyTeam().attacking());
  driver_.wait(1);
  EXPECT_EQ(team().at(BattlePosition::Front)->HP, kEndless);

  enemy().ST = 995;
  tick(50);
  enemy().StaminaRegen();
  EXPECT_EQ(enemy().ST, 995);
  tick(1);
  enemy().StaminaRegen();
  EXPECT_EQ(enemy().Behavior, 0) << "exactly 1000 is not enough";
  enemy().StaminaRegen();
  EXPECT_EQ(enemy().Behavior, 1);
  EXPECT_EQ(enemy().ST, 0);
}

// The stars of a stun circle a stunned head, but a blow that stuns as it kills takes them with the body: neither their
// burst nor their ring hangs over the fall. One stunned and left alive keeps both.
TEST_F(EnemyDamage, AStunningKillTakesItsStarsWithTheBody) {
  wave({"A", "B"});
  for (const int number : {1, 2}) {
    enemy(number).stats[Stat::Stun_Reg] = 0;
    enemy(number).HP = 50;
  }
  enemy(1).Hurt(blow(10, HitKind::Stun));
  ASSERT_EQ(enemy(1).Status, UnitStatus::Stun);
  EXPECT_EQ(starsOver(enemy(1)), 2) << "the burst and the ring";
  enemy(2).Hurt(blow(5000, HitKind::Stun));
  ASSERT_TRUE(enemy(2).dead());
  EXPECT_EQ(starsOver(enemy(2)), 0);
  driver_.wait(0.2f);
  EXPECT_EQ(starsOver(enemy(2)), 0);
  EXPECT_EQ(starsOver(enemy(1)), 2) << "the living one keeps its stars";
}

TEST_F(EnemyDamage, ATapDoesNotTurnAShotAside) {
  wave({"A", "B"});
  auto& commands = TeamControl_Manager_Cntr::in(scene());
  commands.targetEnemyNo = 1;
  commands.TeamAttack_Status = true;
  run("tap Enemy_2");
  EXPECT_EQ(commands.targetEnemyNo, 1);
}

TEST_F(EnemyDamage, BossesAreNeitherShovedNorSlainOutright) {
  wave({"A", "B", "Boss_A"});
  enemy(1).Hurt(blow(1, HitKind::Push));
  EXPECT_EQ(order(), "231");
  enemy(3).Pull();
  EXPECT_EQ(order(), "231");
  EXPECT_LT(enemy(3).object().order, enemy(1).object().order);
  for (const int number : {1, 3}) enemy(number).Hurt({.attacker = 1, .directDeath = true});
  EXPECT_TRUE(enemy(1).dead());
  EXPECT_FALSE(enemy(3).dead());
}

TEST_F(EnemyDamage, TheLineClosesAndTheLastOneTurnsAngry) {
  wave({"A", "B", "C"});
  enemy(1).EnemyClass.EXP = 2;
  enemy(3).EnemyClass.stats[Stat::ST_Regen] = 8;
  enemy(1).Skill("1");
  kill(1);
  EXPECT_FALSE(enemyTeam().attacking());
  EXPECT_FALSE(enemy(3).Status_Angry);
  EXPECT_EQ(battle().slot(1).ExpAmount, 3);
  EXPECT_EQ(battle().slot(5).ExpAmount, 2);

  kill(2);
  driver_.wait(1.2f);
  EXPECT_EQ(order(), "3");
  EXPECT_FLOAT_EQ(enemy(3).object().position.x, enemyTeam().standX(BattlePosition::Front));
  EXPECT_EQ(battle().Wave, 0);
  enemy(3).Hurt(blow(1, HitKind::Stun));
  EXPECT_EQ(enemy(3).Status, UnitStatus::Idle);
  EXPECT_EQ(enemy(3).stats[Stat::ST_Regen], 20);
  driver_.wait(0.3f);
  EXPECT_NE(enemy(3).object().sprite().color, kWhite);
}

// On a boss, the mark that asks for a target and a sight that marks it for the team's blows stand over its head as its
// clip carries it, or beside the head where the picture has no room above; a wind-up never lifts the face into them,
// nor do they lie on what the head carries: Cressi's Reflection's hood and its ears, Delune's Reflection's hair.
TEST_F(EnemyDamage, ABosssSightsKeepOffItsHeadThroughItsSkills) {
  struct Case {
    std::string_view boss, skill;
  };
  for (const auto& [boss, skill] : {Case{"Boss_G", "2"}, Case{"Boss_C", "1"}, Case{"Boss_PA", "Attack"},
                                    Case{"Boss_PC", "Attack"}, Case{"Boss_PD", "Attack"}}) {
    wave({"A", boss});
    Enemy_Cntr& body = enemy(2);
    Object& mark = body.marks.panel()["Target_Mark"];
    mark.show();
    body.Concentration(1);
    body.Skill(skill);
    int seen = 0;
    for (int frame = 0; frame < 24; ++frame) {
      driver_.wait(0.05f);
      const std::optional<Rect> head = body.object().animator().drawnWithAllItCarries("head");
      ASSERT_TRUE(head) << boss;
      const auto clear = [&](const Object& sight, float half) {
        const Vec2 at = sight.worldPosition();
        const Rect covered = overlap(*head, {at - Vec2{half}, at + Vec2{half}});
        return covered.size().x <= 0 || covered.size().y <= 0;
      };
      EXPECT_TRUE(clear(mark, 55 * length(mark.worldTransform().x))) << boss << " at frame " << frame;
      for (Object* effect : scene().tagged(kEffectTag)) {
        if (effect->name != "Ani_Concentration" || !effect->shown() || effect->parent() != &body.object()) continue;
        ++seen;
        EXPECT_TRUE(clear(*effect, 0.85f)) << boss << " at frame " << frame;
      }
    }
    EXPECT_GT(seen, 10) << boss;
    mark.hide();
  }
}

TEST_F(EnemyDamage, AHitFlashesLighterOnAGreatBodyAndDiesAway) {
  wave({"A", "Boss_Z"});
  const auto flashOf = [&](int number) {
    enemy(number).Hurt(blow(1));
    return enemy(number).object().sprite().color;
  };
  const Color small = flashOf(1), great = flashOf(2);
  EXPECT_EQ(small, Color(1, 0, 0, 1)) << "a small body takes the whole red";
  EXPECT_EQ(great.r, 1);
  EXPECT_LT(great.g, 1) << "the dragon still flushes";
  EXPECT_GT(great.b, 0.85f) << "it keeps its colours: neither a red shape nor a cream glare over it";
  EXPECT_FLOAT_EQ(great.b, great.g) << "a flush of the blow's own tint, not a glare of another colour";
  driver_.wait(0.11f);  // a hit stops the clock for a moment
  const Color fading = enemy(1).object().sprite().color;
  EXPECT_GT(fading.g, 0.3f);
  EXPECT_LT(fading.g, 1);
  driver_.wait(0.15f);
  EXPECT_EQ(enemy(1).object().sprite().color, kWhite);
  EXPECT_EQ(enemy(2).object().sprite().color, kWhite);
}

// A blow's spark stands across a small body. On one taller than a princess it marks the blow and leaves the body's
// flinch in sight: a smaller and shorter flare, out at the body's edge on the striker's side and under its face, and
// its cut a level sweep low over the front. A pooled spark stands again on the next small body.
TEST_F(EnemyDamage, ABlowsSparkCrossesASmallBodyAndOnlyMarksATallOnesEdge) {
  const auto drawn = [&] {
    DrawList list;
    driver_.game().draw(list);
    return list.items;
  };
  struct Seen {
    // In the body's heights, x from its front toward the striker and y up from its feet: its cut, and the rest of it.
    Rect cut{{1e6f, 1e6f}, {-1e6f, -1e6f}}, flare = cut;
    float lasts = 0;  // the game's seconds for which its flare shows
  };
  const auto grow = [](Rect& box, Vec2 at) {
    box = {{std::min(box.min.x, at.x), std::min(box.min.y, at.y)},
           {std::max(box.max.x, at.x), std::max(box.max.y, at.y)}};
  };
  const auto seenOn = [&](Enemy_Cntr& body) {
    Seen seen;
    body.Hurt(blow(1));
    const double struck = scene().clock().now;
    Object& spark = scene()["Ani_Blood_1"];
    Object& cut = spark[spark["Seen/Turned/OnSmall"].active() ? "Seen/Turned/OnSmall/Cut" : "Seen/Turned/OnTall/Cut"];
    const Transform toScreen = body.object().screenTransform() * body.object().worldTransform().inverse();
    float front = 1e6f;
    for (const Rect& part : body.shape) front = std::min(front, part.min.x);
    const Vec2 feet = body.anchor(Anchor::Foot) + Vec2{front, 0}, foot = toScreen(feet);
    // One body's height toward the striker, and up.
    const Vec2 unit{toScreen(feet - Vec2{body.height(), 0}).x - foot.x,
                    toScreen(feet + Vec2{0, body.height()}).y - foot.y};
    // What the object adds to the picture; false if nothing of it shows.
    const auto of = [&](Object& part, Rect& box) {
      const std::vector<DrawItem> with = drawn();
      const float alpha = std::exchange(part.alpha, 0.f);
      const std::vector<DrawItem> without = drawn();
      part.alpha = alpha;
      size_t first = 0;
      while (first < without.size() && with[first].corners == without[first].corners) ++first;
      bool shows = false;
      for (size_t n = first; n < first + with.size() - without.size(); ++n) {
        if (with[n].color.a < 0.05f) continue;
        shows = true;
        for (const Vec2 corner : with[n].corners) grow(box, (corner - foot) / unit);
      }
      return shows;
    };
    of(cut, seen.cut);
    for (int frame = 0; frame < 30 && spark.active(); ++frame) {
      cut.alpha = 0;
      if (of(spark, seen.flare)) seen.lasts = static_cast<float>(scene().clock().now - struck);
      cut.alpha = 1;
      driver_.wait(1.f / 60);
    }
    driver_.wait(0.3f);
    return seen;
  };
  wave({"A", "Boss_PG", "Boss_A"});
  std::optional<Seen> small;
  for (const int number : {1, 2, 3, 1}) {
    SCOPED_TRACE(enemy(number).Enemy_Type);
    const Seen seen = seenOn(enemy(number));
    if (number == 1) {
      EXPECT_GT(seen.cut.max.y - seen.cut.min.y, 0.8f) << "it crosses the whole of a small body";
      small = small.value_or(seen);
      continue;
    }
    EXPECT_GT(seen.cut.max.y - seen.cut.min.y, 0.1f);
    EXPECT_LT(seen.cut.max.y, 0.55f) << "its cut stays under the face";
    EXPECT_GT(seen.cut.min.y, -0.05f) << "and over the ground";
    EXPECT_LT(seen.lasts, small->lasts * 0.8f) << "it is gone before the body's flinch";
    const Vec2 size = seen.flare.max - seen.flare.min;
    EXPECT_LT(std::max(size.x, size.y), number == 3 ? 0.55f : 0.7f) << "it is small against the body";
    EXPECT_LT(seen.flare.max.y, 0.55f) << "under the face, which is as low on a Reflection as on a princess";
    EXPECT_GT(seen.flare.max.x, 0.1f) << "it flies out past the body's front";
    EXPECT_GT(seen.flare.min.x, -0.4f) << "and reaches little into it";
  }
}

// The picture of a skill that strikes the last foe down, and a buff that shows as it falls, play out at full speed
// while the fall plays slowed, instead of hanging over the body through the whole slow motion; a floor keeps its
// ground.
TEST_F(EnemyDamage, WhatShowsForAMomentOverTheLastKillPlaysOutAtFullSpeed) {
  wave({"A"});
  battle().TotalWaveCount = 1;
  std::vector<std::pair<Effect, Handle<Object>>> strikes;
  for (const Effect strike : {Effect::Slash_2, Effect::Attack_Up, Effect::WindBlade, Effect::Meteo}) {
    strikes.emplace_back(strike, Ani_Manager_Cntr::in(scene()).CallAni({strike, enemy().anchor(Anchor::Body), {2, 2}}));
  }
  const Handle<Object> floor = Ani_Manager_Cntr::in(scene()).CallAni({Effect::IceFloor, {0, 0}, {1, 1}});
  ASSERT_TRUE(floor);
  kill(1);
  for (float waited = 0; const auto& [strike, shown] : strikes) {
    SCOPED_TRACE(nameOf(strike));
    driver_.wait(rowOf(strike).seconds + 0.05f - waited);
    waited = rowOf(strike).seconds + 0.05f;
    ASSERT_EQ(scene().timeScale(), 0.1f) << "the fall still plays slowed";
    EXPECT_FALSE(shown->active()) << "its time has passed in real time";
  }
  driver_.wait(rowOf(Effect::IceFloor).seconds);
  EXPECT_TRUE(floor->active()) << "a floor lasts its time in the game's, past as many seconds in real time";
}

TEST_F(EnemyDamage, AKillingBlowFlushesAndTheDarkGrowsOutOfIt) {
  wave({"A", "B"});
  kill(1);
  const Color flushed = enemy(1).object().sprite().color;
  EXPECT_EQ(flushed.r, 1);
  EXPECT_GT(flushed.g, 0.5f) << "its own colours show through";
  EXPECT_LT(flushed.g, 1) << "the blow shows on the body";
  driver_.wait(0.27f);
  EXPECT_LT(enemy(1).object().sprite().color.r, 0.05f) << "and it is dark a quarter second later";
}

TEST_F(EnemyDamage, AngerBeatsInTheBodyAndLetsItsColoursShow) {
  wave({"A", "Boss_Z"});
  for (const int number : {1, 2}) enemy(number).Angry();
  float least[] = {1, 1}, most[] = {0, 0};
  for (int frame = 0; frame < 60; ++frame) {
    driver_.frame();
    for (const int number : {1, 2}) {
      least[number - 1] = std::min(least[number - 1], enemy(number).object().sprite().color.g);
      most[number - 1] = std::max(most[number - 1], enemy(number).object().sprite().color.g);
    }
  }
  EXPECT_GT(least[0], 0.2f) << "a small body is never a red shape";
  EXPECT_GT(most[0] - least[0], 0.3f) << "it beats";
  EXPECT_LT(least[1], 0.7f) << "and reads on a great body too";
  enemy(1).Hurt(blow(1));
  EXPECT_EQ(enemy(1).object().sprite().color, Color(1, 0, 0, 1)) << "a hit still flashes";

  enemy(1).Hurt(blow(1, HitKind::Bleeding, 20));
  ASSERT_NE(enemy(1).object().child("Ani_Bleeding"), nullptr);
  const Object& fury = enemy(1).canvas()["Fury"];
  const float height = fury.scale.y;
  kill(1);
  driver_.wait(0.27f);
  EXPECT_LT(fury.alpha, 0.05f) << "its flames go out as its body lands";
  EXPECT_LT(fury.scale.y, height * 0.5f) << "and sink with it";
  EXPECT_EQ(enemy(1).object().child("Ani_Bleeding"), nullptr) << "and its wounds stop dripping";
}

// Anger burns on the body wherever its picture goes: a lunge takes its flames along, instead of leaving them to burn
// on where it stood.
TEST_F(EnemyDamage, AnAngryBodysFlamesGoWithItsLunge) {
  wave({"L"});
  enemy().Angry();
  const Object& body = enemy().object();
  Object& fury = enemy().canvas()["Fury"];
  const auto flamesX = [&] {
    DrawList list;
    fury.each<Particles>(
        [&](Particles& flames) { flames.draw({.list = list, .toScreen = flames.object().worldTransform()}); });
    float sum = 0;
    for (const DrawItem& item : list.items) {
      for (const Vec2 corner : item.corners) sum += corner.x;
    }
    return list.items.empty() ? 0 : sum / static_cast<float>(list.items.size() * 4);
  };
  const auto carried = [&] { return body.worldTransform().direction(body.animator().travel()).x; };
  driver_.wait(0.7f);
  const float resting = flamesX();
  ASSERT_NE(resting, 0) << "it burns";
  enemy().Skill("1");
  ASSERT_TRUE(driver_.until(1, [&] { return carried() < -1; })) << "it lunges";
  driver_.wait(0.05f);
  EXPECT_NEAR(flamesX() - resting, carried(), 0.35f);
  driver_.wait(1);
  EXPECT_NEAR(flamesX(), resting, 0.35f) << "and they come home with it";
}

TEST_F(EnemyDamage, AWaveThatFallsTogetherIsReportedOnce) {
  wave({"A", "Boss_A"});
  kill(1);
  kill(2);
  driver_.wait(0.2f);
  EXPECT_EQ(scene().timeScale(), 1) << "it is not the last wave";
  driver_.wait(0.5f);
  EXPECT_EQ(battle().Wave, 1);
  EXPECT_EQ(prefs().getInt("Boss_A_KillCount"), 1);
  EXPECT_FALSE(prefs().has("A_KillCount"));
}

TEST_F(EnemyDamage, TheLastKillIsInSlowMotion) {
  wave({"A"});
  battle().TotalWaveCount = 1;
  kill(1);
  driver_.wait(3.9f);
  EXPECT_EQ(scene().timeScale(), 0.1f);
  EXPECT_EQ(battle().Wave, 0);
  driver_.wait(0.3f);
  EXPECT_EQ(scene().timeScale(), 1);
  EXPECT_EQ(battle().Wave, 1);
}

// The streak of the swing that dealt the last kill fades at full speed, as the spark of its blow does, instead of
// hanging over the slowed fall; the rest of her swing, and its events, keep the game's time.
TEST_F(EnemyDamage, TheLastKillsStreakFadesInRealTimeWhileHerSwingPlaysSlowed) {
  wave({"A"});
  battle().TotalWaveCount = 1;
  Princess_Cntr& her = princess(1);
  ASSERT_EQ(her.Princess_Type, PrincessType::A);
  const auto partsDrawn = [&] {
    DrawList list;
    her.body().require<Rig>().draw({list, Transform{}, kWhite});
    return list.items.size();
  };
  her.animator().enter("Attack");
  driver_.wait(0.34f);  // her streak flashes at .33 and fades over .16
  const size_t streaking = partsDrawn();
  kill(1);
  driver_.wait(0.25f);
  ASSERT_EQ(scene().timeScale(), 0.1f);
  EXPECT_EQ(her.animator().state(), "Attack") << "her swing plays slowed";
  EXPECT_EQ(partsDrawn(), streaking - 1) << "but its streak is gone";
}

// The last kill raises a level as often as any: its column rises and is gone at full speed while the fall plays slowed,
// instead of standing over the team through the whole slow motion.
TEST_F(EnemyDamage, ALevelRaisedByTheLastKillPlaysOutAtFullSpeed) {
  wave({"A"});
  battle().TotalWaveCount = 1;
  Princess_Cntr& her = princess(1);
  her.EXP = her.EXP_MAX - 1;
  enemy().EnemyClass.EXP = 10;
  const int level = her.PrincessClass.LV;
  kill(1);
  const Handle<Object> column = scene().find("Ani_Level_Up");
  ASSERT_EQ(her.PrincessClass.LV, level + 1);
  ASSERT_TRUE(column && column->active());
  driver_.wait(0.3f);
  EXPECT_TRUE(column->active()) << "it shows for its own time";
  driver_.wait(0.4f);
  ASSERT_EQ(scene().timeScale(), 0.1f) << "the fall still plays slowed";
  EXPECT_FALSE(column->active()) << "its half second has passed in real time";
}

// The blow that raises a level often has her lunging at her foe: the glow rises about her where she is drawn, not over
// the empty place that she lunged from.
TEST_F(EnemyDamage, ALevelGlowsWhereSheIsDrawn) {
  wave({"A"});
  Princess_Cntr& her = princess(1);
  her.animator().mark = enemy().object().worldPosition().x - 2;
  her.animator().enter("Attack");
  ASSERT_TRUE(driver_.until(1, [&] { return her.animator().travel().x > 2; })) << "she lunges";
  her.EXP = her.EXP_MAX - 1;
  her.GetExp(10);
  const Handle<Object> glow = scene().find("Ani_Level_Up");
  ASSERT_TRUE(glow && glow->active());
  const float drawnAt = her.body().worldTransform()(her.animator().travel()).x;
  EXPECT_NEAR(glow->worldPosition().x, drawnAt, 0.05f);
  EXPECT_GT(glow->worldPosition().x, her.object().worldPosition().x + 1);
  // And so do its words.
  const auto words = scene()["CanvasDamage"].children();
  const auto level = std::ranges::find_if(
      words, [](const Object* word) { return word->shown() && word->get<Text>() && word->text().get() == "LV Up"; });
  ASSERT_NE(level, words.end());
  EXPECT_NEAR((*level)->worldPosition().x, drawnAt, 0.05f);
}

// The killing blow's number and the team's experience show at the kill, flash and fade as at any other, and are gone
// long before the slowed fall has landed; each keeps its rise and its time, the game's, and comes back at full speed.
TEST_F(EnemyDamage, TheLastKillsNumbersFadeAtFullSpeedWhileTheFallPlaysSlowed) {
  wave({"A"});
  battle().TotalWaveCount = 1;
  const auto numbers = [&] {
    std::vector<Handle<Object>> shown;
    for (Object* each : scene()["CanvasDamage"].children()) {
      if (each->active() && each->get<Text>()) shown.emplace_back(each);
    }
    return shown;
  };
  kill(1);
  const std::vector<Handle<Object>> atTheKill = numbers();
  ASSERT_GE(atTheKill.size(), 1 + team().princesses().size()) << "the blow's number and each princess's experience";
  const Handle<Object> killing = atTheKill.front();
  const float start = killing->worldPosition().y;
  driver_.wait(0.2f);
  EXPECT_EQ(killing->alpha, 1) << "it reads at the kill";
  driver_.wait(0.3f);
  ASSERT_EQ(scene().timeScale(), 0.1f);
  for (const Handle<Object>& each : atTheKill) {
    EXPECT_TRUE(each->active()) << "it shows for its time in the game's";
    EXPECT_EQ(each->alpha, 0) << each->text().get();
  }
  EXPECT_LT(killing->worldPosition().y - start, 1.9f) << "it rises in the game's time";
  driver_.wait(3.5f);
  ASSERT_EQ(scene().timeScale(), 1);
  for (const Handle<Object>& each : atTheKill) EXPECT_FALSE(each && each->active());

  wave({"A"});
  enemy().Hurt(blow(10));
  const Handle<Object> later = numbers().back();
  driver_.wait(0.2f);
  EXPECT_EQ(later->alpha, 1) << "a number after the slow motion keeps its whole time";
}

// A close-up framed for a princess's height cut Mossmaw off at the chest, his log and all.
TEST_F(EnemyDamage, ACloseUpKeepsAGreatBodyWhole) {
  wave({"Boss_B"});
  Camera_Cntr& camera = Camera_Cntr::in(scene());
  const Rect view = camera.restingView();
  camera.ShortZoom_Support({{view.min.x + 2, -2.5f}, 3, 0.1f, 0.3f});
  driver_.wait(0.1f);
  ASSERT_TRUE(camera.zooming());
  const float top = camera.object().worldPosition().y + camera.camera().size;
  EXPECT_NEAR(camera.object().worldPosition().y - camera.camera().size, -5.5f, 0.05f) << "its lower edge stays";
  EXPECT_GT(top, enemy().object().worldPosition().y + enemy().height() * 1.2f) << "the raised club stays in sight";
  EXPECT_LE(top, view.max.y + 0.01f);
  driver_.wait(0.45f);
  EXPECT_FALSE(camera.zooming()) << "it keeps its time";
}

TEST_F(EnemyDamage, TheLastKillLetsGoOfACloseUp) {
  wave({"A"});
  battle().TotalWaveCount = 1;
  Camera_Cntr& camera = Camera_Cntr::in(scene());
  const Rect view = camera.restingView();
  const float wide = camera.camera().size;
  camera.ShortZoom_Support({{view.min.x + 2, -2.5f}, 3, 0.1f, 0.3f});
  driver_.wait(0.1f);
  ASSERT_NEAR(camera.camera().size, 3, 0.05f);
  kill(1);
  driver_.wait(0.2f);
  EXPECT_NEAR(camera.camera().size, wide, 0.01f) << "the fall is seen whole";
  EXPECT_NEAR(camera.object().worldPosition().x, (view.min.x + view.max.x) / 2, 0.01f);
  EXPECT_TRUE(camera.zooming()) << "the close-up keeps its time";
  EXPECT_EQ(scene().timeScale(), 0.1f);
  driver_.wait(4);
  EXPECT_FALSE(camera.zooming());
  EXPECT_EQ(scene().timeScale(), 1);
  EXPECT_NEAR(camera.camera().size, wide, 0.01f);
}

}  // namespace
}  // namespace qv
