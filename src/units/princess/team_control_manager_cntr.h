// The player's command queue: it turns taps into one paid action at a time. It also keeps the team's line-up, with
// the reserve and the two panels of the pad. Nothing here decides on its own.
#pragma once

#include <map>

#include "units/line_up.h"
#include "units/princess/commands.h"
#include "units/princess/displays.h"

namespace qv {

inline constexpr int kSupportNo = 4;
inline constexpr float kTagCoolDown = 5;

class TeamControl_Manager_Cntr : public LineUp {
 public:
  // The numbers of units; 0 is none.
  int targetEnemyNo = 0;
  int targetPrincessNo = 0;
  int Selected_Princess_No = 0;
  std::optional<Command> Selected_Princess_Action;
  // The lock. While it is held no menu opens and no target is taken; only InitAction gives it back.
  bool TeamAttack_Status = false;
  int TeamAttack_No = 0;

  float TagTime = kTagCoolDown;
  bool TagEnd_YN = false;
  PadPanel Support, Tager;
  ActionMenu supportMenu;

  TeamControl_Manager_Cntr() : LineUp({"Princess", "Team", kTeamSize, true}) {}
  static void expose(Operations<TeamControl_Manager_Cntr>& ops);
  static TeamControl_Manager_Cntr& in(Scene& scene);

  // Each is none if there is no such princess.
  Princess_Cntr* princess(int number) const;
  Princess_Cntr* princessAt(BattlePosition place) const;
  Princess_Cntr* selected() const { return princess(Selected_Princess_No); }
  std::vector<Princess_Cntr*> princesses() const;
  LineUp& enemies() const { return *enemies_; }
  // The panel that repeats whoever stands there, if there is one.
  PadPanel* panelAt(BattlePosition place);
  // A menu or a target prompt shows over the princesses, where what crosses the top of the field gives way to it.
  bool menuShown() const;

  // ---- Commands
  // Drops any half-made choice in her favour. False if she may not act now.
  bool select(int PrincessNo);
  void OpenPrincessActionMenu(int PrincessNo);
  void CancelActionProcess();
  void SetSelectedPrincessNo(int PrincessNo) { Selected_Princess_No = PrincessNo; }
  void SelectPrincessAction(std::string_view name);
  void SelectSupportPrincessAction(int ActionNo);
  void SelectTargetEnemy();
  void SelectTargetPrincess();
  void SelectedByTeam(int PrincessNo);
  void SelectTager();
  void Attack(int PrincessNo) { start("IE_Attack", IE_Attack(PrincessNo)); }
  void takeLock(int holder);
  void InitAction();
  void ClosePrincessActionMenu(int) { InitAction(); }
  void CloseAllPrincessActionMenu();
  void CloseAllEnemyTargetMark() { showEnemyTargetMarks(false); }
  void CloseAllPrincessTargetMark() { showPrincessTargetMarks(false); }
  void CloseAllPrincessCancelTargetButton();
  void PrincessSelectButtonOnOff(bool) {}
  void CancelTarget();
  void OpenSkillWindow();
  void CloseSkillWindow();
  // Only the two who have support actions change the menu's icons.
  void SetSupportPrincessActionMenu(PrincessType SupportPrincessType);

  // ---- Line-up
  // As places change, the one who goes back passes behind the one who comes forward, and that one hops past her.
  void regroup() override;
  void CheckPrincessPosition() { regroup(); }
  // The selected princess goes one place toward the front, or the back.
  void MoveRight() { stepForward(Selected_Princess_No); }
  void MoveLeft() { stepBack(Selected_Princess_No); }
  // The living close up.
  void gogoFront();
  bool reserveReady() const;
  // The reserve comes in at the back: for a swap while the one who leaves lives, or for good in place of one who has
  // fallen.
  void CallTagPrincess(bool live);
  void TagTimeUpdate() { TagTime = std::max(TagTime - 0.1f, 0.0f); }
  // A won battle: once those in the line are done with their blows, they cheer one after another from the front.
  void cheer() { start("IE_Cheer", IE_Cheer()); }

 private:
  void onCreate() override;
  void onStart() override;
  void pass(Princess_Cntr& princess, bool behind);

  bool awaitsTarget(CommandRow::Target target) const;
  void castChosenAction();
  Routine IE_Attack(int PrincessNo);
  Routine IE_Cheer();
  void showEnemyTargetMarks(bool shown);
  void showPrincessTargetMarks(bool shown);

  LineUp* enemies_ = nullptr;
  // Where each one's picture and shadow rest, read before they first move.
  struct Rest {
    Vec2 body, bodyScale, shadow, shadowScale;
  };
  std::map<const Unit*, Rest> rests_;
};

}  // namespace qv
