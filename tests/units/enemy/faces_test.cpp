#include <algorithm>

#include "engine/gfx/draw_list.h"
#include "units/enemy/enemy_field.h"
#include "units/princess/skill_scripts.h"

namespace qv {
namespace {

// How long the pieces of a skill's picture lie over a face, solid and in front of it: a blow may flash over one, no
// more.
class Faces : public test::EnemyField {
 protected:
  std::vector<DrawItem> drawn() {
    DrawList list;
    driver_.game().draw(list);
    return list.items;
  }

  // A face: its head part as the clip poses it, on the screen.
  static std::optional<Rect> faceOf(const Animator& animator) {
    const Object& body = animator.object();
    const std::optional<Rect> head = animator.drawnPart("head");
    if (!head) return std::nullopt;
    const Transform toScreen = body.screenTransform() * body.worldTransform().inverse();
    const Vec2 a = toScreen(head->min), b = toScreen(head->max);
    return Rect{{std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)}};
  }

  // The share of the box inside the convex quad, from a grid of points over it.
  static float shareUnder(const DrawItem& item, const Rect& box) {
    constexpr int kGrid = 6;
    int inside = 0;
    for (int i = 0; i < kGrid; ++i) {
      for (int j = 0; j < kGrid; ++j) {
        const Vec2 at = box.min + (box.max - box.min) * Vec2{(i + 0.5f) / kGrid, (j + 0.5f) / kGrid};
        float sign = 0;
        bool in = true;
        for (size_t n = 0; n < 4 && in; ++n) {
          const Vec2 p = item.corners[n], q = item.corners[(n + 1) % 4];
          const float cross = (q.x - p.x) * (at.y - p.y) - (q.y - p.y) * (at.x - p.x);
          if (cross == 0) continue;
          if (sign == 0) sign = cross;
          in = (cross > 0) == (sign > 0);
        }
        inside += in ? 1 : 0;
      }
    }
    return static_cast<float>(inside) / (kGrid * kGrid);
  }

  // The items of `all` that `fewer` lacks, by their places in it.
  static std::vector<size_t> added(const std::vector<DrawItem>& all, const std::vector<DrawItem>& fewer) {
    std::vector<size_t> extra;
    for (size_t n = 0, m = 0; n < all.size(); ++n) {
      if (m < fewer.size() && all[n].corners == fewer[m].corners) {
        ++m;
      } else {
        extra.push_back(n);
      }
    }
    return extra;
  }

  static Rect boundsOf(const DrawItem& item) {
    Rect box{item.corners[0], item.corners[0]};
    for (const Vec2 corner : item.corners) box = around(box, {corner, corner});
    return box;
  }

  // For each body, the seconds for which one solid piece of the effects (but those named `skipped`) lay in front of
  // most of its face.
  std::vector<float> hiddenWhile(const std::vector<Animator*>& bodies, float seconds,
                                 std::string_view skipped = "Ani_Blood_1") {
    constexpr float kFrame = 1.f / 60, kSolid = 0.5f, kMost = 0.5f;
    std::vector<float> hidden(bodies.size(), 0);
    const auto without = [&](const std::vector<Object*>& hiding) {
      for (Object* each : hiding) each->alpha = 0;
      std::vector<DrawItem> left = drawn();
      for (Object* each : hiding) each->alpha = 1;
      return left;
    };
    for (float t = 0; t < seconds; t += kFrame) {
      driver_.wait(kFrame);
      std::vector<Object*> effects;
      for (Object* effect : scene().tagged(kEffectTag)) {
        if (effect->shown() && effect->name != skipped) effects.push_back(effect);
      }
      const std::vector<DrawItem> all = drawn();
      const std::vector<size_t> pieces = added(all, without(effects));
      for (size_t b = 0; b < bodies.size(); ++b) {
        const std::optional<Rect> face = faceOf(*bodies[b]);
        if (!face) continue;
        // The picture of its head is the item of the body that lies most nearly on the face; what is drawn before it
        // lies behind it.
        size_t head = 0;
        float best = 0;
        for (const size_t n : added(all, without({&bodies[b]->object()}))) {
          const Rect box = boundsOf(all[n]), shared = overlap(box, *face);
          if (shared.size().x <= 0 || shared.size().y <= 0) continue;
          const float fit = shared.size().x * shared.size().y / (area(box) + area(*face) - area(shared));
          if (fit > best) std::tie(best, head) = std::pair(fit, n);
        }
        const bool hides = std::ranges::any_of(pieces, [&](size_t n) {
          const DrawItem& item = all[n];
          return n > head && item.blend != Blend::Add && item.color.a >= kSolid && !item.glyph.code &&
                 shareUnder(item, *face) > kMost;
        });
        if (hides) hidden[b] += kFrame;
      }
    }
    return hidden;
  }

