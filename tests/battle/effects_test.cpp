#include "battle/effects/ani_manager_cntr.h"
#include "battle/effects/damage_value_manager_cntr.h"
#include "battle/effects/whole_in_close_ups.h"
#include "engine/gfx/particles.h"
#include "shell/camera_cntr.h"
#include "shell/system_manager_cntr.h"
#include "support/battle.h"

namespace qv {
namespace {

using testing::ElementsAre;

// The battle scene with nobody on the field, so that only the test asks for effects.
class Effects : public test::BattleTest {
 protected:
  void SetUp() override {
    driver_.start(kMainScene);
    startBattle();
    for (const char* team : {"Team", "EnemyTeam"}) scene()[team].destroyChildren();
    driver_.device().onSound = [this](const std::filesystem::path& file) {
      if (file.stem().string().starts_with("Laser")) heard_.push_back(file.stem());
    };
  }

  Ani_Manager_Cntr& effects() { return Ani_Manager_Cntr::in(scene()); }
  Floors& floors() { return battle().floors; }
  Object* show(Effect effect, Object* parent = nullptr) {
    return effects().CallAni({effect, {1, 2}, {2, 2}, {}, parent});
  }
  Object& number(const NumberRequest& request) {
    DamageValue_Manager_Cntr::in(scene()).CallDamageValue(request);
    return *(request.parent ? *request.parent : scene()["CanvasDamage"]).children().back();
  }

