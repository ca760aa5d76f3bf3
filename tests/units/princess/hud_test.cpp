// What a princess's own canvas shows keeps clear of the pad and of her foes' faces, wherever the camera goes.
#include "shell/camera_cntr.h"
#include "units/princess/squad.h"

namespace qv::test {
namespace {

class Hud : public Squad {
 protected:
  static Rect onScreen(const Object& object) { return object.screenTransform().bounds(object.rect()); }
  Camera_Cntr& camera() { return Camera_Cntr::in(scene()); }

  // On the screen, the head of its drawing as it rests.
  Rect headOf(const Enemy_Cntr& foe) {
    const Object& body = foe.object();
    const Controller& controller = *body.animator().controller();
    const auto head = std::ranges::find(controller.rig->parts, "head", &RigPart::name);
    EXPECT_NE(head, controller.rig->parts.end());
    const Transform drawn = scene().worldToScreen() *
                            Transform::of(body.worldPosition(), 0, Vec2{kWorldUnit * body.scale.x}) *
                            controller.placement;
    return drawn.bounds(head->bounds);
  }
};

// A cast's close-up takes the line's feet to the foot of the screen: the bars under them rise over the pad's panels
// instead of sliding under them, and come back down with the camera.
TEST_F(Hud, HerBarsRiseOverThePadInACloseUpAndComeBackAfter) {
  muster("ABDC-");
  std::vector<std::pair<Princess_Cntr*, Vec2>> line;
  for (Princess_Cntr* each : team().princesses()) {
    if (each->canvas().shown()) line.emplace_back(each, each->canvas().position);
  }
  ASSERT_GE(line.size(), 3u);
  const Princess_Cntr& back = *team().princessAt(BattlePosition::Back);
  camera().ShortZoom_Support({{back.object().worldPosition().x + 2.8f, -0.95f}, 3, 0.1f, 0.3f});
  driver_.wait(0.15f);

  int overThePad = 0;
  for (const auto& [her, rest] : line) {
    const Rect bars = around(onScreen(her->canvas()["Slider_HP"]), onScreen(her->canvas()["Slider_ST"]));
    for (const PadPanel* pad : {&team().Support, &team().Tager}) {
      const Rect panel = onScreen(pad->object());
      if (!pad->object().shown() || panel.max.x < bars.min.x || panel.min.x > bars.max.x) continue;
      ++overThePad;
      const Transform placed = her->canvas().parent()->screenTransform();
      const float risen = placed(her->canvas().position).y - placed(rest).y;
      EXPECT_LT(bars.min.y - risen, panel.max.y) << "the close-up would take her bars under the pad";
      EXPECT_GE(bars.min.y, panel.max.y) << nameOf(her->Princess_Type);
    }
  }
  EXPECT_GE(overThePad, 2) << "the back of the line stands over the pad";

  driver_.wait(0.8f);
  for (const auto& [her, rest] : line) EXPECT_EQ(her->canvas().position, rest) << nameOf(her->Princess_Type);
}

// A great foe stands close and as tall as the menu over the front of the line: the menu moves back along the line, off
// its face, stays in view, and still points at the one who opened it.
TEST_F(Hud, HerMenuKeepsOffAGreatFoesHead) {
  muster("ABDCE");
  Stats stats;
  stats[Stat::Max_HP] = kEnemyHealth;
  placeEnemies({"Boss_G"}, stats);
  enemyTeam().takeLock(-1);
  Princess_Cntr& front = *team().princessAt(BattlePosition::Front);
  driver_.tap(front.object());
  driver_.wait(0.5f);  // it has popped up
  const Object& menu = front.menu().object();
  ASSERT_TRUE(menu.shown() && menu["Button_Tag"].shown()) << "with the swap's button at its end";

  const Rect drawn = around(onScreen(menu["Panel"]), onScreen(menu["Button_Tag"]));
  const Rect head = headOf(enemy());
  ASSERT_GT(head.max.y, drawn.min.y) << "its head stands as high as the menu";
  EXPECT_LT(drawn.max.x, head.min.x) << "and the menu covers none of it";
  EXPECT_GE(drawn.min.x, kScreen.min.x);
  const Rect tail = onScreen(menu["Tail"]);
  const float her = front.object().screenTransform()(Vec2{0}).x;
  EXPECT_NEAR(tail.center().x, her, 8) << "its tail points at her";
}

}  // namespace
}  // namespace qv::test
