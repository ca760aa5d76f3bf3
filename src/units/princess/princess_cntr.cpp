/*
 * Gives a princess her start in a battle: it publishes her operations by name, binds the parts of
 * her scene object, turns her record into live stats, and answers the small questions on cost,
 * floors and statistics that her methods share. configure stores her letter and onCreate picks her
 * controller and menu label by it, so the letter must be in place by then. onCreate also sets TCM,
 * Body and AnimatorPrincess, so team(), body() and animator() serve only after it. PrincessClass
 * has to be filled, as getAllStat does, before GetBattleStat reads it.
 */
#include "units/princess/princess_cntr.h"

#include "battle/battle_manager_cntr.h"
#include "data/common.h"
#include "data/looks.h"

namespace qv {
namespace {

// Every princess steals and bleeds this much more than her record says.
constexpr float kInbornBloodDamage = 10;

}  // namespace

void Princess_Cntr::expose(Operations<Princess_Cntr>& ops) {
  using Self = Princess_Cntr;
  exposeUnit(ops);
  ops.add("getAllStat", [](Self& self, std::string_view letter) {
    // An unknown letter leaves the record as it was. A known one replaces PrincessClass alone; her
    // live stats follow when GetBattleStat runs.
    if (const auto type = named<PrincessType>(letter)) self.PrincessClass = Princess::getAllStat(self.prefs(), *type);
  });
  ops.add("SavePrincessLevelAndExp", [](Self& self) { self.PrincessClass.SavePrincessLevelAndExp(self.prefs()); });
  ops.add("GetBattleStat", &Self::GetBattleStat);
  ops.add("OpenPrincessActionMenu", &Self::OpenPrincessActionMenu);
  ops.add("ClosePrincessActionMenu", &Self::ClosePrincessActionMenu);
  ops.add("SelectPrincessAction", &Self::SelectPrincessAction);
  ops.add("SelectedByTeam", &Self::SelectedByTeam);
  ops.add("OpenSkillWindow", &Self::OpenSkillWindow);
  ops.add("CancelTarget", &Self::CancelTarget);
  ops.add("OpenCancelTargetButton", &Self::OpenCancelTargetButton);
  ops.add("CloseCancelTargetButton", &Self::CloseCancelTargetButton);
  ops.add("Attack", &Self::Attack);
  ops.add("Skill", &Self::Skill);
  ops.add("Buff", &Self::Buff);
  // Goes straight to casting_.begin, past casting_.Buff and the false that it returns when she
  // cannot pay.
  ops.add("IE_Buff", [](Self& self, std::string_view BuffType) { self.casting_.begin(buffKind(BuffType)); });
  ops.add("DefensiveEnd", &Self::DefensiveEnd);
  ops.add("InitAction", &Self::InitAction);
  ops.add("MoveRight", &Self::MoveRight);
  ops.add("MoveLeft", &Self::MoveLeft);
  ops.add("CallTagPrincess", &Self::CallTagPrincess);
  ops.add("IE_CallTagPrincess", &Self::IE_CallTagPrincess);
  ops.add("AniEvent", &Self::AniEvent);
  ops.add("AniEvent_Param", &Self::AniEventPower);
  for (const char* name : {"AniEffect", "IE_AniEffect"}) ops.add(name, &Self::AniEffect);
  for (const char* name : {"SkillPortrait", "IE_SkillPortrait"}) ops.add(name, &Self::SkillPortrait);
  ops.add("Hurt", &Self::Hurt);
  ops.add("Bleeding", &Self::Bleeding);
  ops.add("Poison", &Self::Poison);
  ops.add("Stun", &Self::Stun);
  ops.add("Push", &Self::Push);
  ops.add("Pull", &Self::Pull);
  ops.add("DEFDown", &Self::DEFDown);
  ops.add("ATKDown", &Self::ATKDown);
  ops.add("RemoveBehavior", &Self::RemoveBehavior);
  ops.add("Recovery", &Self::Recovery);
  // A pointer to Heal would lose the default of withSound and ask callers for two arguments.
  // Through the lambda they pass the percentage alone, and she heals with sound.
  ops.add("Heal", [](Self& self, int percent) { self.Heal(percent); });
  ops.add("Die", &Self::Die);
  ops.add("Callback_Die", &Self::Callback_Die);
  ops.add("SliderSetting", &Self::SliderSetting);
  ops.add("StaminaRegen", &Self::StaminaRegen);
  ops.add("SliderUpdate", &Self::SliderUpdate);
  ops.add("CheckBuff", [](Self& self, std::string_view BuffType) {
    const std::optional<BuffSum> sum = named<BuffSum>(BuffType);
    // A name that is no BuffSum gives 0, which a caller cannot tell from a real sum of 0.
    return sum ? self.CheckBuff(*sum) : 0;
  });
  ops.add("ResetStatusMark", &Self::ResetStatusMark);
  ops.add("GetExp", &Self::GetExp);
  ops.add("StoryLevelUp", &Self::StoryLevelUp);
  ops.add("IE_LevelUp", &Self::IE_LevelUp);
}

void Princess_Cntr::configure(Attributes& attributes) {
  const std::optional<PrincessType> type = named<PrincessType>(attributes.text("Princess_Type"));
  // Princess_Type then keeps the value it had, which is A by default.
  if (!type) return attributes.complain("Princess_Type is no princess's letter");
  Princess_Type = *type;
}

void Princess_Cntr::onCreate() {
  bindParts(object(), "PrincessPositionPoint");
  TCM = &TeamControl_Manager_Cntr::in(scene());
  Body = &object()["Body"];
  AnimatorPrincess = &Body->animator();
  AnimatorPrincess->setController(skinFolder() + actorName(Princess_Type));
  gauges_.bind(canvas());
  // The menu is bound before it is labelled and before its object is searched for Button_Tag.
  menu_.bind(canvas());
  menu_.label(Princess_Type);
  Image_Button_Tag = &menu_.object()["Button_Tag"].image();
  Origin_Action_Menu_Position = menu_.object().position;
}

// The worn skin is read from prefs at each call, whereas onCreate sets the controller once.
std::string Princess_Cntr::skinFolder() const { return motionFolder(Princess_Type, wornSkin(prefs(), Princess_Type)); }

void Princess_Cntr::GetBattleStat() {
  takeStats(PrincessClass.stats);
  // Added to the live stats after takeStats, not to PrincessClass, so the record that is saved
  // stays without it. A Blood_Damage of 5 from takeStats ends as 15.
  stats[Stat::Blood_Damage] += kInbornBloodDamage;
  stats[Stat::Bleeding_Damage] += kInbornBloodDamage;
  EXP_MAX = static_cast<float>(Common::getExpMaxValue(PrincessClass.LV));
  EXP = static_cast<float>(PrincessClass.EXP);
  // Comes last, when EXP and EXP_MAX already hold the new values.
  SliderSetting();
}

// affords and spend both ask here, so the price tested and the price taken agree.
float Princess_Cntr::cost(int slot) const {
  return static_cast<float>(Common::getSkillBehaviorCount(Princess_Type, slot));
}

bool Princess_Cntr::standsOn(Floor floor) const {
  return battle().floors.on(floor) && (rowOf(floor).wholeField || inLine(Princess_Position));
}

float Princess_Cntr::floored(Stat stat, float own) const {
  // The predicate is standsOn, so a change to that rule also changes her stats here.
  return battle().floored(FloorOn::Team, stat, own, [this](Floor floor) { return standsOn(floor); });
}

bool Princess_Cntr::laid(Floor floor) const { return rowOf(floor).caster == Princess_Type; }

void Princess_Cntr::voice(std::string_view stem, std::string_view ending) {
  AniSound(fmt::format("{}{}{}", stem, nameOf(Princess_Type), ending));
}

// A number stands on the pad beside her panel, not in it, so it is written only while the panel shows: once the result
// has put the panels away, her pulses go on unseen.
void Princess_Cntr::showOnPanel(NumberKind kind, float amount, float lift, int size, std::string text) {
  if (!panel() || !panel()->object().shown()) return;
  const Vec2 point = panel()->portrait().worldPosition() + Vec2{0, lift};
  DamageValue_Manager_Cntr::in(scene()).CallDamageValue(
      {onPanel(kind), amount, point, size, panel()->object().parent(), std::move(text)});
}

void Princess_Cntr::credit(float SlotStatistics::*statistic, float amount) {
  // The member pointer picks which statistic grows: an amount of 12 for Princess_No 2 adds 12 to
  // that field of slot 2. An actor of the story, number 0, has no slot to credit.
  if (Princess_No != 0) battle().slot(Princess_No).*statistic += amount;
}

}  // namespace qv
