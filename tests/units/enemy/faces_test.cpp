#include <algorithm>

#include "engine/gfx/draw_list.h"
#include "units/enemy/enemy_field.h"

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
      const std::vector<DrawItem> all = drawn(), plain = without(effects);
      for (size_t b = 0; b < bodies.size(); ++b) {
        Object& body = bodies[b]->object();
        const std::optional<Rect> face = faceOf(*bodies[b]);
        if (!face) continue;
        // What is drawn before the body lies behind it.
        const std::vector<DrawItem> bare = without({&body});
        size_t front = 0;
        while (front < bare.size() && bare[front].corners == all[front].corners) ++front;
        bool hides = false;
        for (size_t n = 0, m = 0; n < all.size(); ++n) {
          if (m < plain.size() && all[n].corners == plain[m].corners) {
            ++m;  // not an effect's
            continue;
          }
          const DrawItem& item = all[n];
          if (n < front || item.blend == Blend::Add || item.color.a < kSolid || item.glyph.code) continue;
          hides = hides || shareUnder(item, *face) > kMost;
        }
        if (hides) hidden[b] += kFrame;
      }
    }
    return hidden;
  }
};

// What a skill sends through a line passes its faces low or seen through, and what bursts on a body bursts under its
// face: on a line of foes of a princess's size and on a boss, and turned about by a Reflection, on the princesses. The
// sparks of its blows have their own rules.
TEST_F(Faces, ASkillAcrossTheLineLeavesEveryFaceInSight) {
  constexpr float kFlash = 0.1f;
  using enum BattlePosition;
  for (const std::string_view skill :
       {"Shock", "Shock_Blue", "Slash_2", "Cyclone", "WindAttack", "WindBlade", "EarthQuake"}) {
    SCOPED_TRACE(skill);
    const auto onFoes = [&](std::initializer_list<std::string_view> line) {
      wave(line);
      std::vector<Animator*> foes;
      for (Enemy_Cntr* foe : enemyTeam().enemies()) foes.push_back(&foe->object().animator());
      team().princessAt(Front)->AniEffect(skill);
      for (const float hidden : hiddenWhile(foes, 1.2f)) EXPECT_LE(hidden, kFlash) << *line.begin();
      driver_.wait(1);
    };
    onFoes({"G", "X", "E"});
    onFoes({"Boss_I"});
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

}  // namespace
}  // namespace qv
