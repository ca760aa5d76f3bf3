#include <fmt/ranges.h>

#include <algorithm>

#include "shell/camera_cntr.h"
#include "units/enemy/enemy_field.h"

namespace qv {
namespace {

class EnemyLine : public test::EnemyField {
 protected:
  // How far the drawings of two who rest side by side lie over each other at the same height; 0 if they touch.
  static float overlap(const Enemy_Cntr& one, const Enemy_Cntr& other) {
    const float apart = other.object().position.x - one.object().position.x;
    float most = -apart;
    for (const Rect& mine : one.shape) {
      for (const Rect& theirs : other.shape) {
        if (mine.min.y < theirs.max.y && theirs.min.y < mine.max.y)
          most = std::max(most, mine.max.x - theirs.min.x - apart);
      }
    }
    return most;
  }
};

TEST_F(EnemyLine, NobodyCoversANeighbourWhereTheyRest) {
  // A great boss behind two, the widest of the ordinary ones, a Reflection with her weapon held out, and the dragon,
  // which fights out of its place and so rests behind whoever shares its wave. A boss stands whole in the picture,
  // which steps back for the widest waves but keeps the princesses where they were.
  const std::initializer_list<std::string_view> waves[] = {
      {"E", "A", "Boss_A"},   {"C", "F", "Boss_A"}, {"B", "C", "Boss_A"},
      {"AM", "A", "Boss_PK"}, {"U", "X", "Boss_G"}, {"K", "AB", "Boss_D"},
      {"Q", "P", "Boss_PF"},  {"AL", "M", "AI"},    {"A", "B", "Boss_Z"},
      {"Boss_Z", "A"},        {"Boss_A"},           {"Q", "P"},
      {"Boss_G", "AA", "AB"}, {"M", "R", "Q"},      {"O", "M", "R"},
  };
  const Camera_Cntr& camera = Camera_Cntr::in(scene());
  const Rect home = camera.restingView();
  for (const auto& codes : waves) {
    const std::string name = fmt::format("{}", fmt::join(codes, ","));
    placeEnemies(codes, {});
    // From the wave's first frame: nothing carries a body back from the place it came in at.
    driver_.frame();
    std::vector<Enemy_Cntr*> line = enemyTeam().enemies();
    std::ranges::sort(line, {}, [](const Enemy_Cntr* each) { return each->object().position.x; });
    float farthest = 0;
    for (const Rect& part : line.back()->shape)
      farthest = std::max(farthest, line.back()->object().position.x + part.max.x);
    const Rect view = camera.restingView();
    EXPECT_NEAR(view.min.x, home.min.x, 0.001f) << name;
    if (std::ranges::any_of(line, &Enemy_Cntr::isBoss)) {
      EXPECT_LE(farthest, view.max.x - 0.2f) << name << ": the last is cut at the edge of the picture";
      EXPECT_LE(view.max.x, home.max.x * 1.3f) << name;
    } else {
      EXPECT_NEAR(view.max.x, home.max.x, 0.001f) << name << ": the camera stepped back for no boss";
      EXPECT_LE(farthest, 11.201f) << name << ": the last is pushed off the field";
    }
    // They stand a breath apart, so that a wag or a bob crosses nobody.
    const float apart = -0.149f;
    for (size_t n = 1; n < line.size(); ++n) {
      EXPECT_LE(overlap(*line[n - 1], *line[n]), apart)
          << name << ": " << line[n - 1]->Enemy_Type << " over " << line[n]->Enemy_Type;
    }
    if (std::ranges::any_of(line, &Enemy_Cntr::standsApart)) {
      EXPECT_TRUE(line.back()->standsApart()) << name;
    }
  }
}

// Where the picture has room, a great body stands clear of its neighbours and of the edge by more than a touch, so
// that its breath and its flinch cross neither.
TEST_F(EnemyLine, AGreatOneHasRoomToSwayWhereThePictureAllows) {
  const std::initializer_list<std::string_view> waves[] = {
      {"E", "A", "Boss_A"}, {"K", "G", "Boss_C"}, {"Q", "AA", "Boss_E"}, {"E", "G", "Boss_B"}, {"C", "Y", "Boss_I"},
  };
  for (const auto& codes : waves) {
    const std::string name = fmt::format("{}", fmt::join(codes, ","));
    placeEnemies(codes, {});
    EXPECT_LE(overlap(enemy(2), enemy(3)), -0.55f) << name;
    float farthest = 0;
    for (const Rect& part : enemy(3).shape) farthest = std::max(farthest, enemy(3).object().position.x + part.max.x);
    EXPECT_LE(farthest, Camera_Cntr::in(scene()).restingView().max.x - 0.55f) << name;
  }
}

// Two knocked back over a boss rest behind him: he stands as far from the princesses as he does alone, where his bell
// and his fists stay clear of the one who strikes him.
TEST_F(EnemyLine, AGreatOneInFrontKeepsItsRoomWithOthersBehindIt) {
  for (const std::string_view boss : {"Boss_G", "Boss_A", "Boss_E"}) {
    placeEnemies({boss}, {});
    const float alone = enemy(1).object().position.x;
    placeEnemies({boss, "AA", "AB"}, {});
    EXPECT_GE(enemy(1).object().position.x, alone - 0.001f) << boss;
  }
}

// Whether any part of the one lies over a part of the other, as they stand now.
bool covers(const Enemy_Cntr& one, const Enemy_Cntr& other) {
  const Vec2 at = one.object().worldPosition(), theirsAt = other.object().worldPosition();
  for (const Rect& mine : one.shape) {
    for (const Rect& theirs : other.shape) {
      const Rect a{mine.min + at, mine.max + at}, b{theirs.min + theirsAt, theirs.max + theirsAt};
      if (a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y) return true;
    }
  }
  return false;
}

// A boss stands taller than the picture leaves room for a flight over it; it is drawn behind the others.
TEST_F(EnemyLine, AKnockedBackEnemyFliesOverThoseItPasses) {
  for (const auto& codes :
       {std::initializer_list<std::string_view>{"I", "Q", "I"}, {"A", "C", "F"}, {"Q", "I"}, {"A", "B", "Boss_A"}}) {
    const std::string name = fmt::format("{}", fmt::join(codes, ","));
    wave(codes);
    driver_.wait(0.6f);
    const float ground = enemy(1).object().worldPosition().y;
    ASSERT_FALSE(covers(enemy(1), enemy(2))) << name << ": at rest";
    enemy(1).Push();
    bool flew = false;
    for (int frame = 0; frame < 45; ++frame) {
      driver_.frame();
      flew |= enemy(1).object().worldPosition().y > ground + 1;
      for (int other = 2; other <= static_cast<int>(codes.size()); ++other) {
        if (enemy(other).isBoss()) continue;
        ASSERT_FALSE(covers(enemy(1), enemy(other))) << name << ": frame " << frame << ", over enemy " << other;
      }
    }
    EXPECT_TRUE(flew) << name;
    EXPECT_EQ(order(), codes.size() == 3 ? "231" : "21") << name;
    EXPECT_FLOAT_EQ(enemy(1).object().worldPosition().y, ground) << name << ": it lands on its feet";
    EXPECT_FLOAT_EQ(enemy(1).object()["Shadow"].worldPosition().y, ground) << name;
  }
}

// A lunge or a stone from behind the others rises over the tallest of them on its way, and one from the front keeps
// low.
TEST_F(EnemyLine, ALungeFromBehindGoesOverTheHeadsBefore) {
  const auto height = [](const Enemy_Cntr& one) {
    float most = 0;
    for (const Rect& part : one.shape) most = std::max(most, part.max.y);
    return most;
  };
  wave({"S", "A", "G"});
  driver_.wait(0.6f);
  // Delver steps to the front for its blow; the Floe Sage then casts from behind it.
  for (const int acting : {3, 1}) {
    enemy(acting).Skill(acting == 3 ? "2" : "1");
    float over = 0;
    for (int other = 1; other <= 3; ++other) {
      if (enemy(other).Enemy_Position < enemy(acting).Enemy_Position) over = std::max(over, height(enemy(other)));
    }
    if (over == 0) {
      EXPECT_EQ(enemy(acting).object().animator().vault, 0) << acting;
    } else {
      EXPECT_GT(enemy(acting).object().animator().vault, over) << acting;
    }
    driver_.wait(1.6f);
  }
  EXPECT_EQ(order(), "312");
}

// A charge from the back hops over the two it passes, a step back at the end of a blow over the one it passes, and a
// lunge that steps up first over the one it passes; only the picture rises. Where a tap finds each of them (its
// target mark and its tap area), its bars and what hangs on it stay where they were, for the player's taps read them:
// a body raised with them gives up, or takes, a tap meant for the one it passes, and the battle goes otherwise.
TEST_F(EnemyLine, APlaceChangeHopsOverThoseItPassesInPictureOnly) {
  struct Case {
    std::initializer_list<std::string_view> codes;
    int mover;
    std::string_view skill, order;
  };
  for (const Case& each :
       {Case{{"K", "Q", "C"}, 3, "3", "312"}, Case{{"D", "A"}, 1, "3", "21"}, Case{{"D", "AK"}, 2, "2", "21"}}) {
    const std::string name = fmt::format("{}", fmt::join(each.codes, ","));
    wave(each.codes);
    driver_.wait(0.6f);
    const int count = static_cast<int>(each.codes.size());
    // The heights of what the battle reads on each of them.
    const auto heights = [&] {
      std::vector<float> all;
      for (int number = 1; number <= count; ++number) {
        Object& body = enemy(number).object();
        all.push_back(body.worldPosition().y);
        for (const char* part :
             {"Target", "CanvasUI/Status_Mark/Target_Mark", "CanvasUI/Slider_HP", "EnemyPositionPoint/Body"})
          all.push_back(body[part].worldPosition().y);
      }
      return all;
    };
    const std::vector<float> resting = heights();
    Enemy_Cntr& mover = enemy(each.mover);
    float tallest = 0, highest = 0;
    for (int other = 1; other <= count; ++other) {
      if (other != each.mover) tallest = std::max(tallest, enemy(other).height());
    }
    mover.Skill(each.skill);
    for (int frame = 0; frame < 150; ++frame) {
      driver_.frame();
      highest = std::max(highest, mover.object().animator().travel().y);
      ASSERT_EQ(heights(), resting) << name << ": frame " << frame;
    }
    EXPECT_GT(highest, tallest) << name;
    EXPECT_EQ(mover.object().animator().lift, 0) << name << ": it lands";
    EXPECT_EQ(order(), each.order) << name;
  }
}

// How deep a part, turned as it is posed, lies in an upright rectangle: the least overlap of their shadows on the four
// axes of their sides, or 0 or less where one of them parts them.
float depthIn(const Transform& posed, const Rect& drawing, const Rect& upright) {
  using Corners = std::array<Vec2, 4>;
  const auto cornersOf = [](const Rect& box) {
    return Corners{box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}};
  };
  Corners mine = cornersOf(drawing);
  for (Vec2& corner : mine) corner = posed(corner);
  const Corners theirs = cornersOf(upright);
  const auto shadow = [](const Corners& corners, Vec2 axis) {
    std::array<float, 4> along{};
    for (size_t n = 0; n < corners.size(); ++n) along[n] = corners[n].x * axis.x + corners[n].y * axis.y;
    return std::ranges::minmax(along);
  };
  float least = 1e6f;
  for (const Vec2 side : {Vec2{1, 0}, Vec2{0, 1}, posed.x, posed.y}) {
    const Vec2 axis = side / std::hypot(side.x, side.y);
    const auto [low, high] = shadow(mine, axis);
    const auto [theirsLow, theirsHigh] = shadow(theirs, axis);
    least = std::min(least, std::min(high, theirsHigh) - std::max(low, theirsLow));
  }
  return least;
}

// How deep the drawing of the one, as its clip poses it now, lies in the other's where it rests.
float posedOver(const Enemy_Cntr& one, const Enemy_Cntr& other) {
  const Animator& figure = one.object().animator();
  const Vec2 theirsAt = other.object().worldPosition();
  float most = -1e6f;
  for (const RigPart& part : figure.controller()->rig->parts) {
    if (part.hidden || part.additive || part.bounds.size().x <= 0) continue;
    const std::optional<Transform> posed = figure.posedPart(part.name);
    if (!posed) continue;
    for (const Rect& rest : other.shape)
      most = std::max(most, depthIn(*posed, part.bounds, {rest.min + theirsAt, rest.max + theirsAt}));
  }
  return most;
}

// How far back, away from the princesses, the drawing of one reaches on the field as its clip poses it now.
float reachBehind(const Enemy_Cntr& one) {
  const Animator& figure = one.object().animator();
  float farthest = -1e6f;
  for (const RigPart& part : figure.controller()->rig->parts) {
    if (part.hidden || part.additive || part.bounds.size().x <= 0) continue;
    const std::optional<Transform> posed = figure.posedPart(part.name);
    if (!posed) continue;
    for (const Vec2 corner : {part.bounds.min, Vec2{part.bounds.max.x, part.bounds.min.y}, part.bounds.max,
                              Vec2{part.bounds.min.x, part.bounds.max.y}}) {
      farthest = std::max(farthest, (*posed)(corner).x);
    }
  }
  return farthest;
}

// A great body falls on the ground it stood on: its death crosses neither the one knocked back behind it nor the one
// before it, through the fall and where it lies. Both drawings are taken by the boxes about their parts, which hold
// more than is drawn (a goblin's box reaches out behind its ears), so a part may lie a little way into the other's.
// Nor does it fall back past its own back, where one may stand closer than the goblin, whose club holds it a step
// off: a slump may sway its back out a little, never a wreck tipping over its stern. Mossmaw, flat on his face, and the
// Prism Widow, her legs splayed, lie longer than they stand, and only keep off the one behind them.
TEST_F(EnemyLine, AGreatOneFallsWhereItStood) {
  constexpr float kLooseBoxes = 0.1f;
  constexpr float kSwaysBack = 0.55f;
  const std::pair<std::string_view, bool> bosses[] = {{"Boss_A", true}, {"Boss_B", false}, {"Boss_C", false},
                                                      {"Boss_D", true}, {"Boss_E", true},  {"Boss_F", true},
                                                      {"Boss_G", true}, {"Boss_H", true},  {"Boss_I", true}};
  for (const auto& [boss, keepsItsBack] : bosses) {
    for (const bool behind : {true, false}) {
      wave(behind ? std::initializer_list<std::string_view>{boss, "E"}
                  : std::initializer_list<std::string_view>{"E", boss});
      driver_.wait(0.6f);
      Enemy_Cntr& great = enemy(behind ? 1 : 2);
      const Enemy_Cntr& small = enemy(behind ? 2 : 1);
      ASSERT_LE(posedOver(great, small), 0) << boss << ": at rest";
      const float backAtRest = reachBehind(great);
      fell(great);
      float most = -1e6f, back = backAtRest;
      // Until it has faded, a little after it lands.
      for (int frame = 0; frame < 24; ++frame) {
        driver_.frame();
        most = std::max(most, posedOver(great, small));
        back = std::max(back, reachBehind(great));
      }
      EXPECT_LE(most, kLooseBoxes) << boss << (behind ? " over the one behind it" : " over the one before it");
      if (keepsItsBack) {
        EXPECT_LE(back - backAtRest, kSwaysBack) << boss << " falls back past where it stood";
      }
    }
  }
}

TEST_F(EnemyLine, AShapeIsTheDrawingAsItRests) {
  placeEnemies({"G", "Boss_PF"}, {});
  const auto reach = [](const Enemy_Cntr& one) {
    Rect all = one.shape.front();
    for (const Rect& part : one.shape) all = around(all, part);
    return all;
  };
  // The goblin holds its pick out before it; a Reflection's joints, glows and hidden smears take no room.
  EXPECT_GT(-reach(enemy(1)).min.x, reach(enemy(1)).max.x);
  EXPECT_LT(-reach(enemy(2)).min.x, 3.0f);
  EXPECT_GT(reach(enemy(2)).max.y, 4.0f);
}

}  // namespace
}  // namespace qv
