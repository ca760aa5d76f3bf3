// Where time acts on a princess. Periods count runs of SliderUpdate: ten a second, and one more for each hit she takes.
#include "battle/battle_manager_cntr.h"
#include "data/common.h"
#include "data/keys.h"
#include "units/princess/princess_cntr.h"

namespace qv {
namespace {

// Two and a half seconds at ten runs a second, and a little less while hits add runs of their own.
constexpr int kRegenerationTicks = 25;
constexpr int kHealFloorTicks = 10;
constexpr int kPanelNumberTicks = 5;
constexpr float kGuardingPace = 0.7f;

constexpr MarkTerm kTerms[] = {
    {BuffSum::ATK, Mark::PhygicsDamageUp, 0.2f},
    {BuffSum::ATK, Mark::ATKUp, 0.2f},
    {BuffSum::ATK, Mark::ATKUp2, 0.2f},
    {BuffSum::ATK, Mark::ATKUp3, 0.2f},
    {BuffSum::ATK, Mark::ATKDown, 0.2f},
    {BuffSum::Critical, Mark::CriticalUp, 20, 1},
    {BuffSum::Critical, Mark::CriticalUp2, 30, 1},
    {BuffSum::DEF, Mark::PhygicsDefenceUp, 0.5f},
    {BuffSum::DEF, Mark::DEFUp, 0.5f},
    {BuffSum::DEF, Mark::DEFDown, 0.5f},
    {BuffSum::DEF, Mark::DEFDown2, 0.5f},
    {BuffSum::STRegen, Mark::StaminaRegenUp, 0.2f},
    {BuffSum::STRegen, Mark::StaminaRegenUp2, 0.2f},
    {BuffSum::STRegen, Mark::STRegenDown, 0.3f},
};

// clang-format off
constexpr Mark kPanelOrder[] = {
    Mark::PhygicsDamageUp, Mark::ATKUp, Mark::ATKUp2, Mark::ATKUp3, Mark::CriticalUp, Mark::CriticalUp2,
    Mark::PhygicsDefenceUp, Mark::DEFUp, Mark::Invincible, Mark::StaminaRegenUp, Mark::StaminaRegenUp2,
    Mark::STRegenDown, Mark::Stun, Mark::Bleeding, Mark::Poison, Mark::Concentration, Mark::Concentration2, Mark::ATKDown,
};
// clang-format on

}  // namespace

void Princess_Cntr::SliderSetting() {
  gauges_.reset(*this);
  menu_.reset(Princess_Type);
  Image_Button_Tag->setFill(0);
  ResetStatusMark();
  if (panel()) panel()->gauges.reset(*this);
  if (Princess_No == kSupportNo) team().supportMenu.reset(Princess_Type);
}

void Princess_Cntr::ResetStatusMark() {
  marks.ResetStatusMark();
  if (panel()) panel()->marks.ResetStatusMark();
}

// Fullness is read before the gain, so a point that fills her up shows as full only on the next
// run. Guarding slows the gain to 0.7 of the stat: 10 becomes 7.
void Princess_Cntr::StaminaRegen() {
  const bool full = behaviorFull();
  if (!full) gainStamina(Status_Guard ? stats[Stat::ST_Regen] * kGuardingPace : stats[Stat::ST_Regen]);
  gauges_.showFull(full);
  if (panel()) panel()->gauges.showFull(full);
}

// Hurt also runs this right after Die, so the steps that change health check for death themselves.
// The count goes up first, and the period tests below use the new count. Her gauges are drawn
// before regeneration, floor healing and pulses, so those show on her own bars one run later,
// while the panel, repeated last, has them at once.
void Princess_Cntr::SliderUpdate() {
  ++TicCount;
  gauges_.show(*this);
  regenerateEvery(kRegenerationTicks);
  gauges_.showDanger(inDanger());
  if (panel()) panel()->gauges.showDanger(inDanger());
  // The floor's effect is a percentage of her full health, rounded up: 2.5 heals 3 percent.
  if (standsOn(Floor::Heal) && TicCount % kHealFloorTicks == 0) {
    Heal(toInt(std::ceil(battle().floorEffect(Floor::Heal))), false);
  }
  marks.decay();
  showButtons();
  layOutMarks();
  if (panel()) repeatOn(*panel());
}

void Princess_Cntr::showButtons() {
  // The factor 0.2 is one over kTagCoolDown, so the two must change together. With 5 seconds left
  // the button is empty, with 2 left it is 0.6 full, and at 0 it is full. Without a reserve it
  // stays empty.
  Image_Button_Tag->setFill(team().at(BattlePosition::Tag) ? (kTagCoolDown - team().TagTime) * 0.2f : 0);
  menu_.show(*this);
  // After the menu's own show, so that the guard button ends up full whatever that call gave it.
  if (hasGuard(Princess_Type)) menu_.button(kGuardSlot).setFill(1);
  if (Princess_No == kSupportNo) team().supportMenu.show(*this);
}

float Princess_Cntr::CheckBuff(BuffSum BuffType) const { return marks.sum(BuffType, kTerms); }

// A sum sees the marks laid out before it, so ATKDown begins and ends one run late.
void Princess_Cntr::layOutMarks() {
  const Stats& record = PrincessClass.stats;
  marks.beginLayout();
  // Only this group counts as good marks; STRegenDown is laid out apart from it and stays out of
  // the count.
  GoodMarkCount = marks.layOut({Mark::PhygicsDamageUp, Mark::ATKUp, Mark::ATKUp2, Mark::ATKUp3, Mark::CriticalUp,
                                Mark::CriticalUp2, Mark::PhygicsDefenceUp, Mark::DEFUp, Mark::Invincible,
                                Mark::StaminaRegenUp, Mark::StaminaRegenUp2});
  marks.layOut({Mark::STRegenDown});
  // Shields left over must not outlast their mark, or the next Invincible could start with old
  // ones.
  if (!marks.on(Mark::Invincible)) Gaurd_Count = 0;

  const float potion = Common::getPotionBuffNo(prefs().getString(keys::BehaviorBuffType));
  // Each stat is worked out afresh from the record, so buffs do not pile up from run to run: a
  // record of 100 with a sum of 0.4 gives 140 every time. Anything else written to these four
  // stats is lost here.
  stats[Stat::Physics_Damage] = record[Stat::Physics_Damage] * (1 + CheckBuff(BuffSum::ATK));
  stats[Stat::Critical_Percent] = record[Stat::Critical_Percent] + CheckBuff(BuffSum::Critical);
  stats[Stat::Physics_Defence] = std::max(0.0f, record[Stat::Physics_Defence] * (1 + CheckBuff(BuffSum::DEF)));
  stats[Stat::ST_Regen] = std::max(0.0f, record[Stat::ST_Regen] * (1 + CheckBuff(BuffSum::STRegen) + potion));

  // The test of Status matters: endStun sets Idle, which would bring a dead princess back to life.
  if (marks.fill(Mark::Stun) <= 0 && Status == UnitStatus::Stun) endStun();
  marks.takeSlot(Mark::Stun);
  runLasting(Mark::Bleeding, NumberKind::Bleeding, Bleeding_Amount);
  runLasting(Mark::Poison, NumberKind::Poison, Poison_Amount);
  marks.layOut({Mark::Concentration, Mark::Concentration2, Mark::ATKDown});
}

// The amount adds up over repeated inflictions, so it has to be zeroed once the mark is gone;
// otherwise the next bleeding or poison would start from the old total.
void Princess_Cntr::runLasting(Mark mark, NumberKind number, float& amount) {
  if (marks.layOut({mark}) == 0) {
    amount = 0;
    return endLasting(mark);
  }
  if (pulseDue(mark)) {
    showNumber(number, std::ceil(amount), 2);
    credit(&SlotStatistics::HurtAmount, amount);
    takePulse(mark, amount);
  }
  // Read again after the pulse, because takePulse may just have emptied the mark, and then no
  // number follows.
  if (marks.fill(mark) > 0 && TicCount % kPanelNumberTicks == 0) showOnPanel(number, std::ceil(amount), 30, 2);
}

void Princess_Cntr::repeatOn(PadPanel& panel) {
  panel.gauges.show(*this);
  panel.marks.mirror(marks, kPanelOrder);
}

}  // namespace qv
