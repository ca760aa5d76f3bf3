#include "battle/boss_entrance.h"

#include "units/enemy/enemy_cntr.h"
#include "units/princess/princess_cntr.h"
#include "units/princess/skill_cut_in.h"

namespace qv {
namespace {

constexpr float kRoarAt = 0.7f, kRoarSeconds = 0.6f;
constexpr float kStepAside = 0.15f;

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
  banner.require<BossBanner>().name(titleOf(boss));
  scene["CanvasSkillPortrait"].require<SkillCutIn>().makeRoomForBanner();

  boss.object().animator().trigger("entrance");
  scene.instantiate("Battle/BossRoar", &scene["Floor"]).setWorldPosition(boss.anchor(Anchor::Foot));
  camera.after("BossRoar", kRoarAt, [&camera] { camera.play(tween::shake(camera, Vec2{0.22f}, kRoarSeconds)); });
}

void BossBanner::name(const std::string& title) {
  (*wide_)["Txt_Name"].text().set(title);
  (*low_)["Face/Txt_Name"].text().set(title);
}

void BossBanner::onCreate() {
  wide_ = &object()["Banner"];
  low_ = &object()["Low"];
}

void BossBanner::onUpdate() {
  if (low_->active() || !menuShown()) return;
  play(tween::fade(*wide_, 0, kStepAside));
  low_->show();
}

bool BossBanner::menuShown() const {
  const auto shows = [](const ActionMenu& menu) { return menu.object().shown() || menu.prompt().shown(); };
  TeamControl_Manager_Cntr& team = TeamControl_Manager_Cntr::in(scene());
  return shows(team.supportMenu) ||
         std::ranges::any_of(team.princesses(), [&](Princess_Cntr* each) { return shows(each->menu()); });
}

}  // namespace qv
