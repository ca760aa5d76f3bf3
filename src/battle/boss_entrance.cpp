/*
 * Stages a boss's entrance and keeps its name out of the way. announce() puts the dread, the
 * banner and the roar into the scene, then sets off the boss's animation and a delayed shake. From
 * then on the banner looks after itself: each frame it checks whether a menu or a number needs its
 * place, and if so it changes for good from the wide form to the low plate.
 */
#include "battle/boss_entrance.h"

#include "units/enemy/enemy_cntr.h"
#include "units/princess/princess_cntr.h"
#include "units/princess/skill_cut_in.h"

namespace qv {
namespace {

constexpr float kRoarAt = 0.7f, kRoarSeconds = 0.6f;
constexpr float kStepAside = 0.15f;
constexpr float kNumberHalfHeight = 24;  // of the figures of a number at its usual size, in the canvas's units

std::string titleOf(const Enemy_Cntr& boss) {
  const Words& words = boss.words();
  // "Boss_P" must be told apart first, since it also contains "Boss". "Boss_2" looks up
  // BOSS_NAME_2, while "Boss_P2" looks up PRINCESS_NAME_2 and puts that name into the reflection's
  // title.
  if (!boss.Enemy_Type.starts_with("Boss_P")) return words.text(replaceAll(boss.Enemy_Type, "Boss", "BOSS_NAME"));
  return replaceAll(words.text("BOSS_REFLECTION"), "{0}",
                    words.text(replaceAll(boss.Enemy_Type, "Boss_P", "PRINCESS_NAME_")));
}

}  // namespace

void announce(Enemy_Cntr& boss) {
  Scene& scene = boss.scene();
  Camera& camera = *scene.camera();
  scene.instantiate("Battle/BossDread", &scene["CanvasSkillPortrait"]);
  Object& banner = scene.instantiate("Battle/BossBanner", &scene["CanvasDamage"]);
  banner.name = "BossBanner";  // for a portrait that comes while it shows
  banner.require<BossBanner>().name(titleOf(boss));
  scene["CanvasSkillPortrait"].require<SkillCutIn>().makeRoomForBanner();

  boss.object().animator().trigger("entrance");
  scene.instantiate("Battle/BossRoar", &scene["Floor"]).setWorldPosition(boss.anchor(Anchor::Foot));
  // The timer belongs to the camera and captures nothing of the boss, so the shake does not depend
  // on the boss still being there.
  camera.after("BossRoar", kRoarAt, [&camera] { camera.play(tween::shake(camera, Vec2{0.22f}, kRoarSeconds)); });
}

// Writes both forms at once, so the low plate is ready whenever the change comes.
void BossBanner::name(const std::string& title) {
  (*wide_)["Txt_Name"].text().set(title);
  (*low_)["Face/Txt_Name"].text().set(title);
}

void BossBanner::onCreate() {
  wide_ = &object()["Banner"];
  low_ = &object()["Low"];
}

void BossBanner::onUpdate() {
  // An active low plate ends the check, so the name never jumps back up.
  if (low_->active() || !(TeamControl_Manager_Cntr::in(scene()).menuShown() || numberInTheBand())) return;
  play(tween::fade(*wide_, 0, kStepAside));
  low_->show();
}

// Numbers are written on the same canvas; a number's box is wider than its figures, so only its height is weighed.
bool BossBanner::numberInTheBand() const {
  const Object& band = (*wide_)["Band"];
  // Built from the position alone, so scaling of the wide banner does not move the band being
  // tested.
  const Transform unscaled = object().worldTransform() * Transform::of(wide_->position);
  const Rect seen = unscaled.bounds({-band.size / 2.0f, band.size / 2.0f});
  const Object& canvas = *object().parent();
  const float reach = canvas.worldTransform().direction(Vec2{0, kNumberHalfHeight}).y;
  return std::ranges::any_of(canvas.children(), [&](const Object* each) {
    if (each == &object() || !each->active() || !each->get<Text>()) return false;
    const float y = each->worldTransform()(each->rect().center()).y;
    // Two height ranges overlap: with a band from 3 to 4 and a reach of 0.2, a number at 2.9
    // counts and one at 2.7 does not.
    return y + reach > seen.min.y && y - reach < seen.max.y;
  });
}

}  // namespace qv
