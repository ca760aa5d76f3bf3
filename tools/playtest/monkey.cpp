#include "playtest/driver.h"

namespace qv::playtest {
namespace {

constexpr int kTriesForALiveControl = 30;

Vec2 anywhere(Random& random) {
  const float x = random.between(kScreen.min.x, kScreen.max.x);
  return {x, random.between(kScreen.min.y, kScreen.max.y)};
}

Vec2 onAControl(Driver& driver, Gesture gesture) {
  std::vector<Object*> controls;
  driver.scene().root().each<Control>([&](const Control& control) {
    if (control.object().shown() && control.wants(gesture)) controls.push_back(&control.object());
  });
  for (int tries = 0; tries < kTriesForALiveControl && !controls.empty(); ++tries) {
    Object& chosen = *controls[static_cast<size_t>(driver.random().draw(0, static_cast<int>(controls.size())))];
    if (const auto point = driver.reach(chosen)) return *point;
  }
  return anywhere(driver.random());
}

void act(Driver& driver) {
  Random& random = driver.random();
  const int roll = random.draw(0, 100);
  if (roll < 2) return driver.back();
  if (roll < 10) return driver.tapAt(anywhere(random));
  if (roll < 82) return driver.tapAt(onAControl(driver, Gesture::Tap));
  const Vec2 from = onAControl(driver, Gesture::Drag);
  const Vec2 to = roll < 96 ? onAControl(driver, Gesture::Drop) : anywhere(random);
  driver.dragAlong(from, [&] { return to; });
}

}  // namespace

void monkey(Driver& driver, float seconds) {
  const auto end = driver.device().elapsed + std::chrono::duration<float>(seconds);
  while (driver.device().elapsed < end) {
    if (!driver.running()) {
      // A new launch counts from nothing, which must not hide what this one missed.
      if (driver.missingCount() > 0) throw Failure("something was missing before the game quit");
      driver.start();
    }
    act(driver);
    driver.wait(driver.random().between(0, 0.5f));
  }
  if (!driver.running()) driver.start();
}

}  // namespace qv::playtest
