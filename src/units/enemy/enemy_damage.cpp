// What an enemy suffers: hits, stuns and shoves, and its death.
#include <algorithm>
#include <cmath>

#include "battle/battle_manager_cntr.h"
#include "battle/effects/ani_manager_cntr.h"
#include "battle/effects/damage_value_manager_cntr.h"
#include "data/keys.h"
#include "services/gpgs.h"
#include "shell/camera_cntr.h"
#include "units/enemy/enemy_cntr.h"
#include "units/princess/princess_cntr.h"

namespace qv {
namespace {

constexpr float kFadeHalf = 0.25f;
constexpr float kThrob = 1.0f / 30;  // how often an angry body's colour moves
constexpr float kDeathFlush = 0.7f;  // how much of the hit's red gives way to its own colours
constexpr float kFurySinks = 0.25f;  // of its height, where its flames go out as the body lands
constexpr float kSightHalf = 0.85f;  // of a sight at a boss's size, in world units
// What the blow left on the body, the picture of the skill that struck and whatever else shows for a moment, which the
// last kill's slow motion would hold over the fall.
constexpr std::span<const Effect> kMarksOfABlow = kPassingEffects;

bool isTeamSlot(int number) { return number >= 1 && number <= kTeamSize; }

}  // namespace

void Enemy_Cntr::Hurt(const AttackList& DamageArr) {
  if (dead()) return;
  if (marks.on(Mark::Invincible)) return absorbHit();
  if (evades(avoidThreshold())) return;

  float incoming = DamageArr.physical;
  if (Status_Guard) {
    showEffect(Effect::DefenceByShield, anchor(Anchor::Body), {2, 2}, 90);
    AniSound("DefenceByShield");
    incoming *= 0.5f;
  }
  const float damage = damageThrough(incoming, 0.7f, 0.11f * stats[Stat::Physics_Defence]);
  const bool slain = DamageArr.directDeath && !isBoss();
  if (slain && battle().sortie.mode == 0) {
    showNumber(NumberKind::Normal, 0, 3, "Death");
  } else {
    showNumber(NumberKind::Normal, damage, DamageArr.critical ? 6 : 3);
  }
  splash(DamageArr, DamageArr.lifeSteal ? foes().unit(DamageArr.attacker) : nullptr);
  takeSideEffects(DamageArr);
  hitStop();

  HP = slain ? 0 : HP - damage;
  if (HP > 0) {
    flinch();
  } else {
    AniSound("Enemy_Die_" + Enemy_Type);
  }
  AniSound("Sword_Hurt");
  if (isTeamSlot(DamageArr.attacker)) battle().slot(DamageArr.attacker).DealAmount += damage;
  if (HP <= 0) {
    Die();
    shareExperience(DamageArr.attacker);
  }
  SliderUpdate();
}

float Enemy_Cntr::avoidThreshold() const {
  const BattleState& battle = this->battle();
  return battle.floored(FloorOn::Enemies, Stat::Avoid_Percent, stats[Stat::Avoid_Percent],
                        [&](Floor floor) { return battle.floors.on(floor); });
}

void Enemy_Cntr::takeSideEffects(const AttackList& list) {
  if (list.bleeding && list.kind != HitKind::Bleeding) stack(Mark::Bleeding, list.attacker, list.bleedingDamage);
  if (list.stun && list.kind != HitKind::Stun && list.kind != HitKind::StunSkill) Stun();
  switch (list.kind) {
    case HitKind::Normal: break;
    case HitKind::Stun: Stun(); break;
    case HitKind::StunSkill: StunSkill(toInt(list.extra)); break;
    case HitKind::Push: Push(); break;
    case HitKind::Pull: Pull(); break;
    case HitKind::Bleeding: stack(Mark::Bleeding, list.attacker, list.extra); break;
    case HitKind::Poison: stack(Mark::Poison, list.attacker, list.extra); break;
    case HitKind::DEFDown:
      AniSound("ArmorBreak");
      marks.inflict(Mark::DEFDown, toInt(list.extra));
      break;
  }
}

// A share of the health goes into every stack, which would make a joke of the timed modes' endless health.
void Enemy_Cntr::stack(Mark mark, int attacker, float amount) {
  if (amount < 1 || battle().sortie.mode != 0 || !isTeamSlot(attacker)) return;
  float& entry = stacksOf(mark)[static_cast<size_t>(attacker - 1)];
  entry = entry + amount + (mark == Mark::Bleeding ? 0.008f : 0.01f) * HP;
  beginLasting(mark);
}

void Enemy_Cntr::flinch() {
  if (!Status_Guard) AniSound("Enemy_Hurt_" + Enemy_Type);
  const bool braced = Status_Guard || braced_ == Enemy_Position;
  if (!holdsLock() && !braced) AnimatorEnemy->trigger("hit_1");

  const bool frozen = battle().floors.on(Floor::Ice);
  if (frozen) ST = std::max(0.0f, ST - battle().floorEffect(Floor::Ice));
  flash(onBody(frozen ? kFrostTint : kHurtTint));
}

void Enemy_Cntr::Stun() {
  if (!dead()) tryStun(resistsStun() || Status_Angry, 0);
}

void Enemy_Cntr::StunSkill(int SkillLevel) {
  if (dead()) return;
  float& resistance = stats[Stat::Stun_Reg];
  bool resisted = resistsStun();
  if (Status_Angry) {
    resistance = std::max(resistance, 50.0f);
    resisted = resistsStun();
  }
  tryStun(resisted, SkillLevel);
  if (!resisted && SkillLevel >= 0) resistance += static_cast<float>(std::max(40 - SkillLevel, 10));
}

void Enemy_Cntr::tryStun(bool resisted, int level) {
  if (resisted) return showNumber(NumberKind::Stun_Resist, 0, 3, "Resist");
  CancelAttack();
  beStunned(level, {0, 1});
}

void Enemy_Cntr::Push() {
  if (isBoss()) return;
  CancelAttack();
  ETCM->knockBack(*this);
}

void Enemy_Cntr::Pull() {
  if (!isBoss()) ETCM->stepForward(Enemy_No, 2);
}

void Enemy_Cntr::RemoveBehavior(int SkillLevel) {
  showTheft(Effect::RemoveBehavior);
  Behavior = std::max(0.0f, Behavior - static_cast<float>(SkillLevel));
}

void Enemy_Cntr::Concentration(int SkillLevel) {
  if (dead()) return;
  AniSound("Concentration");
  marks.inflict(Mark::Concentration, SkillLevel);
  showSight(Effect::Concentration, anchor(Anchor::Head) + Vec2{0, -0.7f});
}

// On a boss it would lie on the body for a second, and a wind-up would lift the face into it; so there it stands
// smaller over the head, and rides with it.
void Enemy_Cntr::showSight(Effect sight, Vec2 usual) {
  constexpr float kSize = 2, kOnABoss = 1.25f;
  if (!isBoss()) return (void)showEffect(sight, usual, Vec2{kSize});
  sight_ = showEffect(sight, usual, Vec2{kOnABoss});
  if (sight_) keepOverHead(*sight_, kSightHalf);
}

void Enemy_Cntr::onUpdate() {
  if (!isBoss() || dead()) return;
  if (Object* sight = sight_.get(); sight && sight->active() && sight->parent() == &object()) {
    keepOverHead(*sight, kSightHalf);
  }
  if (Object& mark = marks.panel()["Target_Mark"]; mark.active()) {
    constexpr float kMarkHalf = 55;  // of its sight, in the canvas's units
    keepOverHead(mark, kMarkHalf * length(mark.worldTransform().x));
  }
}

void Enemy_Cntr::keepOverHead(Object& sight, float half) const {
  constexpr float kGap = 0.1f, kMargin = 0.1f;
  // Over the skull's middle, and clear of all it carries: a hat, a hood's ears, a crown of horns, a bun of hair.
  const std::optional<Rect> skull = AnimatorEnemy->drawnPart("head");
  const std::optional<Rect> drawn = AnimatorEnemy->drawnWithAllItCarries("head");
  const Rect head = drawn ? *drawn : Rect{anchor(Anchor::Head) - Vec2{0.6f}, anchor(Anchor::Head) + Vec2{0.6f}};
  const float middle = skull ? skull->center().x : head.center().x;
  // Under the row of plates across the top of the screen.
  const Rect view = Camera_Cntr::in(scene()).restingView();
  const float highest = view.max.y - kTopRow / kScreen.size().y * view.size().y - half - kMargin;
  Vec2 at{middle, head.max.y + kGap + half};
  // Enemies face left: its back is to the right, away from the team. There it stands as high as the top allows, beside
  // the upper half of the head.
  if (at.y > highest) {
    at = {std::min(head.max.x + kGap + half, view.max.x - half - kMargin),
          std::max(head.center().y, std::min(highest, head.max.y))};
  }
  sight.setWorldPosition(at);
}

void Enemy_Cntr::CancelAttack() {
  if (holdsLock()) endAttack();
  AnimatorEnemy->trigger("hit_1");
  Status_Guard = false;
}

void Enemy_Cntr::Angry() {
  showNumber(NumberKind::Normal, stats[Stat::Physics_Damage], 3, "Angry");
  Status_Angry = true;
  canvas()["Fury"].show();
  cancelFlash();
  angerBeat_ = 0;
  tint(angerTint());
  every("Fury", kThrob, kThrob, [this] { throb(); });
}

void Enemy_Cntr::throb() {
  if (dead()) return cancel("Fury");
  angerBeat_ += kThrob;
  if (!pending("ChangeColorWhite")) tint(angerTint());
}

Color Enemy_Cntr::angerTint() const {
  // A quick swell and a slower ebb, as a heart beats. A great body takes it lighter, but never so light that it is
  // lost.
  constexpr float kBeat = 0.8f, kSwell = 0.25f, kLeast = 0.25f, kMost = 0.7f, kOnAGreatBody = 0.6f;
  const float phase = std::fmod(angerBeat_, kBeat) / kBeat;
  const float swell = phase < kSwell ? phase / kSwell : 1 - (phase - kSwell) / (1 - kSwell);
  const float most = kMost * std::max(bodyShare(), kOnAGreatBody);
  return blend(kWhite, kHurtTint, most * (kLeast + (1 - kLeast) * swell * swell));
}

void Enemy_Cntr::Die() {
  if (dead()) return;
  HP = std::min(HP, 0.0f);
  battle().enemyFell();
  if (battle().lastWave() && std::ranges::none_of(ETCM->everyone(), [](const Unit* unit) { return unit->HP > 0; })) {
    DeleteStopSecond();
    start("IE_SlowMotion", IE_SlowMotion());
  }
  AnimatorEnemy->trigger("death");
  canvas()["Demise"].show();
  // Its fury sinks with the body and goes out as it lands, instead of burning on where it stood.
  if (Object& fury = canvas()["Fury"]; fury.active()) {
    play(tween::scale(fury, fury.scale * Vec2{1, kFurySinks}, kFadeHalf).ease(Ease::OutQuad));
    play(tween::fade(fury, 0, kFadeHalf).ease(Ease::OutQuad));
  }
  Status = UnitStatus::Die;
  cancelFlash();
  endEveryLasting();
  dropStunStars();

  // The killing blow flushes the body as a blow does, and the darkening grows out of that flush: one beat.
  tint(blend(onBody(kHurtTint), kWhite, kDeathFlush));
  for (Sprite* sprite : sprites()) {
    play(tween::color(*sprite, kBlack.withAlpha(sprite->color.a), kFadeHalf)
             .ease(Ease::InExpo)
             .then(tween::color(*sprite, kBlack.withAlpha(0), kFadeHalf).ease(Ease::InExpo)));
  }
  play(tween::fade(canvas(), 0, 2 * kFadeHalf).ease(Ease::InExpo).onComplete([this] { Callback_Die(); }));

  marks.panel()["Target_Mark"].hide();
  if (holdsLock()) ETCM->InitAction();
  if (isBoss()) countBossKill();
}

void Enemy_Cntr::shareExperience(int killer) {
  for (Princess_Cntr* princess : foes().princesses()) {
    princess->GetExp(princess->number() == killer ? EnemyClass.EXP * 1.5f : EnemyClass.EXP);
  }
}

void Enemy_Cntr::countBossKill() {
  const std::string key = keys::bossKills(Enemy_Type);
  prefs().addInt(key, 1);
  GPGS::in(scene()).reportBossKills(Enemy_Type, prefs().getInt(key));
}

// The last kill is seen whole: no close-up of the one who dealt it, nor the spark or the number of the blow, nor the
// streak of her swing, covers the fall.
Routine Enemy_Cntr::IE_SlowMotion() {
  const auto holdWide = [this](bool hold) {
    const Object* view = scene().find("MainCamera");
    if (Camera_Cntr* camera = view ? view->get<Camera_Cntr>() : nullptr) camera->holdWide(hold);
  };
  const auto flashInRealTime = [this](bool on) {
    for (Princess_Cntr* princess : foes().princesses()) princess->animator().flashesInRealTime = on;
  };
  holdWide(true);
  scene().setTimeScale(0.1f);
  Ani_Manager_Cntr::in(scene()).playOutInRealTime(kMarksOfABlow);
  DamageValue_Manager_Cntr& numbers = DamageValue_Manager_Cntr::in(scene());
  numbers.fadeAtFullSpeed(true);
  flashInRealTime(true);
  co_await seconds(0.4f);
  scene().setTimeScale(1);
  numbers.fadeAtFullSpeed(false);
  flashInRealTime(false);
  holdWide(false);
}

void Enemy_Cntr::Callback_Die() {
  ETCM->stepBack(Enemy_No, 2);
  battle().enemyGone();
  object().destroy();
}

}  // namespace qv
