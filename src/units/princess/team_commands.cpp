// The command queue: from the tap that opens a menu to the action that holds the lock.
#include "data/keys.h"
#include "shell/shell.h"
#include "units/enemy/enemy_cntr.h"
#include "units/princess/princess_cntr.h"

namespace qv {
namespace {

// How long the support aims before the shot. Within this time the order can still be called off.
constexpr float kAimSeconds = 0.2f;

}  // namespace

void TeamControl_Manager_Cntr::expose(Operations<TeamControl_Manager_Cntr>& ops) {
  using Self = TeamControl_Manager_Cntr;
  ops.add("OpenPrincessActionMenu", &Self::OpenPrincessActionMenu);
  ops.add("CancelActionProcess", &Self::CancelActionProcess);
  ops.add("SetSelectedPrincessNo", &Self::SetSelectedPrincessNo);
  ops.add("SelectPrincessAction", &Self::SelectPrincessAction);
  ops.add("SelectSupportPrincessAction", &Self::SelectSupportPrincessAction);
  ops.add("SelectTargetEnemy", &Self::SelectTargetEnemy);
  ops.add("SelectTargetPrincess", &Self::SelectTargetPrincess);
  ops.add("SelectedByTeam", &Self::SelectedByTeam);
  ops.add("SelectTager", &Self::SelectTager);
  ops.add("Attack", &Self::Attack);
  ops.add("IE_Attack", &Self::IE_Attack);
  ops.add("InitAction", &Self::InitAction);
  ops.add("ClosePrincessActionMenu", &Self::ClosePrincessActionMenu);
  ops.add("CloseAllPrincessActionMenu", &Self::CloseAllPrincessActionMenu);
  ops.add("CloseAllEnemyTargetMark", &Self::CloseAllEnemyTargetMark);
  ops.add("CloseAllPrincessTargetMark", &Self::CloseAllPrincessTargetMark);
  ops.add("CloseAllPrincessCancelTargetButton", &Self::CloseAllPrincessCancelTargetButton);
  ops.add("PrincessSelectButtonOnOff", &Self::PrincessSelectButtonOnOff);
  ops.add("CancelTarget", &Self::CancelTarget);
  ops.add("OpenSkillWindow", &Self::OpenSkillWindow);
  ops.add("CloseSkillWindow", &Self::CloseSkillWindow);
  ops.add("CheckPrincessPosition", &Self::CheckPrincessPosition);
  ops.add("MoveRight", &Self::MoveRight);
  ops.add("MoveLeft", &Self::MoveLeft);
  ops.add("gogoFront", &Self::gogoFront);
  // Only the exact text "N" passes false; any other text passes true.
  ops.add("CallTagPrincess", [](Self& self, std::string_view Live_YN) { self.CallTagPrincess(Live_YN != "N"); });
  ops.add("TagTimeUpdate", &Self::TagTimeUpdate);
}

// Refuses while an action holds the lock, when there is no such princess, or when she is not Idle.
// A refusal leaves the earlier selection standing.
bool TeamControl_Manager_Cntr::select(int PrincessNo) {
  clickOpen(scene());
  const Princess_Cntr* chosen = princess(PrincessNo);
  if (TeamAttack_Status || !chosen || chosen->Status != UnitStatus::Idle) return false;
  // Has to come before the new number is stored, because its InitAction sets Selected_Princess_No
  // back to 0.
  CancelActionProcess();
  Selected_Princess_No = PrincessNo;
  return true;
}

void TeamControl_Manager_Cntr::OpenPrincessActionMenu(int PrincessNo) {
  // For any number but kSupportNo this only makes the selection; the one menu opened here is the
  // support's.
  if (!select(PrincessNo) || PrincessNo != kSupportNo) return;
  supportMenu.object().show();
  if (prefs().getInt(keys::Day) == 1) Support.object()["Txt_Click"].hide();
}

void TeamControl_Manager_Cntr::CancelActionProcess() {
  // An action under way cannot be cancelled from here. InitAction has no such test and frees the
  // lock whoever holds it.
  if (TeamAttack_Status) return;
  clickClose(scene());
  InitAction();
}

void TeamControl_Manager_Cntr::SelectPrincessAction(std::string_view name) {
  clickOpen(scene());
  const std::optional<Command> action = named<Command>(name);
  Princess_Cntr* actor = selected();
  const std::optional<int> slot = action ? rowOf(*action).slot : std::nullopt;
  // She must afford the slot before anything changes, so a refused order leaves the menus and the
  // earlier choice as they were. A command without a slot skips this test.
  if (!actor || (slot && !actor->affords(*slot))) return;

  Selected_Princess_Action = action;
  // Also closes the enemy target marks, so it must run before they are shown below. An unknown
  // name gets this far too: it clears the chosen action and closes the menus.
  CloseAllPrincessActionMenu();
  if (!action) return;
  const CommandRow& row = rowOf(*action);
  // A command that needs a target takes no lock and costs nothing yet. It waits for
  // SelectTargetEnemy or SelectTargetPrincess to carry it out.
  if (row.target != CommandRow::Nobody) {
    actor->OpenCancelTargetButton();
    if (row.target == CommandRow::Enemy) {
      showEnemyTargetMarks(true);
    } else {
      showPrincessTargetMarks(true);
    }
  } else if (!TeamAttack_Status) {
    takeLock(Selected_Princess_No);
    // The price of a command without a target is her row's pointsPerAction, not the cost of a
    // slot: with 3 points and a price of 1 she keeps 2.
    actor->Behavior -= static_cast<float>(rowOf(actor->Princess_Type).pointsPerAction);
    Attack(Selected_Princess_No);
  }
}

void TeamControl_Manager_Cntr::SelectSupportPrincessAction(int ActionNo) {
  Princess_Cntr* support = princessAt(BattlePosition::Support);
  // The slot number is checked here because it indexes row.skills below.
  if (!support || !isSkillSlot(ActionNo)) return;
  const PrincessRow& row = rowOf(support->Princess_Type);
  const std::string_view action = row.skills[ActionNo].supportAction;
  switch (row.support) {
    case SupportMenu::None: return;
    // One who aims goes through the same choice of target as the others; one who casts begins at
    // once.
    case SupportMenu::Aims: return SelectPrincessAction(action);
    case SupportMenu::Casts: support->Buff(action); return;
  }
}

void TeamControl_Manager_Cntr::SetSupportPrincessActionMenu(PrincessType SupportPrincessType) {
  // For a type that is not ranged the menu keeps the labels it had.
  if (rowOf(SupportPrincessType).ranged) supportMenu.label(SupportPrincessType);
}

// A lock taken with nothing to carry out would never be given back.
bool TeamControl_Manager_Cntr::awaitsTarget(CommandRow::Target target) const {
  // The action is tested before rowOf reads it. Its kind of target must match too, so choosing an
  // ally does nothing while an enemy is awaited.
  return !TeamAttack_Status && selected() && Selected_Princess_Action &&
         rowOf(*Selected_Princess_Action).target == target;
}

void TeamControl_Manager_Cntr::SelectTargetEnemy() {
  if (!awaitsTarget(CommandRow::Enemy)) return;
  // targetEnemyNo must be set before this call. If no unit answers to it, the whole order is
  // dropped before the lock is taken or a point spent.
  if (!enemies().unit(targetEnemyNo)) return InitAction();
  // From here awaitsTarget is false, so a second tap on an enemy cannot start or charge the action
  // again.
  takeLock(Selected_Princess_No);
  CloseAllPrincessCancelTargetButton();
  CloseAllPrincessActionMenu();
  const CommandRow& row = rowOf(Selected_Princess_Action.value());
  // A command without a shot is cast through Buff, which refuses if she cannot pay. A shot is paid
  // for below, and its row must have a slot, or value() throws.
  if (!row.shot) return castChosenAction();
  selected()->spend(row.slot.value());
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
  // The callers have already set TeamAttack_Status. When Buff refuses, no action will follow to
  // release it, so it is given back here.
  if (!selected()->Buff(rowOf(Selected_Princess_Action.value()).name)) InitAction();
}

void TeamControl_Manager_Cntr::SelectedByTeam(int PrincessNo) {
  // The number is stored first because the cast that follows may need to know whom it is for.
  targetPrincessNo = PrincessNo;
  SelectTargetPrincess();
}

void TeamControl_Manager_Cntr::SelectTager() {
  if (const Princess_Cntr* reserve = princessAt(BattlePosition::Tag)) SelectedByTeam(reserve->Princess_No);
}

Routine TeamControl_Manager_Cntr::IE_Attack(int PrincessNo) {
  // A copy, so that after the wait it can be compared with the choice that stands then.
  const std::optional<Command> action = Selected_Princess_Action;
  if (PrincessNo == kSupportNo) {
    const std::optional<Shot> shot = action ? rowOf(*action).shot : std::nullopt;
    if (!shot) co_return;
    TeamAttack_Status = true;
    // A target that is gone gets no sight over it, but the aiming goes on.
    if (auto* target = static_cast<Enemy_Cntr*>(enemies().unit(targetEnemyNo))) {
      target->showSight(Effect::Weakness_Analysis, target->anchor(Anchor::Weakness_Analysis));
    }
    if (selected() && rowOf(selected()->Princess_Type).support == SupportMenu::Aims) selected()->AniSound(shot->cry);
    co_await seconds(kAimSeconds);
    // A stun or a new wave has called the shot off.
    if (Selected_Princess_No != PrincessNo || Selected_Princess_Action != action) co_return;
  }
  // She is looked up again here, so no pointer to her is kept across the wait.
  if (Princess_Cntr* attacker = selected()) attacker->Attack();
}

void TeamControl_Manager_Cntr::takeLock(int holder) {
  TeamAttack_Status = true;
  TeamAttack_No = Selected_Princess_No = holder;
}

// Puts the command queue back to rest, where 0 stands for nobody. Points already spent are not
// returned. A support's shot that is still aiming is not stopped here, but finds its selection
// gone when the wait ends and gives up.
void TeamControl_Manager_Cntr::InitAction() {
  targetEnemyNo = targetPrincessNo = Selected_Princess_No = TeamAttack_No = 0;
  Selected_Princess_Action.reset();
  TeamAttack_Status = false;
  CloseAllPrincessActionMenu();
  CloseAllPrincessCancelTargetButton();
  CloseAllPrincessTargetMark();
}

// Leaves the cancel prompts and the allies' marks alone; InitAction closes those with calls of
// their own.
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
  // Goes through the dead as well, so one who fell while marked loses the mark at the next call.
  for (Unit* enemy : enemies().everyone()) enemy->marks.panel()["Target_Mark"].setActive(shown && !enemy->dead());
}

void TeamControl_Manager_Cntr::showPrincessTargetMarks(bool shown) {
  for (Unit* each : everyone()) each->marks.panel()["Target_Mark"].setActive(shown && !each->dead());
  // The marks of Support and Tager are set apart from the units' own and follow shown alone.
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
  // The window is reached by object and operation name, so renaming either one has to be matched
  // here by hand.
  scene().call("Inventory_Manager", "CloseSkillWindow");
}

}  // namespace qv