  std::vector<std::string> heard_;
};

TEST_F(Effects, EachIsDrawnForItsTimeAndThenUsedAgain) {
  const auto drawn = [&] {
    DrawList list;
    driver_.game().draw(list);
    return list.items.size();
  };
  for (const Effect effect : allOf<Effect>()) {
    const float time = rowOf(effect).seconds;
    if (time == EffectRow::kLasting) continue;
    SCOPED_TRACE(nameOf(effect));
    Object* shown = show(effect);
    EXPECT_EQ(shown->name, nameOf(pictureOf(effect)));
    EXPECT_FLOAT_EQ(shown->animator().controller()->states.front().clip->length, time);

    driver_.wait(time * 0.4f);
    const size_t with = drawn();
    shown->alpha = 0;
    EXPECT_LT(drawn(), with);
    shown->alpha = 1;

    driver_.wait(time * 0.6f - 0.04f);
    EXPECT_TRUE(shown->active());
    driver_.wait(0.08f);
    EXPECT_FALSE(shown->active());
    EXPECT_EQ(show(effect), shown);
    driver_.wait(time + 0.04f);
  }
}

// Under the last kill's slow motion a blow's spark bursts and is gone as at full speed, and one that is not asked to
// keeps the slowed time. The pooled spark comes back in the game's time, and the timer of its slowed showing does not
// end its next one.
TEST_F(Effects, ASparkPlaysOutInRealTimeUnderASlowMotionAndComesBackInTheGamesTime) {
  const auto drawnOf = [&](Object& shown) {
    const auto drawn = [&] {
      DrawList list;
      driver_.game().draw(list);
      return list.items.size();
    };
    const size_t with = drawn();
    shown.alpha = 0;
    const size_t without = drawn();
    shown.alpha = 1;
    return with - without;
  };
  const auto inGameTime = [](Object& shown) {
    bool scaled = true;
    shown.each<Animator>([&](const Animator& animator) { scaled = scaled && !animator.unscaled; });
    shown.each<Particles>([&](const Particles& particles) { scaled = scaled && !particles.unscaled(); });
    return scaled;
  };
  Object& spark = *show(Effect::Blood_1);
  scene().setTimeScale(0.1f);
  const Effect sparks[] = {Effect::Blood_1};
  effects().playOutInRealTime(sparks);
  Object& slowed = *effects().CallAni({Effect::Blood_1, {5, 2}, {2, 2}});
  ASSERT_NE(&slowed, &spark);

  driver_.wait(0.18f);
  EXPECT_LT(spark["Seen"].alpha, 1) << "its own fade has begun";
  EXPECT_EQ(slowed["Seen"].alpha, 1);
  EXPECT_LT(drawnOf(spark), drawnOf(slowed)) << "its sparks and pieces have burnt out";
  driver_.wait(0.04f);
  EXPECT_FALSE(spark.active());
  EXPECT_TRUE(slowed.active());

  EXPECT_EQ(show(Effect::Blood_1), &spark);
  EXPECT_TRUE(inGameTime(spark));
  EXPECT_EQ(spark["Seen"].alpha, 1);
  driver_.wait(1.9f);
  EXPECT_TRUE(spark.active()) << "the slowed timer of its first showing has passed";
  EXPECT_FALSE(slowed.active());
  scene().setTimeScale(1);
  driver_.wait(0.2f);
  EXPECT_FALSE(spark.active());
}

// A flurry strikes one body many times in a moment: its first blow sparks in full, those that follow spark small and
// no oftener than about ten times a second, and a blow elsewhere sparks in full.
TEST_F(Effects, AFlurrysSparksDoNotPileUpOnOneBody) {
  enum Seen { None, Full, Small };
  const auto spark = [&](Vec2 at) {
    const Object* shown = effects().CallAni({Effect::Blood_1, at, {0.5f, 0.5f}});
    if (!shown) return None;
    EXPECT_FALSE((*shown)["Seen/Turned/OnTall/Cut"].active()) << "no low cut on a small body";
    return (*shown)["Seen/Turned/OnSmall"].active() ? Full : Small;
  };
  EXPECT_EQ(spark({1, 2}), Full);
  driver_.wait(0.03f);
  EXPECT_EQ(spark({1, 2}), None);
  EXPECT_EQ(spark({1.1f, 2}), None) << "the body has flinched a little";
  EXPECT_EQ(spark({4, 2}), Full) << "another body";
  driver_.wait(0.08f);
  EXPECT_EQ(spark({1, 2}), Small);
  driver_.wait(0.03f);
  EXPECT_EQ(spark({1, 2}), None);
  driver_.wait(0.5f);
  EXPECT_EQ(spark({1, 2}), Full) << "the flurry is over";
}

TEST_F(Effects, OnlyAnAttachedOneFollowsItsUnitAndMayEndWithIt) {
  Object& unit = scene().root().addChild("Unit");
  unit.position = {5, 0};
  unit.scale = {-1, 1};
  const Handle<Object> stun = show(Effect::Stun, &unit), recovery = show(Effect::Recovery, &unit);
  unit.position.x += 3;
  EXPECT_EQ(stun->worldPosition(), Vec2(4, 2));
  EXPECT_EQ(recovery->worldPosition(), Vec2(1, 2));

  unit.destroy();
  driver_.wait(0.6f);
  EXPECT_FALSE(stun);
  EXPECT_TRUE(show(Effect::Stun)->shown());
}

TEST_F(Effects, ALastingOneIsReleasedOnceAndLeavesItsUnit) {
  Object& unit = scene().root().addChild("Unit");
  Object* bleeding = show(Effect::Bleeding, &unit);
  driver_.wait(13);
  EXPECT_TRUE(bleeding->shown());

  effects().UncallAni(Effect::Bleeding, bleeding);
  effects().UncallAni(Effect::Bleeding, bleeding);
  EXPECT_TRUE(unit.children().empty());
  EXPECT_EQ(show(Effect::Bleeding), bleeding);
  EXPECT_NE(show(Effect::Bleeding), bleeding);
}

TEST_F(Effects, OneLaidFlatIsNotSquashedByItsThickness) {
  EXPECT_EQ(effects().CallAni({Effect::ShockWave, {}, {3, 0.1f}, {-90, 0, 0}})->scale, Vec2(3));
}

TEST_F(Effects, AFloorEndsTenSecondsAfterItsLatestRaiseAndItsPictureKeepsItsOwnTime) {
  Object* first = show(Effect::SmokeFloor);
  EXPECT_TRUE(floors().on(Floor::Smoke));
  driver_.wait(6);
  Object* second = show(Effect::SmokeFloor);
  EXPECT_EQ(scene()["FloorBuff/SmokeFloor"].image().fill(), 1);
  driver_.wait(9.9f);
  EXPECT_TRUE(floors().on(Floor::Smoke));
  EXPECT_FALSE(first->active());
  driver_.wait(0.2f);
  EXPECT_FALSE(floors().on(Floor::Smoke));
  EXPECT_TRUE(second->active());
}

TEST_F(Effects, FloorsWorkWithTheirPicturesOff) {
  prefs().setFlag(keys::OptionDetail_Floor_Effect_YN, false);
  for (const Floor floor : allOf<Floor>()) {
    EXPECT_EQ(nameOf(effectOf(floor)), "Ani_" + nameOf(floor));
    EXPECT_FALSE(floors().on(floor));
    EXPECT_EQ(show(effectOf(floor)) != nullptr, floor == Floor::HurtBy);
    EXPECT_TRUE(floors().on(floor));
  }
}

TEST_F(Effects, WarmingUpShowsSoundsAndRaisesNothing) {
  for (const Effect effect : allOf<Effect>()) effects().warmUp(effect);
  const size_t objects = scene().root().children().size();
  driver_.wait(3);
  for (const Effect effect : allOf<Effect>()) EXPECT_FALSE(scene().find(nameOf(effect)));
  for (const Floor floor : allOf<Floor>()) EXPECT_FALSE(floors().on(floor));
  EXPECT_TRUE(heard_.empty());
  show(Effect::Meteo);
  EXPECT_EQ(scene().root().children().size(), objects);
}

TEST_F(Effects, TheOrbitalLaserChargesFiresAndStops) {
  prefs().setFloat(keys::EffectVolume, 0.3f);
  for (const Effect effect : {Effect::Orbital_No_Sound, Effect::Orbital, Effect::Orbital_No_Sound}) {
    Object& laser = *show(effect);
    std::string phases;
    for (const float wait : {1.3f, 0.2f, 0.8f, 0.2f}) {
      driver_.wait(wait);
      phases += laser["LaserEffects"].shown() ? 'F' : laser["LaserChargeBeam"].shown() ? 'c' : '-';
    }
    EXPECT_EQ(phases, "cFF-");
    driver_.wait(1.6f);
  }
  EXPECT_THAT(heard_, ElementsAre("Laser_Charge", "Laser_Fire", "Laser_End"));
  EXPECT_EQ(scene()["Ani_Orbital/Orbital_Laser_Audio"].require<SoundSource>().volume(), 0.3f);
}

TEST_F(Effects, NumbersAreRoundedUpOrReplacedByAText) {
  const std::pair<float, const char*> cases[] = {
      {12.2f, "13"}, {12, "12"}, {-3.7f, "-3"}, {-0.5f, "0"}, {1234567, "1234567"}};
  for (const auto& [amount, text] : cases) EXPECT_EQ(number({NumberKind::Normal, amount}).text().get(), text);
  EXPECT_EQ(number({NumberKind::Avoid, 5, {}, 3, nullptr, "Avoid"}).text().get(), "Avoid");
}

// Low enough on the screen for every spot; near its top they take the spots below, as the next test shows.
TEST_F(Effects, RapidNumbersAtOnePointAreWrittenApartAndALaterOneStartsAfresh) {
  const auto middle = [](const Object& shown) { return shown.rect().center() * shown.scale; };
  std::vector<float> heights;
  for (int n = 0; n < 5; ++n) heights.push_back(middle(number({NumberKind::Normal, 1, {1, -1}})).y);
  std::ranges::sort(heights);
  for (size_t n = 1; n < heights.size(); ++n) EXPECT_GE(heights[n] - heights[n - 1], 40);
  EXPECT_EQ(middle(number({NumberKind::Normal, 1, {4, -1}})), Vec2(0));
  driver_.wait(0.5f);
  EXPECT_EQ(middle(number({NumberKind::Normal, 1, {1, -1}})), Vec2(0));
}

// Over a great body they stand side by side above its head, none lower than the first, and rise less.
TEST_F(Effects, RapidNumbersOverAGreatBodyStandSideBySideAndRiseLess) {
  const auto middle = [](const Object& shown) { return shown.rect().center() * shown.scale; };
  std::vector<Vec2> spots;
  for (int n = 0; n < 5; ++n)
    spots.push_back(middle(number({.kind = NumberKind::Normal, .position = {1, 2}, .great = true})));
  for (size_t n = 0; n < spots.size(); ++n) {
    EXPECT_GE(spots[n].y, 0) << "none is written down over its face";
    for (size_t m = 0; m < n; ++m) {
      EXPECT_TRUE(std::abs(spots[n].x - spots[m].x) >= 100 || std::abs(spots[n].y - spots[m].y) >= 40) << n << " " << m;
    }
  }
  Object& great = number({.kind = NumberKind::Normal, .position = {4, 2}, .great = true});
  Object& small = number({.kind = NumberKind::Normal, .position = {6, 2}});
  driver_.wait(0.3f);
  EXPECT_LT(great.worldPosition().y - 2, (small.worldPosition().y - 2) / 2);
}

// A critical number is twice as large as the others, and those at one point stand further apart for it, over a small
// body and over a great one, and below their point where the top of the screen would push them together: none covers
// another, also while a critical one swings.
TEST_F(Effects, CriticalNumbersAtOnePointStandClearOfTheOthers) {
  const auto seen = [](Object& shown) { return shown.screenTransform().bounds(shown.text().lineRects().front()); };
  struct Case {
    const char* name;
    bool great;
    float height;  // of their point in the world
    std::vector<int> sizes;
  };
  const Case cases[] = {{"a small body", false, -1, {6, 3, 6, 3, 6}},
                        {"a great one", true, -1, {6, 3, 6, 3, 6}},
                        {"under the top of the screen", false, 2, {6, 3, 6}}};
  for (const auto& [name, great, height, sizes] : cases) {
    SCOPED_TRACE(name);
    std::vector<Object*> shown;
    for (const int size : sizes) {
      shown.push_back(
          &number({.kind = NumberKind::Normal, .amount = 1234, .position = {1, height}, .size = size, .great = great}));
    }
    for (const float step : {0.05f, 0.05f, 0.15f}) {
      driver_.wait(step);
      for (size_t n = 0; n < shown.size(); ++n) {
        EXPECT_EQ(shown[n]->animator().state().starts_with("critical"), shown[n]->scale.x == 6) << n;
        for (size_t m = 0; m < n; ++m) {
          const Rect both = overlap(seen(*shown[n]), seen(*shown[m]));
          EXPECT_TRUE(both.size().x <= 0 || both.size().y <= 0) << n << " over " << m;
        }
      }
    }
    driver_.wait(0.3f);
  }
}

// Over a princess her face lies under her point: a second number or word rises over the first, never down onto her
// face, also where the top of the screen leaves no room over her head, as in a close-up.
TEST_F(Effects, NumbersAndWordsOverAPrincessNeverStandBelowHerHead) {
  const auto middle = [](const Object& shown) { return shown.rect().center() * shown.scale; };
  const auto seen = [](Object& shown) { return shown.screenTransform().bounds(shown.text().lineRects().front()); };
  struct Case {
    NumberKind kind;
    int size;
    const char* text;
  };
  const Case cases[] = {{NumberKind::Normal, 6, ""}, {NumberKind::Normal, 3, ""}, {NumberKind::Exp, 3, "LV Up"}};
  for (const float height : {-1.0f, 2.0f, 2.6f}) {
    for (const auto& [kind, size, text] : cases) {
      SCOPED_TRACE(testing::Message() << height << " " << text << size);
      std::vector<Object*> shown;
      for (int n = 0; n < 3; ++n) {
        const NumberRequest request{kind, 25, {1, height}, size, nullptr, text, false, true};
        shown.push_back(&number(request));
        EXPECT_GE(middle(*shown.back()).y, 0) << n;
      }
      driver_.wait(0.25f);
      // Where the top pushes them down, a blow's numbers stand beside one another rather than on one another.
      for (size_t n = 0; n < shown.size() && kind == NumberKind::Normal; ++n) {
        for (size_t m = 0; m < n; ++m) {
          const Rect both = overlap(seen(*shown[n]), seen(*shown[m]));
          EXPECT_TRUE(both.size().x <= 0 || both.size().y <= 0) << n << " over " << m;
        }
      }
      driver_.wait(0.25f);
    }
  }
}

// A level won by the whole team at once reads whole over each princess, however near they stand, and no number leaves
// the screen, even when the camera zooms in under it, where they keep their size; only one over somebody out of the
// picture stays out with her.
TEST_F(Effects, TheTeamsLevelsStandApartAndEveryNumberStaysOnTheScreen) {
  const auto seen = [](Object& shown) {
    Rect drawn = shown.text().lineRects().front();
    return shown.screenTransform().bounds(drawn);
  };
  std::vector<Object*> levels;
  for (const float x : {-3.0f, -1.8f, -0.6f, 0.6f})
    levels.push_back(&number({NumberKind::Exp, 0, {x, -2}, 3, nullptr, "LV Up"}));
  Object& corner = number({NumberKind::Normal, 123456, {9.5f, 5.4f}, 6});
  Object& away = number({NumberKind::Exp, 0, {-30, 0}, 3, nullptr, "LV Up"});
  driver_.wait(0.1f);
  for (size_t n = 0; n < levels.size(); ++n) {
    for (size_t m = 0; m < n; ++m) {
      const Rect both = overlap(seen(*levels[n]), seen(*levels[m]));
      EXPECT_TRUE(both.size().x <= 0 || both.size().y <= 0) << n << " " << m;
    }
  }
  const auto inside = [](const Rect& rect) { return kScreen.contains(rect.min) && kScreen.contains(rect.max); };
  EXPECT_TRUE(inside(seen(corner)));
  EXPECT_LT(seen(away).max.x, kScreen.min.x) << "one who is out of the picture stays out with her number";
  const Vec2 atRest = seen(*levels.front()).size();
  scene().camera()->size /= 2;
  driver_.wait(0.05f);
  for (Object* level : levels) EXPECT_TRUE(inside(seen(*level)));
  EXPECT_NEAR(seen(*levels.front()).size().x, atRest.x, 1) << "a close-up does not blow them up over the faces";
}

// Her panel's numbers rise from her portrait to its top edge, over which the marks of the princess above it hang: those
// that come together stand side by side across the panel, none higher than the first.
TEST_F(Effects, NumbersOnAPanelStandSideBySideUnderItsTop) {
  const auto seen = [](Object& shown) { return shown.screenTransform().bounds(shown.text().lineRects().front()); };
  Object& pad = scene()["CanvasPad"];
  std::vector<Rect> drawn;
  for (const char* text : {"+ 20 Exp", "LV Up", "123"})
    drawn.push_back(seen(number({onPanel(NumberKind::Exp), 0, {-590, -265}, 2, &pad, text})));
  for (size_t n = 0; n < drawn.size(); ++n) {
    EXPECT_LE(drawn[n].max.y, drawn.front().max.y + 0.5f) << n;
    for (size_t m = 0; m < n; ++m) {
      const Rect both = overlap(drawn[n], drawn[m]);
      EXPECT_TRUE(both.size().x <= 0 || both.size().y <= 0) << n << " " << m;
    }
  }
}

// A level's crown rises over her head: a close-up that would cut it at the top of the screen takes it away, and it
// comes back as the camera goes back; one that the close-up leaves whole stays.
TEST_F(Effects, ALevelsCrownShowsWholeOrNotAtAllInACloseUp) {
  Camera& camera = *scene().camera();
  const auto crownOf = [&](Vec2 at) {
    Object* glow = effects().CallAni({Effect::Level_Up, at, {1.2f, 1.2f}, {}, nullptr});
    Object* crown = nullptr;
    const std::function<void(Object&)> find = [&](Object& part) {
      if (part.get<WholeInCloseUps>()) crown = &part;
      for (Object* child : part.children()) find(*child);
    };
    if (glow) find(*glow);
    return crown;
  };
  const Vec2 middle = camera.object().worldPosition();
  Object* high = crownOf(middle + Vec2{0, -1});
  Object* low = crownOf(middle + Vec2{0, -4.2f});
  ASSERT_TRUE(high && low);
  driver_.wait(0.2f);
  EXPECT_EQ(high->alpha, 1);
  const float rest = camera.size;
  camera.size = rest / 2;
  driver_.wait(0.05f);
  EXPECT_EQ(high->alpha, 0) << "the close-up would cut it";
  EXPECT_EQ(low->alpha, 1);
  camera.size = rest;
  driver_.wait(0.2f);
  EXPECT_EQ(high->alpha, 1);
}

// The stage, the potions and the pause button lie across the top of the screen, over the numbers: a number that rises
// there, as a level does over a princess under a close-up, stays under them.
TEST_F(Effects, ANumberStaysUnderThePlatesAcrossTheTop) {
  const auto seen = [](const Object& shown) {
    return shown.screenTransform().bounds(shown.get<Text>() ? shown.text().lineRects().front() : shown.rect());
  };
  std::vector<Object*> plates;
  for (const char* name : {"CanvasPad/Stage", "Button_Option", "BehaviorBuff", "ExpBuff"}) {
    Object& plate = object(name);
    plate.show();
    plates.push_back(&plate);
  }
  scene().camera()->size /= 2;
  for (const float x : {-4.0f, -2.0f, 0.0f, 2.5f, 4.5f}) {
    SCOPED_TRACE(x);
    Object& level = number({NumberKind::Exp, 0, {x, 1.5f}, 3, nullptr, "LV Up"});
    driver_.wait(0.3f);
    for (const Object* plate : plates) {
      const Rect both = overlap(seen(level), seen(*plate));
      EXPECT_TRUE(both.size().x <= 0 || both.size().y <= 0) << plate->name;
    }
  }
}

// A number written near the top of the screen is whole in every frame as it is drawn, through its rise, also while a
// critical one swings and while the camera zooms in. No number or word stands under the wave's count: it keeps under it
// for the count's first second, and after that the count, read, gives way to it.
TEST_F(Effects, ANumberNearTheTopIsWholeInEveryFrameAndClearOfTheWavesCount) {
  const auto seen = [](Object& shown) { return shown.screenTransform().bounds(shown.text().lineRects().front()); };
  const Rect top{kScreen.max - Vec2{kScreen.max.x * 2, 88}, kScreen.max};
  System_Manager_Cntr& system = System_Manager_Cntr::in(scene());
  struct Case {
    const char* name;
    NumberKind kind;
    int size;
    const char* text;
    bool overHead;
    bool zoom;
    float count;          // how long the wave's count has shown, if it does
    float above = -0.6f;  // the view's top, at its point
  };
  const Case cases[] = {
      {"a critical blow", NumberKind::Normal, 6, "", false, false, -1},
      {"a critical blow over her head", NumberKind::Normal, 6, "", true, true, -1},
      {"a level over a head that a close-up takes past the top", NumberKind::Exp, 3, "LV Up", true, false, -1, 0.8f},
      {"a level", NumberKind::Exp, 3, "LV Up", true, false, 0.4f},
      {"a stun", NumberKind::Stun, 3, "Stun", false, true, 0.4f},
      {"a blow", NumberKind::Normal, 3, "", false, false, 0.4f},
      {"a blow after the count was read", NumberKind::Normal, 3, "", false, false, 1.2f}};
  for (const auto& [name, kind, size, text, overHead, zoom, count, above] : cases) {
    SCOPED_TRACE(name);
    if (count >= 0) system.WaveMessage("BATTLE 2 / 3", 2);
    driver_.wait(std::max(count, 0.4f));
    const Rect view = Camera_Cntr::in(scene()).restingView();
    const Vec2 point{view.center().x - 0.5f, view.max.y + above};
    Object& shown = number({kind, 1234, point, size, nullptr, text, false, overHead});
    if (zoom) Camera_Cntr::in(scene()).ShortZoom_Support({view.center(), 3, 0.1f, 0.3f});
    float highest = kScreen.min.y;
    for (int frame = 0; frame < 24; ++frame) {
      SCOPED_TRACE(frame);
      driver_.wait(1 / 60.0f);
      if (!shown.active()) break;
      const Rect drawn = seen(shown);
      EXPECT_LE(drawn.max.y, kScreen.max.y) << "cut by the top";
      highest = std::max(highest, drawn.max.y);
      const Rect under = overlap(drawn, top);
      EXPECT_TRUE(under.size().x <= 0 || under.size().y < 0.01f) << "under the row across the top";
      EXPECT_GE(drawn.min.y, kScreen.min.y);
      const std::optional<Rect> band = system.waveBand();
      if (band && object("Message_Wave").alpha == 1) {
        const Rect both = overlap(drawn, *band);
        EXPECT_TRUE(both.size().x <= 0 || both.size().y < 0.01f) << "under the wave's count";
      }
    }
    if (count > 1) {
      EXPECT_FALSE(system.waveBand()) << "the count, read, gives way";
      EXPECT_GT(highest, top.min.y - 16) << "and the number stands as high as the row across the top leaves it";
    }
    system.CloseMessage();
    driver_.wait(0.5f);
  }
}

TEST_F(Effects, ANumberMovesByItsKindWaitsOutAPauseAndGoesBackToItsOwnPool) {
  Object& bleeding = number({NumberKind::Bleeding, 1, {1, 2}, 2});
  Object& exp = number({onPanel(NumberKind::Exp), 1, {-500, -300}, 3, &scene()["CanvasPad"]});
  driver_.wait(0.3f);
  EXPECT_NEAR(bleeding.worldPosition().y, 1, 0.001);
  EXPECT_NEAR(exp.worldPosition().y, -292, 0.001);

  scene().setTimeScale(0);
  driver_.wait(1);
  EXPECT_TRUE(bleeding.active());
  scene().setTimeScale(1);
  driver_.wait(0.15f);
  EXPECT_FALSE(bleeding.active());
  EXPECT_NE(&number({NumberKind::Normal}), &bleeding);
  EXPECT_EQ(&number({NumberKind::Bleeding}), &bleeding);
  EXPECT_EQ(bleeding.alpha, 1);
}

}  // namespace
}  // namespace qv
