/*
 * Sets an enemy up, runs its tick and answers operations called by name. configure() reads the
 * template, onCreate() joins it to its record, rig and bars, and GetBattleStat() takes the stats
 * once EnemyClass is filled. From then on SliderUpdate() drives it: it frees the attack lock,
 * fades the marks, works the stats out again from the record, applies bleeding and poison, and
 * lets the mind act. The last methods measure the drawn shape, so that tints and sparks suit the
 * size of the body.
 */
#include "units/enemy/enemy_cntr.h"

#include <cmath>

#include <glm/common.hpp>

#include "battle/battle_manager_cntr.h"
#include "data/loaded_table.h"
#include "shell/shell.h"
#include "tables/enemy_table.h"
#include "units/princess/team_control_manager_cntr.h"

namespace qv {
namespace {

// clang-format off
constexpr MarkTerm kTerms[] = {
    {BuffSum::ATK, Mark::PhygicsDamageUp, 0.3f}, {BuffSum::ATK, Mark::ATKUp, 0.3f}, {BuffSum::ATK, Mark::ATKUp2, 0.3f},
    {BuffSum::ATK, Mark::ATKUp3, 0.3f}, {BuffSum::ATK, Mark::ATKDown, 0.3f},
    {BuffSum::Critical, Mark::CriticalUp, 30, 1}, {BuffSum::Critical, Mark::CriticalUp2, 30, 1},
    {BuffSum::DEF, Mark::PhygicsDefenceUp, 0.5f}, {BuffSum::DEF, Mark::DEFUp, 0.5f},
    {BuffSum::DEF, Mark::DEFDown, 0.5f}, {BuffSum::DEF, Mark::DEFDown2, 0.5f},
    {BuffSum::STRegen, Mark::StaminaRegenUp, 0.3f}, {BuffSum::STRegen, Mark::STRegenDown, 0.3f},
};
// clang-format on

constexpr int kRegenerationTicks = 50;
constexpr float kAngryPace = 2.5f;
constexpr float kMostStaminaRegen = 30;

}  // namespace

// Ties operation names to methods; the names are looked up as text, so renaming a method must
// leave its string alone. Some differ from their method, as AniEvent_Param does, and two do
// nothing but still answer to their name.
void Enemy_Cntr::expose(Operations<Enemy_Cntr>& ops) {
  exposeUnit(ops);
  using Self = Enemy_Cntr;
  ops.add("GetBattleStat", &Self::GetBattleStat);
  ops.add("SliderSetting", &Self::SliderSetting);
  ops.add("ResetStatusMark", [](Self& self) { self.marks.ResetStatusMark(); });
  ops.add("StaminaRegen", &Self::StaminaRegen);
  ops.add("SliderUpdate", &Self::SliderUpdate);
  ops.add("CheckBuff", [](Self& self, std::string_view type) {
    const auto sum = named<BuffSum>(type);
    // A name that is no BuffSum counts as no buff.
    return sum ? self.CheckBuff(*sum) : 0.0f;
  });
  ops.add("SelectedByTeam", &Self::SelectedByTeam);
  ops.add("SelectedByEnemy", [](Self&) {});
  ops.add("SetStatus", &Self::SetStatus);
  ops.add("FirstBuff", &Self::FirstBuff);
  ops.add("ReLife", &Self::ReLife);
  ops.add("ChangeColorBlue", &Self::ChangeColorBlue);
  ops.add("Action", &Self::Action);
  ops.add("Skill", &Self::Skill);
  ops.add("AniEvent", &Self::AniEvent);
  ops.add("AniEvent_Param", &Self::AniEventPower);
  ops.add("AniEffect", &Self::AniEffect);
  ops.add("IE_AniEffect", &Self::IE_AniEffect);
  ops.add("Heal", &Self::Heal);
  ops.add("ATKUp", &Self::ATKUp);
  ops.add("DEFUp", &Self::DEFUp);
  ops.add("STRegenUp", &Self::STRegenUp);
  ops.add("Stun", &Self::Stun);
  ops.add("StunSkill", &Self::StunSkill);
  ops.add("Push", &Self::Push);
  ops.add("Pull", &Self::Pull);
  ops.add("Poison", [](Self&) {});
  ops.add("RemoveBehavior", &Self::RemoveBehavior);
  ops.add("Concentration", &Self::Concentration);
  ops.add("CancelAttack", &Self::CancelAttack);
  ops.add("Angry", &Self::Angry);
  ops.add("Die", &Self::Die);
  ops.add("IE_SlowMotion", &Self::IE_SlowMotion);
  ops.add("Callback_Die", &Self::Callback_Die);
}

void Enemy_Cntr::configure(Attributes& attributes) {
  Enemy_Type = attributes.text("Enemy_Type");
  bulk = attributes.number("bulk");
  great = attributes.number("great") > 0;
  standsTall = attributes.number("standsTall") > 0;
  const float breadth = attributes.number("breadth");
  // A square standing on the feet, until a rig gives something better: a breadth of 2 spans -1 to
  // 1 across and 0 to 2 up.
  shape = {Rect{{-breadth / 2, 0}, {breadth / 2, breadth}}};
}

namespace {

// What it shows as it rests: its drawn parts, not the joints, glows or what it shows only while it acts.
std::vector<Rect> shapeOf(const Controller* controller, float scale) {
  std::vector<Rect> shape;
  if (!controller || !controller->rig) return shape;
  for (const RigPart& part : controller->rig->parts) {
    if (part.hidden || part.additive || part.bounds.size().x <= 0) continue;
    const Vec2 one = controller->placement(part.bounds.min) * kWorldUnit * scale;
    const Vec2 other = controller->placement(part.bounds.max) * kWorldUnit * scale;
    // Placing may swap the corners, for instance by a mirrored scale, so the smaller and larger
    // coordinates are sorted out again.
    shape.push_back({glm::min(one, other), glm::max(one, other)});
  }
  return shape;
}

}  // namespace

void Enemy_Cntr::onCreate() {
  ETCM = &EnemyTeamControl_Manager_Cntr::in(scene());
  TCM = &TeamControl_Manager_Cntr::in(scene());
  AnimatorEnemy = &object().animator();
  // With no rig or no drawable part, the box from configure() stays.
  if (std::vector<Rect> drawn = shapeOf(AnimatorEnemy->controller(), object().scale.x); !drawn.empty()) {
    shape = std::move(drawn);
  }
  for (const Rect& part : shape) {
    // How far it reaches to the left of its feet, counting only parts that begin below a figure's
    // height; what starts higher up does not widen it.
    if (part.min.y < kFigureHeight) jut = std::max(jut, -part.min.x);
  }
  const Enemy* record = loadedTable<EnemyTable>(resources(), EnemyTable::kPath).MakeEnemyClass(Enemy_Type);
  // The mind points into the loaded table, so that must outlive the enemy. An unknown type leaves
  // no row, and choose() then does nothing.
  mind.row = record ? &record->actions : nullptr;
  braced_ = record ? record->braced : std::nullopt;
  apart_ = record ? record->apart : "";
  // Out of the line, its body carries its bars and anchors.
  bindParts(standsApart() ? object()["Body"] : object(), "EnemyPositionPoint");
  bars_.bind(canvas());
}

void Enemy_Cntr::GetBattleStat() {
  takeStats(EnemyClass.stats);
  // A record with 0 ends up at 1, the least amount for which AttackList::rolled() lets a blow
  // bleed.
  stats[Stat::Bleeding_Damage] += 1;
  SliderSetting();
}

void Enemy_Cntr::SliderSetting() {
  bars_.show(*this);
  // Only the slider is emptied, not ST; the next SliderUpdate() shows the true value again.
  bars_.Slider_ST->setValue(0);
  marks.ResetStatusMark();
}

void Enemy_Cntr::StaminaRegen() {
  // Stamina stops growing while the behaviour points are full.
  if (!behaviorFull()) gainStamina(stats[Stat::ST_Regen]);
}

void Enemy_Cntr::SliderUpdate() {
  // The lock is given back once the clip has returned to idle and no team effect is still running.
  if (holdsLock() && AnimatorEnemy->isIn("idle_1") && !ETCM->EnemyTeamEffect_Status) endAttack();
  ++TicCount;
  bars_.show(*this);
  regenerateEvery(kRegenerationTicks);
  marks.decay();
  layOutMarks();
  // Acting comes last, so that the choice sees the marks and stats of this tick.
  if (mind.eager()) Action();
}

// One that fights away from the line is shielded while it acts, and out of its place.
void Enemy_Cntr::endAttack() {
  ETCM->InitAction();
  if (!standsApart()) return;
  marks.setFill(Mark::Invincible, 0);
  claimPlace(BattlePosition::Front);
}

void Enemy_Cntr::layOutMarks() {
  marks.beginLayout();
  marks.layOut({Mark::PhygicsDamageUp, Mark::ATKUp, Mark::ATKUp2, Mark::ATKUp3, Mark::CriticalUp, Mark::CriticalUp2,
                Mark::PhygicsDefenceUp, Mark::DEFUp, Mark::DEFDown, Mark::Invincible, Mark::StaminaRegenUp,
                Mark::STRegenDown});

  // Each stat below starts from the record, not from its last value, so buffs neither pile up tick
  // by tick nor outlast their marks. Stats not listed here, such as Stun_Reg, keep what other
  // methods wrote to them.
  const Stats& record = EnemyClass.stats;
  // Anger and buffs add up rather than multiply: an angry enemy with a sum of 0.3 has a pace of
  // 2.8. A record of 12 would then give 33.6, which is cut to 30.
  const float pace = (Status_Angry ? kAngryPace : 1) + CheckBuff(BuffSum::STRegen);
  stats[Stat::Physics_Damage] = record[Stat::Physics_Damage] * (1 + CheckBuff(BuffSum::ATK));
  stats[Stat::Critical_Percent] = record[Stat::Critical_Percent] + CheckBuff(BuffSum::Critical);
  stats[Stat::Physics_Defence] = std::max(0.0f, record[Stat::Physics_Defence] * (1 + CheckBuff(BuffSum::DEF)));
  stats[Stat::ST_Regen] = std::clamp(record[Stat::ST_Regen] * pace, 0.0f, kMostStaminaRegen);

  // This runs on every tick without a stun, not just as one ends; the dead are left out.
  if (marks.fill(Mark::Stun) <= 0 && !dead()) endStun();
  marks.takeSlot(Mark::Stun);
  suffer(Mark::Bleeding);
  suffer(Mark::Poison);
  marks.layOut({Mark::Concentration, Mark::Concentration2});
}

void Enemy_Cntr::suffer(Mark mark) {
  Stacks& stacks = stacksOf(mark);
  // Once the mark is no longer laid out, the stacks are emptied, so a later dose starts from
  // nothing.
  if (marks.layOut({mark}) == 0) {
    stacks = {};
    endLasting(mark);
  }
  if (!pulseDue(mark)) return;

  float amount = 0;
  for (size_t slot = 0; slot < stacks.size(); ++slot) {
    amount += stacks[slot];
    // Slot 0 belongs to princess number 1, as in stack(). Stacks of 5 and 7 make one pulse of 12,
    // with 5 and 7 credited to their owners.
    battle().slots[slot].DealAmount += stacks[slot];
  }
  const NumberKind kind = mark == Mark::Bleeding ? NumberKind::Bleeding : NumberKind::Poison;
  DamageValue_Manager_Cntr::in(scene()).CallDamageValue({kind, amount, anchor(Anchor::Body), 2});
  takePulse(mark, amount);
}

float Enemy_Cntr::CheckBuff(BuffSum BuffType) const { return marks.sum(BuffType, kTerms); }

void Enemy_Cntr::SelectedByTeam() {
  clickOpen(scene());
  // A shot that is already on its way keeps its target.
  if (TCM->TeamAttack_Status) return;
  // The number must be set before SelectTargetEnemy() is called, as that call is not told which
  // enemy was picked.
  TCM->targetEnemyNo = Enemy_No;
  TCM->SelectTargetEnemy();
}

// An unknown name leaves the status as it was.
void Enemy_Cntr::SetStatus(std::string_view status) { Status = named<UnitStatus>(status).value_or(Status); }

void Enemy_Cntr::FirstBuff() {
  Gaurd_Count = 100;
  marks.setLevel(Mark::Invincible, 100);
  // So small a fill still counts as lacking the mark for the mind, whose limits are 0.3 and 0.1.
  marks.setFill(Mark::Invincible, 0.001f);
  marks.beginLayout();
  marks.layOut({Mark::Invincible});
}

void Enemy_Cntr::ReLife() {
  marks.ResetStatusMark();
  AnimatorEnemy->trigger("skill_3");
  HP = HP_MAX;
  Status = UnitStatus::Idle;
}

void Enemy_Cntr::ChangeColorWhite() {
  // While it is angry the end of a flash must not whiten it; throb() brings the anger tint back.
  if (!Status_Angry) Unit::ChangeColorWhite();
}

float Enemy_Cntr::height() const {
  float most = 0;
  for (const Rect& part : shape) most = std::max(most, part.max.y);
  return most;
}

float Enemy_Cntr::bodyShare() const {
  constexpr float kLightest = 0.3f;
  // Height is held above zero because an empty shape measures 0. At 1.25 times a figure's height
  // the share is 0.8 squared, or 0.64; at twice the height, 0.25 is raised to 0.3.
  const float smaller = std::min(kFigureHeight / std::max(height(), 0.01f), 1.0f);
  return std::max(smaller * smaller, kLightest);
}

// On a great body the spark at its edge and its own flinch mark the blow; a whole-body glare only washed it cream for a
// frame at each hit. It keeps its colours under a faint flush of the tint instead.
Color Enemy_Cntr::onBody(Color tint) const {
  const float share = bodyShare();
  // Squaring the share weakens the tint further: 0.64 leaves about 0.41 of it, and the least share
  // of 0.3 leaves 0.09.
  return share >= 1 ? tint : blend(kWhite, tint, share * share);
}

// It grows with the body, but less: on a great body it marks where the blow lands and does not cover the body.
float Enemy_Cntr::sparkScale() const { return 1 / std::sqrt(std::sqrt(bodyShare())); }

}  // namespace qv
