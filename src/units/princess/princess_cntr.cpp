#include "units/princess/princess_cntr.h"

#include "battle/battle_manager_cntr.h"
#include "data/common.h"

namespace qv {
namespace {

// Every princess steals and bleeds this much more than her record says.
constexpr float kInbornBloodDamage = 10;

}  // namespace

void Princess_Cntr::expose(Operations<Princess_Cntr>& operations) {
  using Self = Princess_Cntr;
  exposeUnit(operations);
  operations.add("getAllStat", [](Self& self, std::string_view letter) {
    if (const auto type = named<PrincessType>(letter)) self.PrincessClass = Princess::getAllStat(self.prefs(), *type);
  });
  operations.add("SavePrincessLevelAndExp",
                 [](Self& self) { self.PrincessClass.SavePrincessLevelAndExp(self.prefs()); });
  operations.add("GetBattleStat", &Self::GetBattleStat);
  operations.add("OpenPrincessActionMenu", &Self::OpenPrincessActionMenu);
  operations.add("ClosePrincessActionMenu", &Self::ClosePrincessActionMenu);
  operations.add("SelectPrincessAction", &Self::SelectPrincessAction);
  operations.add("SelectedByTeam", &Self::SelectedByTeam);
  operations.add("OpenSkillWindow", &Self::OpenSkillWindow);
  operations.add("CancelTarget", &Self::CancelTarget);
  operations.add("OpenCancelTargetButton", &Self::OpenCancelTargetButton);
  operations.add("CloseCancelTargetButton", &Self::CloseCancelTargetButton);
  operations.add("Attack", &Self::Attack);
  operations.add("Skill", &Self::Skill);
  operations.add("Buff", &Self::Buff);
  operations.add("IE_Buff", [](Self& self, std::string_view BuffType) { self.casting_.begin(buffKind(BuffType)); });
  operations.add("DefensiveEnd", &Self::DefensiveEnd);
  operations.add("InitAction", &Self::InitAction);
  operations.add("MoveRight", &Self::MoveRight);
  operations.add("MoveLeft", &Self::MoveLeft);
  operations.add("CallTagPrincess", &Self::CallTagPrincess);
  operations.add("IE_CallTagPrincess", &Self::IE_CallTagPrincess);
  operations.add("AniEvent", &Self::AniEvent);
  operations.add("AniEvent_Param", &Self::AniEventPower);
  for (const char* name : {"AniEffect", "IE_AniEffect"}) operations.add(name, &Self::AniEffect);
  for (const char* name : {"SkillPortrait", "IE_SkillPortrait"}) operations.add(name, &Self::SkillPortrait);
  operations.add("Hurt", &Self::Hurt);
  operations.add("Bleeding", &Self::Bleeding);
  operations.add("Poison", &Self::Poison);
  operations.add("Stun", &Self::Stun);
  operations.add("Push", &Self::Push);
  operations.add("Pull", &Self::Pull);
  operations.add("DEFDown", &Self::DEFDown);
  operations.add("ATKDown", &Self::ATKDown);
  operations.add("RemoveBehavior", &Self::RemoveBehavior);
  operations.add("Recovery", &Self::Recovery);
  operations.add("Heal", [](Self& self, int percent) { self.Heal(percent); });
  operations.add("Die", &Self::Die);
  operations.add("Callback_Die", &Self::Callback_Die);
  operations.add("SliderSetting", &Self::SliderSetting);
  operations.add("StaminaRegen", &Self::StaminaRegen);
  operations.add("SliderUpdate", &Self::SliderUpdate);
  operations.add("CheckBuff", [](Self& self, std::string_view BuffType) {
    const std::optional<BuffSum> sum = named<BuffSum>(BuffType);
    return sum ? self.CheckBuff(*sum) : 0;
  });
  operations.add("ResetStatusMark", &Self::ResetStatusMark);
  operations.add("GetExp", &Self::GetExp);
  operations.add("StoryLevelUp", &Self::StoryLevelUp);
  operations.add("IE_LevelUp", &Self::IE_LevelUp);
}

void Princess_Cntr::configure(Attributes& attributes) {
  const std::optional<PrincessType> type = named<PrincessType>(attributes.text("Princess_Type"));
  if (!type) return attributes.complain("Princess_Type is no princess's letter");
  Princess_Type = *type;
}

void Princess_Cntr::onCreate() {
  bindParts(object(), "PrincessPositionPoint");
  TCM = &TeamControl_Manager_Cntr::in(scene());
  Body = &object()["Body"];
  AnimatorPrincess = &Body->animator();
  AnimatorPrincess->setController(skinFolder() + "/Princess_" + nameOf(Princess_Type));
  gauges_.bind(canvas());
  menu_.bind(canvas());
  menu_.label(Princess_Type);
  Image_Button_Tag = &menu_.object()["Button_Tag"].image();
  Origin_Action_Menu_Position = menu_.object().position;
}

std::string Princess_Cntr::skinFolder() const {
  const int skin = wornSkin(prefs(), Princess_Type);
  return fmt::format("Sprite/Princess/Motion/Princess_{}/Skin_{}", nameOf(Princess_Type), skin);
}

void Princess_Cntr::GetBattleStat() {
  takeStats(PrincessClass.stats);
  stats[Stat::Blood_Damage] += kInbornBloodDamage;
  stats[Stat::Bleeding_Damage] += kInbornBloodDamage;
  EXP_MAX = static_cast<float>(Common::getExpMaxValue(PrincessClass.LV));
  EXP = static_cast<float>(PrincessClass.EXP);
  SliderSetting();
}

float Princess_Cntr::cost(int slot) const {
  return static_cast<float>(Common::getSkillBehaviorCount(Princess_Type, slot));
}

bool Princess_Cntr::standsOn(Floor floor) const { return battle().floors.on(floor) && inLine(Princess_Position); }

void Princess_Cntr::voice(std::string_view stem, std::string_view ending) {
  AniSound(fmt::format("{}{}{}", stem, nameOf(Princess_Type), ending));
}

void Princess_Cntr::showOnPanel(NumberKind kind, float amount, float lift, int size, std::string text) {
  if (!panel()) return;
  const Vec2 point = panel()->portrait().worldPosition() + Vec2{0, lift};
  DamageValue_Manager_Cntr::in(scene()).CallDamageValue(
      {onPanel(kind), amount, point, size, panel()->object().parent(), std::move(text)});
}

void Princess_Cntr::credit(float SlotStatistics::*statistic, float amount) {
  if (Princess_No != 0) battle().slot(Princess_No).*statistic += amount;
}

}  // namespace qv