  std::vector<Animator*> foesFaces() {
    std::vector<Animator*> foes;
    for (Enemy_Cntr* foe : enemyTeam().enemies()) foes.push_back(&foe->object().animator());
    return foes;
  }

  static constexpr float kFlash = 0.11f;  // a tenth of a second, to the frame
  // Foes of a princess's size, whose faces are as low as her hips, or a boss, whose face a fireball would cover.
  std::string_view lineOf(bool great) {
    great ? wave({"Boss_H"}) : wave({"G", "X", "E"});
    return great ? "a boss" : "small foes";
  }

  // Casts a spell from the back of the line, or has the front one strike with a skill.
  void send(std::string_view what) {
    if (castScript(what)) return team().princessAt(BattlePosition::Back)->object().call("IE_Buff", what);
    team().princessAt(BattlePosition::Front)->AniEffect(what);
  }

 private:
  static float area(const Rect& box) { return box.size().x * box.size().y; }
};

// What a skill sends through a line passes its faces low or seen through, and what bursts on a body bursts under its
// face: on a line of foes of a princess's size and on a boss, and turned about by a Reflection, on the princesses. The
// sparks of its blows have their own rules.
TEST_F(Faces, ASkillAcrossTheLineLeavesEveryFaceInSight) {
  using enum BattlePosition;
  for (const std::string_view skill :
       {"Slash", "Slash_2", "PowerShot", "Shock", "Shock_Blue", "Cyclone", "WindAttack", "WindBlade", "EarthQuake"}) {
    SCOPED_TRACE(skill);
    for (const bool great : {false, true}) {
      const std::string_view line = lineOf(great);
      const std::vector<Animator*> foes = foesFaces();
      team().princessAt(Front)->AniEffect(skill);
      for (const float hidden : hiddenWhile(foes, 1.2f)) EXPECT_LE(hidden, kFlash) << line;
      driver_.wait(1);
    }
    wave({"Boss_PF"});
    enemyTeam().takeLock(1);
    enemy().AniEffect(std::string(skill));
    std::vector<Animator*> hers;
    for (const BattlePosition place : {Front, Middle, Back}) hers.push_back(&team().princessAt(place)->animator());
    for (const float hidden : hiddenWhile(hers, 1.2f)) EXPECT_LE(hidden, kFlash) << "turned about";
    driver_.wait(1);
    enemyTeam().InitAction();
  }
}

// A spell cast on the whole line burns, rises and strikes behind the bodies, or low and seen through, and only the
// flash of its burst stands before a face; a boss is not lost in a fireball.
TEST_F(Faces, ASpellOnTheLineLeavesEveryFaceInSight) {
  for (const std::string_view spell : {"FlameBall", "RedFlame", "PoisonSnake", "IceSpear", "ShockWave", "Orbital"}) {
    SCOPED_TRACE(spell);
    for (const bool great : {false, true}) {
      const std::string_view line = lineOf(great);
      const std::vector<Animator*> foes = foesFaces();
      team().princessAt(BattlePosition::Back)->object().call("IE_Buff", spell);
      for (const float hidden : hiddenWhile(foes, 4)) EXPECT_LE(hidden, kFlash) << line;
      driver_.wait(2);
    }
  }
}

// What flies or cuts through a line at a princess's hips or about her feet, or bursts on the bodies in it, passes the
// faces of the smallest foes, a jelly, a boar and a shell whose faces are as low as her knees, behind them, under them
// or slim and seen through: even where a knock-back lands the front one.
TEST_F(Faces, WhatCrossesTheLineLowLeavesTheSmallestFacesInSight) {
  for (const std::string_view what :
       {"Slash", "PowerShot", "IceSpear", "RedFlame", "Orbital", "EarthQuake", "Shock", "Shock_Blue"}) {
    SCOPED_TRACE(what);
    wave({"A", "C", "M"});
    const std::vector<Animator*> foes = foesFaces();
    send(what);
    for (const float hidden : hiddenWhile(foes, 4)) EXPECT_LE(hidden, kFlash);
    driver_.wait(2);
  }
}

}  // namespace
}  // namespace qv
