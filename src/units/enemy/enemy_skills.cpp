// What an enemy does: starting a skill, and the events of the skill's clip.
#include <ranges>

#include "battle/battle_manager_cntr.h"
#include "engine/core/lookup.h"
#include "shell/camera_cntr.h"
#include "units/enemy/enemy_cntr.h"
#include "units/enemy/enemy_events.h"
#include "units/enemy/enemy_scripts.h"
#include "units/princess/team_control_manager_cntr.h"

namespace qv {
namespace {

constexpr int kAttackerOrder = 400;

}  // namespace

void Enemy_Cntr::Action() {
  if (ETCM->attacking() || Status != UnitStatus::Idle || battle().battleEnded()) return;
  mind.choose(random().draw(0, 101));
}

void Enemy_Cntr::Skill(std::string_view No) {
  if (No != kRaiseGuard) ETCM->takeLock(Enemy_No);
  if (mind.row && No.size() == 1 && contains(mind.row->stepsOn, No)) {
    if (mind.row->stepsBack) {
      ETCM->stepBack(Enemy_No, 2);
    } else {
      ETCM->stepForward(Enemy_No, 2);
    }
  }
  if (standsApart()) {
    marks.setFill(Mark::Invincible, 1);
    marks.setLevel(Mark::PhygicsDamageUp, 999);
  }
  // A flinch that is still waiting would swallow the one that cancels this skill.
  AnimatorEnemy->resetTrigger("hit_1");
  AnimatorEnemy->trigger(triggerOf(No));
  takeAim(triggerOf(No));
}

// At whomever the skill's first blow is meant for. Halfway from each blow to the next (what it threw is gone, and the
// next has not left), the mark turns to the place the next is meant for. So each shot flies to the one it strikes.
void Enemy_Cntr::takeAim(std::string_view state) {
  aimed_.clear();
  cancel("TakeAim");
  const AnimationState* skill = AnimatorEnemy->controller()->find(state);
  if (!skill) return;
  for (const AnimationEvent& cue : skill->events | std::views::reverse) {
    const EnemyEvent* event = enemyEvent(cue.text);
    if (const auto place = event ? event->aim(foes()) : std::nullopt) aimed_.push_back({event, cue.time, *place});
  }
  AnimatorEnemy->mark = markFor(aimed_.empty() ? BattlePosition::Front : aimed_.back().place);
  // From behind the others a lunge goes over their heads, as a thrown body does, and so does a stone thrown from there.
  AnimatorEnemy->vault = ETCM->vaultAhead(*this);
}

// Also one that rests closer than that, where a boss's wave gives way towards the princesses, strikes from there.
float Enemy_Cntr::markFor(BattlePosition place) const { return foes().standX(place) + kStrikingDistance + bulk; }

void Enemy_Cntr::AniEventPower(std::string_view type, float power) {
  const EnemyEvent* event = enemyEvent(type);
  if (!event) return;
  if (aimed_.empty() || aimed_.back().event != event) return event->fire(*this, power);
  const Aimed blow = aimed_.back();
  aimed_.pop_back();
  event->fire(*this, power, false, blow.place);
  if (aimed_.empty() || aimed_.back().time <= blow.time) return;
  const BattlePosition next = aimed_.back().place;
  after("TakeAim", (aimed_.back().time - blow.time) / 2, [this, next] { AnimatorEnemy->mark = markFor(next); });
}

void Enemy_Cntr::AniEffect(std::string type) {
  ETCM->EnemyTeamEffect_Status = true;
  start("IE_AniEffect", IE_AniEffect(std::move(type)));
}

Routine Enemy_Cntr::IE_AniEffect(std::string type) {
  if (const Timeline* script = findValue(enemyScripts(), type)) co_await script->playOn(*this);
  ETCM->InitAction();
}

AttackList Enemy_Cntr::getAttackArr(HitKind AttackType, const Unit& TargetPrincess, float Power) const {
  AttackList list = AttackList::rolled(random(), stats, Enemy_No, AttackType);
  float bonus = TargetPrincess.marks.on(Mark::Concentration) ? stats[Stat::Mark_Damage] : 0;
  if (list.critical) bonus += stats[Stat::Critical_Damage];
  const float physical = stats[Stat::Physics_Damage] * Power;
  const float share = bonus * 0.01f;
  list.physical = physical + physical * share;
  list.magic = stats[Stat::Magic_Damage] + stats[Stat::Magic_Damage] * share;
  if (AttackType == HitKind::Poison) list.extra = physical * 0.1f;
  return list;
}

void Enemy_Cntr::AttackStart() {
  if (isBoss() || TempOrder == 0) TempOrder = object().order.value_or(0);
  drawAt(kAttackerOrder);
}

void Enemy_Cntr::AttackEnd() {
  ETCM->InitAction();
  object().order = TempOrder;
}

void Enemy_Cntr::claimPlace(BattlePosition claimed) {
  Enemy_Position = claimed;
  ETCM->CheckEnemyPosition();
}

void Enemy_Cntr::Heal(int SkillLevel) {
  AniSound("Heal");
  constexpr float kTreatmentHalf = 1.1f;  // of its column, at size 1.5
  const float size = isBoss() ? 3 : 1.5f;
  showEffect(Effect::Treatment, inPicture(anchor(Anchor::Body), Vec2{kTreatmentHalf * size / 1.5f}), Vec2{size});
  if (dead()) return;
  const float amount = std::ceil((0.05f * static_cast<float>(SkillLevel) + 0.3f) * HP_MAX);
  showNumber(NumberKind::Heal, amount);
  gainHealth(amount);
}

void Enemy_Cntr::takeBuff(Mark mark, int level, std::string_view sound, Effect effect) {
  AniSound(sound);
  // Drawn about a body as tall as a princess at size 2; a boss's wraps its own body, and all of it stays in the
  // picture.
  constexpr float kGlowHalf = 1.05f, kGlowTall = 3.6f, kGreatest = 3.2f;
  const float size = isBoss() ? std::clamp(2 * height() / kGlowTall, 2.0f, kGreatest) : 2.0f;
  showGlow(effect, inPicture(anchor(Anchor::Center) + Vec2{0, 1}, Vec2{kGlowHalf * size}), Vec2{size});
  marks.put(mark, level);
}

Vec2 Enemy_Cntr::inPicture(Vec2 at, Vec2 half) const {
  constexpr float kMargin = 0.1f;
  const Rect view = Camera_Cntr::in(scene()).restingView();
  return {std::min(at.x, view.max.x - half.x - kMargin), std::min(at.y, view.max.y - half.y - kMargin)};
}

void Enemy_Cntr::Invincible(int SkillLevel) {
  if (standsApart()) return;  // it has a shield of its own
  marks.setFill(Mark::Invincible, 0.7f);
  marks.setLevel(Mark::Invincible, SkillLevel);
  Gaurd_Count = SkillLevel + 2;
}

}  // namespace qv
