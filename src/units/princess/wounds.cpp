// What is done to a princess: hits and their side effects, debuffs, healing and death.
#include <algorithm>

#include "battle/battle_manager_cntr.h"
#include "units/princess/princess_cntr.h"

namespace qv {
namespace {

// However many shields stand in its way, this share of a blow gets past them.
constexpr float kUnblockable = 0.3f;
constexpr float kFadeSeconds = 1;
// The length of the "fallen" clip: by then she lies still.
constexpr float kCollapseSeconds = 0.6f;
// By then her collapse has laid her down, so that the skull over her covers nothing of her face.
constexpr float kLandsAt = 0.2f;
constexpr float kFallenKeeps = 0.85f;  // of her own colours, as she darkens

}  // namespace

void Princess_Cntr::Hurt(const AttackList& DamageArr) {
  if (dead()) return;
  const Handle<Object>& tank = battle().casterOf(Floor::HurtBy);
  if (!laid(Floor::HurtBy) && tank && standsOn(Floor::HurtBy)) {
    return tank->require<Princess_Cntr>().Hurt(DamageArr);
  }
  if (marks.on(Mark::Invincible) && Gaurd_Count >= 1) {
    absorbHit();
    return showOnPanel(NumberKind::Invincible, 0, 20, 2, "Invincible");
  }
  if (evades(evasion())) return showOnPanel(NumberKind::Avoid, 0, 30, 3, "Avoid");

  const float damage = damageFrom(DamageArr.physical);
  const int size = DamageArr.critical ? 6 : 3;
  if (DamageArr.directDeath) {
    showNumber(NumberKind::Normal, 0, 3, "Death");
  } else {
    showNumber(NumberKind::Normal, damage, size);
  }
  showOnPanel(NumberKind::Normal, damage, 50, size);
  splash(DamageArr, team().enemies().unit(DamageArr.attacker));
  sufferSideEffects(DamageArr);
  hitStop();

  HP -= damage;
  if (inDanger()) Talk(words().text("TALK_1"));
  if (DamageArr.directDeath) HP = 0;
  voice(HP > 0 ? "Princess_Hurt_" : "Princess_Die_");
  AniSound("Sword_Hurt");
  credit(&SlotStatistics::HurtAmount, damage);
  flashHurt(DamageArr.sweeping);
  if (animator().isIn("Standing")) animator().trigger("hit");
  if (HP <= 0) Die();
  SliderUpdate();
}

void Princess_Cntr::flashHurt(bool sweeping) {
  constexpr double kFlashesApart = 0.4;  // seconds
  constexpr float kFlush = 0.45f;        // of the red, for a sweep or a blow close on another
  const double now = scene().clock().now;
  const bool close = lastHurtFlash_ >= 0 && now - lastHurtFlash_ < kFlashesApart;
  lastHurtFlash_ = now;
  flash(sweeping || close ? blend(kWhite, kHurtTint, kFlush) : kHurtTint);
}

float Princess_Cntr::evasion() const { return floored(Stat::Avoid_Percent, stats[Stat::Avoid_Percent]); }

float Princess_Cntr::damageFrom(float incoming) {
  float damage = incoming;
  const auto block = [&](Effect shield, float share) {
    damage = std::max(damage - damage * share, kUnblockable * incoming);
    showEffect(shield, anchor(Anchor::Body) + Vec2{1, 0}, {2, -2}, 90);
    AniSound("DefenceByShield");
  };
  if (Status_Guard) block(Effect::DefenceByShield, 0.3f + 0.01f * static_cast<float>(skillLevel(kGuardSlot)));
  if (standsOn(Floor::YellowSmoke)) block(Effect::DefenceBySand, battle().floorEffect(Floor::YellowSmoke));

  float defence = stats[Stat::Physics_Defence];
  // The one who lays it holds out by her own skill.
  if (laid(Floor::HurtBy) && standsOn(Floor::HurtBy)) {
    defence += defence * rowOf(Floor::HurtBy).worth(skillLevel(rowOf(Floor::HurtBy).slot));
  }
  return damageThrough(damage, 0.8f, 0.15f * defence);
}

void Princess_Cntr::sufferSideEffects(const AttackList& list) {
  if (list.bleeding || list.kind == HitKind::Bleeding) Bleeding(list.bleedingDamage);
  if (list.stun || list.kind == HitKind::Stun) Stun();
  if (list.kind == HitKind::Push) Push();
  if (list.kind == HitKind::Pull) Pull();
  if (list.kind == HitKind::Poison) Poison(list.extra);
}

void Princess_Cntr::Bleeding(float bleedingAmount) {
  if (bleedingAmount < 1) return;
  Bleeding_Amount += bleedingAmount;
  beginLasting(Mark::Bleeding);
  if (Princess_No == kSupportNo) team().Support.marks.inflict(Mark::Bleeding);
}

void Princess_Cntr::Poison(float poisonAmount) {
  Poison_Amount += poisonAmount;
  beginLasting(Mark::Poison);
  if (panel()) panel()->marks.inflict(Mark::Poison);
}

void Princess_Cntr::Stun() {
  if (dead()) return;
  if (resistsStun()) {
    return panel() ? showOnPanel(NumberKind::Stun_Resist, 0, 20, 3, "Resist")
                   : showNumber(NumberKind::Stun_Resist, 0, 3, "Resist");
  }
  DefensiveEnd();
  if (team().Selected_Princess_No == Princess_No) InitAction();
  voice("Princess_Hurt_");
  beStunned(0);
  if (panel()) panel()->marks.show(Mark::Stun);
  showOnPanel(NumberKind::Stun, 0, 20, 3, "Stun");
}

void Princess_Cntr::Push() {
  DefensiveEnd();
  team().stepBack(Princess_No, kWholeLine);
}

void Princess_Cntr::Pull() {
  DefensiveEnd();
  team().stepForward(Princess_No, kWholeLine);
}

void Princess_Cntr::ATKDown(int SkillLevel) {
  AniSound("ATKDown");
  showGlow(Effect::Attack_Down, anchor(Anchor::Attack_Up) + Vec2{0, 1.3f}, {2, 2});
  marks.put(Mark::ATKDown, SkillLevel);
}

void Princess_Cntr::RemoveBehavior() {
  showTheft(Effect::RemoveBehavior);
  Behavior = std::floor(Behavior * 0.5f);
}

void Princess_Cntr::Recovery() {
  AniSound("Recovery");
  marks.emptyDebuffs();
}

void Princess_Cntr::Heal(int HealAmountPercent, bool withSound) {
  if (withSound) AniSound("Heal");
  if (dead() || HP <= 0) return;
  const float amount = static_cast<float>(HealAmountPercent) * 0.01f * HP_MAX;
  gainHealth(amount);
  showNumber(NumberKind::Heal, amount);
  showOnPanel(NumberKind::Heal, amount, 30);
}

void Princess_Cntr::payInHealth() {
  if (dead()) return;
  const float price = 0.25f * HP_MAX;
  showNumber(NumberKind::Bleeding, std::ceil(price), 2);
  HP = std::max(HP - price, 1.0f);
}

void Princess_Cntr::Die() {
  if (dead()) return;
  if (Princess_No < kSupportNo) team().TagEnd_YN = true;
  if (team().Selected_Princess_No == Princess_No) ClosePrincessActionMenu();
  Status = UnitStatus::Die;
  battle().princessFell(Princess_No);
  // Her collapse plays out while she turns black, and her animation freezes where it has laid her; nothing waits on it
  // but the fade below.
  animator().enter("fallen");
  after("Freeze", kCollapseSeconds, [this] { animator().speed = 0; });
  cancelFlash();
  endEveryLasting();
  dropStunStars();

  Sprite& figure = body().sprite();
  // She goes dark at once, so her dark keeps more of her own colours: her collapse and where she lies stay readable.
  if (auto* rig = body().get<Rig>()) rig->tintKeeps = kFallenKeeps;
  play(tween::color(figure, kBlack, kFadeSeconds / 2)
           .ease(Ease::OutExpo)
           .then(tween::color(figure, kBlack.withAlpha(0), kFadeSeconds / 2).ease(Ease::OutExpo))
           .with(tween::fade(object()["Shadow"], 0, kFadeSeconds / 2))
           .onComplete([this] { Callback_Die(); }));
  play(tween::fade(marks.panel()["Die_Mark"], 0, kFadeSeconds).ease(Ease::InExpo));
  after("DieMark", kLandsAt, [this] { marks.panel()["Die_Mark"].show(); });
  marks.panel()["Target_Mark"].hide();
  if (panel()) {
    panel()->marks.panel()["Die_Mark"].show();
    panel()->marks.panel()["Target_Mark"].hide();
  }
}

void Princess_Cntr::Callback_Die() {
  // Her cast ends with her, before it can give the lock back.
  if (casting_.busy()) InitAction();
  team().gogoFront();
  // Out of the line-up first, so that she does not share the back with the reserve.
  object().destroy();
  team().CheckPrincessPosition();
  if (!panel() && team().at(BattlePosition::Tag)) return team().CallTagPrincess(false);

  battle().princessGone();
  if (panel()) team().play(panel()->slideAway());
}

}  // namespace qv
