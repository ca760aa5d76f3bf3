#include "battle/boss_entrance.h"

#include "units/enemy/enemy_cntr.h"
#include "units/princess/skill_cut_in.h"

namespace qv {
namespace {

constexpr float kRoarAt = 0.7f, kRoarSeconds = 0.6f;

std::string titleOf(const Enemy_Cntr& boss) {
  const Words& words = boss.words();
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
  banner["Banner/Txt_Name"].text().set(titleOf(boss));
  scene["CanvasSkillPortrait"].require<SkillCutIn>().makeRoomForBanner();

  boss.object().animator().trigger("entrance");
  scene.instantiate("Battle/BossRoar", &scene["Floor"]).setWorldPosition(boss.anchor(Anchor::Foot));
  camera.after("BossRoar", kRoarAt, [&camera] { camera.play(tween::shake(camera, Vec2{0.22f}, kRoarSeconds)); });
}

}  // namespace qv
