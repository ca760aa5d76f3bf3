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

// A close-up takes both lines' feet to the foot of the screen, onto the pad and the plate of a skill's name beside it:
// there the bars under them, on either side, show whole or not at all, neither lifted over the legs above them nor
// slid under a plate or off the screen, and they come back with the camera.
TEST_F(Hud, TheBarsShowWholeOrNotAtAllInACloseUpAndComeBackAfter) {
  muster("ABDC-");
  std::vector<Unit*> units;
  for (Princess_Cntr* each : team().princesses()) {
    if (each->canvas().shown()) units.push_back(each);
  }
  for (Enemy_Cntr* each : enemyTeam().enemies()) units.push_back(each);
  ASSERT_GE(units.size(), 6u);
  std::vector<std::pair<Object*, Vec2>> rest;
  for (const Unit* each : units) rest.emplace_back(&each->canvas(), each->canvas().position);
  Object& low = object("CanvasSkillPortrait/SkillLow");
  low.show();
  const Princess_Cntr& back = *team().princessAt(BattlePosition::Back);
  camera().ShortZoom_Support({{back.object().worldPosition().x + 2.8f, -0.95f}, 3, 0.1f, 0.3f});

  std::vector<const Object*> plates{&team().Support.object(), &team().Tager.object(), &low["Band"]};
  const auto check = [&] {
    int gone = 0;
    for (const Unit* each : units) {
      const Object& hp = each->canvas()["Slider_HP"];
      SCOPED_TRACE(each->object().name);
      if (hp.alpha == 0) {
        ++gone;
        continue;
      }
      const Rect bars = around(onScreen(hp), onScreen(each->canvas()["Slider_ST"]));
      EXPECT_TRUE(kScreen.contains(bars.min) && kScreen.contains(bars.max)) << "cut by the screen's edge";
      for (const Object* plate : plates) {
        if (!plate->shown()) continue;
        const Rect both = overlap(bars, onScreen(*plate));
        EXPECT_TRUE(both.size().x <= 0 || both.size().y <= 0) << "under " << plate->name;
      }
    }
    return gone;
  };
  int gone = 0;
  for (int frame = 0; frame < 12; ++frame) {
    driver_.wait(1 / 60.0f);
    gone = std::max(gone, check());
  }
  EXPECT_GE(gone, 2) << "the close-up takes the back of the line onto the pad";

  driver_.wait(0.8f);
  low.hide();
  for (const Unit* each : units) EXPECT_EQ(each->canvas()["Slider_HP"].alpha, 1) << each->object().name;
  for (const auto& [canvas, at] : rest) EXPECT_EQ(canvas->position, at) << "nothing was lifted over the legs";
}

// The words that a support's or a reserve's level and experience write on her panel rise over her portrait and end
// under the panel's top edge, where the marks of the princess above it hang.
TEST_F(Hud, APanelsLevelStaysOnThePanel) {
  muster("ABDCE");
  Object& pad = object("CanvasPad");
  const size_t before = pad.children().size();
  for (const int number : {kSupportNo, kSupportNo + 1}) princess(number).GetExp(1e9f);
  std::vector<const Object*> words;
  for (size_t n = before; n < pad.children().size(); ++n) words.push_back(pad.children()[n]);
  ASSERT_GE(words.size(), 2u);
  const Rect panel = onScreen(team().Support.object());
  for (int frame = 0; frame < 20; ++frame) {
    driver_.wait(1 / 60.0f);
    for (const Object* word : words) {
      if (!word->active()) continue;
      const Rect drawn = word->screenTransform().bounds(word->text().lineRects().front());
      EXPECT_LE(drawn.max.y, panel.max.y + 1) << word->text().get() << " at frame " << frame;
    }
  }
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
