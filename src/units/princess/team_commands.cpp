// The command queue: from the tap that opens a menu to the action that holds the lock.
#include "data/keys.h"
#include "shell/shell.h"
#include "units/princess/princess_cntr.h"

namespace qv {
namespace {

// The support menu's buttons: C aims hers through the queue, I casts hers at once.
constexpr std::array<std::string_view, kSkillSlots> kSniperActions{
    "AttackTargetEnemy", "TargetHeal", "TargetConcentration", "AttackTarget3Shot", "AttackTargetPowerShot"};
constexpr std::array<std::string_view, kSkillSlots> kHealerFloors{"BloodFloor", "SmokeFloor", "EnergyFloor",
                                                                  "YellowSmokeFloor", "HealFloor"};
constexpr float kAimSeconds = 0.2f;

}  // namespace

void TeamControl_Manager_Cntr::expose(Operations<TeamControl_Manager_Cntr>& operations) {
  using Self = TeamControl_Manager_Cntr;
  operations.add("OpenPrincessActionMenu", &Self::OpenPrincessActionMenu);
  operations.add("CancelActionProcess", &Self::CancelActionProcess);
  operations.add("SetSelectedPrincessNo", &Self::SetSelectedPrincessNo);
  operations.add("SelectPrincessAction", &Self::SelectPrincessAction);
  operations.add("SelectSupportPrincessAction", &Self::SelectSupportPrincessAction);
  operations.add("SelectTargetEnemy", &Self::SelectTargetEnemy);
  operations.add("SelectTargetPrincess", &Self::SelectTargetPrincess);
  operations.add("SelectedByTeam", &Self::SelectedByTeam);
  operations.add("SelectTager", &Self::SelectTager);
  operations.add("Attack", &Self::Attack);
  operations.add("IE_Attack", &Self::IE_Attack);
  operations.add("InitAction", &Self::InitAction);
  operations.add("ClosePrincessActionMenu", &Self::ClosePrincessActionMenu);
  operations.add("CloseAllPrincessActionMenu", &Self::CloseAllPrincessActionMenu);
  operations.add("CloseAllEnemyTargetMark", &Self::CloseAllEnemyTargetMark);
  operations.add("CloseAllPrincessTargetMark", &Self::CloseAllPrincessTargetMark);
  operations.add("CloseAllPrincessCancelTargetButton", &Self::CloseAllPrincessCancelTargetButton);
  operations.add("PrincessSelectButtonOnOff", &Self::PrincessSelectButtonOnOff);
  operations.add("CancelTarget", &Self::CancelTarget);
  operations.add("OpenSkillWindow", &Self::OpenSkillWindow);
  operations.add("CloseSkillWindow", &Self::CloseSkillWindow);
  operations.add("CheckPrincessPosition", &Self::CheckPrincessPosition);
  operations.add("MoveRight", &Self::MoveRight);
  operations.add("MoveLeft", &Self::MoveLeft);
  operations.add("gogoFront", &Self::gogoFront);
  operations.add("CallTagPrincess", [](Self& self, std::string_view Live_YN) { self.CallTagPrincess(Live_YN != "N"); });
  operations.add("TagTimeUpdate", &Self::TagTimeUpdate);
}

bool TeamControl_Manager_Cntr::select(int PrincessNo) {
  clickOpen(scene());
  const Princess_Cntr* chosen = princess(PrincessNo);
  if (TeamAttack_Status || !chosen || chosen->Status != UnitStatus::Idle) return false;
  CancelActionProcess();
  Selected_Princess_No = PrincessNo;
  return true;
}

void TeamControl_Manager_Cntr::OpenPrincessActionMenu(int PrincessNo) {
  if (!select(PrincessNo) || PrincessNo != kSupportNo) return;
  supportMenu.object().show();
  if (prefs().getInt(keys::Day) == 1) Support.object()["Txt_Click"].hide();
}

void TeamControl_Manager_Cntr::CancelActionProcess() {
  if (TeamAttack_Status) return;
  clickClose(scene());
  InitAction();
}

void TeamControl_Manager_Cntr::SelectPrincessAction(std::string_view name) {
  clickOpen(scene());
  const std::optional<Command> action = named<Command>(name);
  Princess_Cntr* actor = selected();
  const std::optional<int> slot = action ? rowOf(*action).slot : std::nullopt;
  if (!actor || (slot && !actor->affords(*slot))) return;

  Selected_Princess_Action = action;
  CloseAllPrincessActionMenu();
  if (!action) return;
  const CommandRow& row = rowOf(*action);
  if (row.target != CommandRow::Nobody) {
    actor->OpenCancelTargetButton();
    row.target == CommandRow::Enemy ? showEnemyTargetMarks(true) : showPrincessTargetMarks(true);
  } else if (!TeamAttack_Status) {
    takeLock(Selected_Princess_No);
    actor->Behavior -= actor->Princess_Type == PrincessType::K ? 2 : 1;
    Attack(Selected_Princess_No);
  }
}

void TeamControl_Manager_Cntr::SelectSupportPrincessAction(int ActionNo) {
  Princess_Cntr* support = princessAt(BattlePosition::Support);
  if (!support || !isSkillSlot(ActionNo)) return;
  if (support->Princess_Type == PrincessType::C) SelectPrincessAction(kSniperActions[ActionNo]);
  if (support->Princess_Type == PrincessType::I) support->Buff(kHealerFloors[ActionNo]);
}

void TeamControl_Manager_Cntr::SetSupportPrincessActionMenu(PrincessType SupportPrincessType) {
  if (rowOf(SupportPrincessType).ranged) supportMenu.label(SupportPrincessType);
}

// A lock taken with nothing to carry out would never be given back.
bool TeamControl_Manager_Cntr::awaitsTarget(CommandRow::Target target) const {
  return !TeamAttack_Status && selected() && Selected_Princess_Action &&
         rowOf(*Selected_Princess_Action).target == target;
}

void TeamControl_Manager_Cntr::SelectTargetEnemy() {
  if (!awaitsTarget(CommandRow::Enemy)) return;
  if (!enemies().unit(targetEnemyNo)) return InitAction();
  takeLock(Selected_Princess_No);
  CloseAllPrincessCancelTargetButton();
  CloseAllPrincessActionMenu();
  const CommandRow& row = rowOf(*Selected_Princess_Action);
  if (!row.shot) return castChosenAction();
  selected()->spend(*row.slot);
  Attack(Selected_Princess_No);
}

void TeamControl_Manager_Cntr::SelectTargetPrincess() {
  if (!awaitsTarget(CommandRow::Ally)) return;
  TeamAttack_Status = true;
  CloseAllPrincessCancelTargetButton();
  CloseAllPrincessTargetMark();
  castChosenAction();
}

void TeamControl_Manager_Cntr::castChosenAction() {
  if (!selected()->Buff(rowOf(*Selected_Princess_Action).name)) InitAction();
}

void TeamControl_Manager_Cntr::SelectedByTeam(int PrincessNo) {
  targetPrincessNo = PrincessNo;
  SelectTargetPrincess();
}

void TeamControl_Manager_Cntr::SelectTager() {
  if (const Princess_Cntr* reserve = princessAt(BattlePosition::Tag)) SelectedByTeam(reserve->Princess_No);
}

Routine TeamControl_Manager_Cntr::IE_Attack(int PrincessNo) {
  const std::optional<Command> action = Selected_Princess_Action;
  if (PrincessNo == kSupportNo) {
    if (!action || !rowOf(*action).shot) co_return;
    TeamAttack_Status = true;
    if (Unit* target = enemies().unit(targetEnemyNo)) {
      target->showEffect(Effect::Weakness_Analysis, target->anchor(Anchor::Weakness_Analysis), {2, 2});
    }
    if (selected() && selected()->Princess_Type == PrincessType::C) selected()->AniSound(rowOf(*action).shot->cry);
    co_await seconds(kAimSeconds);
    // A stun or a new wave has called the shot off.
    if (Selected_Princess_No != PrincessNo || Selected_Princess_Action != action) co_return;
  }
  if (Princess_Cntr* attacker = selected()) attacker->Attack();
}

void TeamControl_Manager_Cntr::takeLock(int holder) {
  TeamAttack_Status = true;
  TeamAttack_No = Selected_Princess_No = holder;
}

void TeamControl_Manager_Cntr::InitAction() {
  targetEnemyNo = targetPrincessNo = Selected_Princess_No = TeamAttack_No = 0;
  Selected_Princess_Action.reset();
  TeamAttack_Status = false;
  CloseAllPrincessActionMenu();
  CloseAllPrincessCancelTargetButton();
  CloseAllPrincessTargetMark();
}

void TeamControl_Manager_Cntr::CloseAllPrincessActionMenu() {
  supportMenu.object().hide();
  for (Princess_Cntr* each : princesses()) each->menu().object().hide();
  CloseAllEnemyTargetMark();
}

void TeamControl_Manager_Cntr::CloseAllPrincessCancelTargetButton() {
  supportMenu.prompt().hide();
  for (Princess_Cntr* each : princesses()) each->CloseCancelTargetButton();
}

void TeamControl_Manager_Cntr::showEnemyTargetMarks(bool shown) {
  for (Unit* enemy : enemies().everyone()) enemy->marks.panel()["Target_Mark"].setActive(shown && !enemy->dead());
}

void TeamControl_Manager_Cntr::showPrincessTargetMarks(bool shown) {
  for (Unit* each : everyone()) each->marks.panel()["Target_Mark"].setActive(shown && !each->dead());
  Support.targetMark().setActive(shown);
  Tager.targetMark().setActive(shown);
}

void TeamControl_Manager_Cntr::CancelTarget() {
  if (Princess_Cntr* support = princess(kSupportNo)) support->CancelTarget();
}

void TeamControl_Manager_Cntr::OpenSkillWindow() {
  if (Princess_Cntr* support = princessAt(BattlePosition::Support)) support->OpenSkillWindow();
}

void TeamControl_Manager_Cntr::CloseSkillWindow() {
  clickClose(scene());
  scene().call("Inventory_Manager", "CloseSkillWindow");
}

}  // namespace qv
