/*
 * Maps the name of a cast to the slot that prices it, the ending of her cry and what happens once
 * the pose is over. Casting looks the name up with buffKind, pays for its slot and, after the
 * zoom, runs the row's apply with a Cast filled when the pose began. Kinds for one ally take a
 * second step: their row only hands name and level to the ally's own BuffApply, which looks the
 * name up again in kGifts or kRemedies, so the spelling must agree in both places.
 */
#include "units/princess/buff_kinds.h"

#include "engine/core/lookup.h"
#include "units/enemy/enemy_cntr.h"
#include "units/princess/princess_cntr.h"

namespace qv {
namespace {

using Apply = std::function<void(const Cast&)>;

// A mark, with the show that goes with it.
struct Blessing {
  Mark mark;
  Effect effect;
  std::string_view sound;
  Anchor anchor = Anchor::Attack_Up;
  float scale = 2;

  // Plays no sound itself: BuffApply and onTeam do that, so a blessing of the whole team is heard
  // once and not once for each bearer.
  void bestow(Unit& bearer, int level) const {
    bearer.showGlow(effect, bearer.anchor(anchor), Vec2{scale});
    bearer.marks.put(mark, level);
  }
};

// The kinds for one ally.
struct Gift {
  std::string_view name;
  Blessing blessing;
};
constexpr Gift kGifts[] = {
    {"BuffTargetPhygicsDamageUp", {Mark::PhygicsDamageUp, Effect::Attack_Up, "ATKUp"}},
    {"BuffTargetPhygicsDefenceUp", {Mark::PhygicsDefenceUp, Effect::Damage_Bounce, "DEFUp"}},
    {"BuffTargetStaminaRegenUp", {Mark::StaminaRegenUp, Effect::Speed_Up, "STRegenUp"}},
};

// The level is added to percent: TargetHeal at level 3 hands 20 + 3 = 23 to Heal.
struct Remedy {
  std::string_view name;
  Effect effect;
  float scale;
  int percent;
  bool recovers;
};
constexpr Remedy kRemedies[] = {
    {"TargetHeal", Effect::Treatment, 1.5f, 20, false},
    {"TargetRecovery", Effect::Recovery, 1, 30, true},
};

// The ally may have gone while the pose ran; the cast then ends without effect.
void onAlly(const Cast& cast) {
  if (cast.ally) cast.ally->BuffApply(cast.BuffType, cast.BuffLevel);
}

// The returned function outlives this call, since it is kept in the static table, so everything is
// captured by value, the function behind the reference included. Without a second effect, besides
// is empty and is skipped.
Apply onTeam(Blessing blessing, const Apply& besides = {}) {
  return [=](const Cast& cast) {
    for (Unit* each : cast.caster.team().everyone()) blessing.bestow(*each, cast.BuffLevel);
    if (besides) besides(cast);
    cast.caster.AniSound(blessing.sound);
  };
}

// At level 2 each princess is healed with 22.
void healTeam(const Cast& cast) {
  for (Princess_Cntr* each : cast.caster.team().princesses()) each->Heal(cast.BuffLevel + 20, false);
}

void woundCaster(const Cast& cast) { cast.caster.payInHealth(); }

// One picture stands for the whole team, while mark and count go to each unit. The count is
// assigned, not added, so a second cast at level 1 sets it to 3 again and does not stack.
void shieldTeam(const Cast& cast) {
  Princess_Cntr& caster = cast.caster;
  caster.showEffect(Effect::Invincible, standPoint(caster.scene(), "Princess_Center_Down") + Vec2{0, -3}, {5, 5});
  caster.AniSound("Invinsible");
  for (Unit* each : caster.team().everyone()) {
    each->marks.put(Mark::Invincible, cast.BuffLevel);
    each->Gaurd_Count = cast.BuffLevel + 2;
  }
}

// The kind that lays a floor is named and levelled by the floor's row.
BuffKind lay(Floor floor, std::optional<std::string_view> voice, Vec2 position, float tilt, float scale = 1) {
  // The scene is taken from the cast when this runs; the row itself is built once and must not
  // hold on to one.
  const Apply show = [=](const Cast& cast) {
    Scene& scene = cast.caster.scene();
    Ani_Manager_Cntr::in(scene).CallAni({effectOf(floor), position, Vec2{scale}, {tilt, 0, 0}, &scene["Floor"]});
  };
  return {rowOf(floor).name, rowOf(floor).slot, voice, show};
}

// The cast to Enemy_Cntr is unchecked, so Cast::enemy may only ever be filled from the enemies'
// side, as IE_Buff does. An enemy that is gone is passed over.
Apply onEnemy(void (*debuff)(Enemy_Cntr& enemy, int level)) {
  return [=](const Cast& cast) {
    if (cast.enemy) debuff(static_cast<Enemy_Cntr&>(*cast.enemy), cast.BuffLevel);
  };
}

}  // namespace

// Runs on the one who receives the gift, not on the caster. A name in neither table changes
// nothing.
void Princess_Cntr::BuffApply(std::string_view BuffType, int BuffLevel) {
  if (const Gift* gift = findRow(kGifts, BuffType, &Gift::name)) {
    AniSound(gift->blessing.sound);
    gift->blessing.bestow(*this, BuffLevel);
  }
  if (const Remedy* remedy = findRow(kRemedies, BuffType, &Remedy::name)) {
    showGlow(remedy->effect, anchor(Anchor::Body), Vec2{remedy->scale});
    if (remedy->recovers) Recovery();
    Heal(BuffLevel + remedy->percent);
  }
}

// The table is built on the first call and then stays, so IE_Buff can keep the returned pointer
// across its waits. A new kind for one ally needs a row here and one in kGifts or kRemedies.
const BuffKind* buffKind(std::string_view name) {
  // clang-format off
  static const BuffKind kKinds[] = {
      {"BuffTargetPhygicsDamageUp",  1, "", onAlly},
      {"BuffTargetPhygicsDefenceUp", 1, "", onAlly},
      {"BuffTargetStaminaRegenUp",   1, "", onAlly},
      {"TargetHeal",          1, "",   onAlly},
      {"TargetRecovery",      2, "",   onAlly},

      {"Invincible",          3, "",   shieldTeam},
      {"ATKUp",               3, "_2", onTeam({Mark::ATKUp, Effect::Attack_Up_Red, "ATKUp"})},
      {"ATKUp2",              3, "_2", onTeam({Mark::ATKUp2, Effect::Attack_Up_White, "ATKUp"}, healTeam)},
      {"ATKUp3",              2, "",   onTeam({Mark::ATKUp3, Effect::Attack_Up_Black, "ATKUp"})},
      {"StaminaRegenUp2",     3, "_2", onTeam({Mark::StaminaRegenUp2, Effect::Speed_Up_Pink, "STRegenUp"})},
      {"DEFUp",               3, "_2", onTeam({Mark::DEFUp, Effect::Damage_Bounce_Pink, "DEFUp"})},
      {"CriticalUp",          4, "_2", onTeam({Mark::CriticalUp, Effect::CriticalUp_Blue, "CriticalUp", Anchor::Foot, 0.8f})},
      {"CriticalUp2",         4, "_3", onTeam({Mark::CriticalUp2, Effect::CriticalUp_Black, "CriticalUp", Anchor::Foot, 0.8f}, woundCaster)},

      lay(Floor::Blood,       "",   {0, -3.8f}, -82.6f),
      lay(Floor::Smoke,       "_2", {-4.2f, 0}, 0),
      lay(Floor::Energy,      "_3", {-3.56f, -4.31f}, -78.3f),
      lay(Floor::YellowSmoke, "_4", {0, -3.74f}, -104.42f),
      lay(Floor::Heal,        "_5", {0, -4.54f}, -90),
      lay(Floor::HurtBy,      "_2", {-5, -4.4f}, 0, 1.5f),
      lay(Floor::Ice,         "_2", {0, -3.4f}, -265.1f),
      lay(Floor::Black,       "",   {0, -4.16f}, -101.75f),
      lay(Floor::Target,      "",   {0, -4}, -96.3f),

      {"StunTargetEnemy",     1, "",   onEnemy([](Enemy_Cntr& enemy, int level) { enemy.StunSkill(level); })},
      {"RemoveBehavior",      3, "_2", onEnemy([](Enemy_Cntr& enemy, int level) { enemy.RemoveBehavior(level + 1); })},
      {"RemoveBuff",          3, "_3", onEnemy([](Enemy_Cntr& enemy, int) { enemy.RemoveBuff(); })},
      {"TargetConcentration", 2, "_2", onEnemy([](Enemy_Cntr& enemy, int level) { enemy.Concentration(level); })},

      {"ShockWave",           3, "_2"},
      {"Orbital",             4, "_2"},
      {"Cyclone",             4, std::nullopt},
      {"RedFlame",            4, "_3"},
      {"FlameBall",           4, "_3"},
      {"PoisonSnake",         2, ""},
      {"IceSpear",            3, ""},
  };
  // clang-format on
  return findRow(kKinds, name, &BuffKind::name);
}

}  // namespace qv
