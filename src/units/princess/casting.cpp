#include "units/princess/casting.h"

#include "shell/shell.h"
#include "units/princess/princess_cntr.h"
#include "units/princess/skill_scripts.h"

namespace qv {
namespace {

// Before every other figure, and behind the effects and the bars.
constexpr int kCastingOrder = 490;
constexpr float kZoomIn = 0.1f;

}  // namespace

bool Casting::Buff(std::string_view BuffType) {
  clickOpen(caster_.scene());
  const BuffKind* kind = buffKind(BuffType);
  if (kind) {
    if (!caster_.affords(kind->slot)) return false;
    caster_.spend(kind->slot);
  }
  caster_.DefensiveEnd();
  begin(kind);
  return true;
}

void Casting::begin(const BuffKind* kind) { caster_.start("IE_Buff", IE_Buff(kind)); }

Routine Casting::IE_Buff(const BuffKind* kind) {
  TeamControl_Manager_Cntr& team = caster_.team();
  const Cast cast{caster_, kind ? kind->name : "", kind ? caster_.skillLevel(kind->slot) : 0,
                  team.princess(team.targetPrincessNo), team.enemies().unit(team.targetEnemyNo)};
  caster_.menu().object().hide();
  team.supportMenu.object().hide();
  beginPose(kind);
  if (kind && kind->voice) caster_.voice("Princess_Buff_Cry_", *kind->voice);

  const float zoomOut = caster_.Princess_No == kSupportNo ? 0.1f : 0.05f;
  const Vec2 focus{caster_.object().worldPosition().x + 2.8f, -0.95f};
  Camera_Cntr::in(caster_.scene()).ShortZoom_Buff({focus, 3, kZoomIn, zoomOut});
  co_await seconds(kZoomIn + zoomOut);

  if (kind && kind->apply) kind->apply(cast);
  if (const Timeline* script = kind ? castScript(kind->name) : nullptr; script && !caster_.dead()) {
    team.TeamAttack_Status = true;
    co_await script->playOn(caster_);
  }
  endPose();
  team.InitAction();
}

// Only her body is raised, so the order that her place in the line gives her stays as it is. A cast with a picture of
// its own (`Buff_` and its name) shows that; the others show her casting pose.
void Casting::beginPose(const BuffKind* kind) {
  ++running_;
  caster_.body().order = kCastingOrder;
  caster_.animator().paused = true;
  std::string picture = caster_.skinFolder() + "Buff";
  if (kind && caster_.resources().hasSprite(picture + "_" + std::string(kind->name)))
    picture += "_" + std::string(kind->name);
  caster_.body().sprite().setSprite(picture);
}

void Casting::endPose() {
  if (--running_ > 0) return;
  caster_.body().order.reset();
  caster_.animator().paused = false;
  caster_.body().sprite().setSprite({});
}

}  // namespace qv
