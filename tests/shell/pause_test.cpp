/*
 * Opens and closes the options window over a running battle and checks what becomes of the scene's
 * time, the stored options and the camera's zoom. The fixture stores its preferences before it
 * starts the battle, so the scene begins with them. Each press is followed by a short wait, which
 * lets the window react even while the scene's time stands still.
 */
#include "support/main_scene.h"

namespace qv {
namespace {

class Pause : public test::MainScene {
 protected:
  Pause() {
    prefs().setInt(keys::Day, test::kQuietDay);
    prefs().setFloat(keys::ZoomVolume, 1.5f);
    driver_.start(kBattleScene);
    driver_.wait(0.9f);
  }
  void press(std::string_view handler) {
    driver_.press(handler);
    driver_.wait(0.3f);
  }
};

TEST_F(Pause, TheOptionsEndHitStopsAndHoldTheBattle) {
  test::Listener& unit = replace("Unit");
  unit.object().tag = "Enemy";
  press("ButtonClick_OpenOptionWindow");
  EXPECT_EQ(unit.calls, 1);
  unit.object().tag.clear();  // or the battle would take it for a real enemy
  EXPECT_EQ(scene().timeScale(), 0);

  press("ButtonClick_OpenOptionDetailWindow");
  press("OptionDetailToggle");
  EXPECT_EQ(prefs().getString(keys::OptionDetail_Floor_Effect_YN), "N");
  press("ButtonClick_OpenOptionDetailWindow");
  press("ButtonClick_CloseOptionWindow");
  EXPECT_EQ(scene().timeScale(), 1);
}

TEST_F(Pause, TheZoomOptionIsKeptAndZoomsComeBackToIt) {
  Camera_Cntr& zooms = Camera_Cntr::in(scene());
  EXPECT_FLOAT_EQ(zooms.camera().size, 7.18f);
  press("ButtonClick_OpenOptionWindow");
  // The resting size moves by as much as the stored option: from 1.5 to 0.75 it drops 0.75, so
  // 7.18 becomes 6.43.
  driver_.tap(object("Option/Slider_Zoom"));
  EXPECT_NEAR(prefs().getFloat(keys::ZoomVolume), 0.75f, 0.01f);
  press("ButtonClick_CloseOptionWindow");
  zooms.ShortZoom_Buff({{0, 0}, 3, 0.1f, 0.1f});
  driver_.wait(0.5f);
  EXPECT_NEAR(zooms.camera().size, 6.43f, 0.01f);
}

TEST_F(Pause, ASceneLoadedWhilePausedRuns) {
  press("ButtonClick_OpenOptionWindow");
  // The window is still open here, so the old scene is left at time scale 0.
  travelTo(driver_.game(), kMainScene);
  EXPECT_TRUE(driver_.until(0.1f, [&] { return scene().name() == kMainScene; }));
  EXPECT_EQ(scene().timeScale(), 1);
}

}  // namespace
}  // namespace qv
