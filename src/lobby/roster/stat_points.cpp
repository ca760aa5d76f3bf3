/*
 * Spends and resets the attribute points of the shown princess and opens the guide to the stats.
 * The step size lives here and applies to whoever is shown, so it survives a change of princess.
 * After each change the status panel is loaded again, which draws the new figures and colours what
 * has moved.
 */
#include "lobby/roster/stat_points.h"

#include <algorithm>

#include "lobby/roster/status_panel.h"
#include "shell/shell.h"

namespace qv {
namespace {
constexpr int kLargestStep = 100;
}  // namespace

void StatPoints::expose(Operations<StatPoints>& ops) {
  ops.add("PlusStat", &StatPoints::PlusStat);
  ops.add("PlusStat_Count", &StatPoints::PlusStat_Count);
  ops.add("StatReset_Step_1", &StatPoints::StatReset_Step_1);
  ops.add("StatReset_Step_2", &StatPoints::StatReset_Step_2);
  ops.add("OpenStatGuide", [](StatPoints& self) { self.guide().show(); });
  ops.add("CloseStatGuide", [](StatPoints& self) { self.guide().hide(); });
  ops.add("ButtonClick_CloseStatGuide", [](StatPoints& self) { switchWindow(self.guide(), false); });
  ops.add("ButtonClick_OpenStatGuide", [](StatPoints& self) {
    clickOpen(self.scene());
    self.guide().setActive(!self.guide().active());
  });
}

void StatPoints::PlusStat(std::string_view name) {
  const auto type = manager().InvPrincessType;
  if (!type) return;
  clickOpen(scene());
  const auto stat = named<Stat>(name);
  Princess princess = Princess::getStat_Princess(prefs(), *type);
  // Never more than she has: a step of 10 with 3 points left spends 3, and with none left nothing
  // is spent though the panel is still redrawn.
  const int points = std::min(Stat_Plus_Count, princess.getPrincessLeftStat());
  if (stat && points == 1) princess.PlusPrincessStat(prefs(), *stat);
  if (stat && points > 1) princess.PlusPrincessStatCount(prefs(), *stat, points);
  // Has to come before the reload, which reads the choice for its colours and then clears it.
  part<StatusPanel>().Selected_Stat = stat;
  part<StatusPanel>().LoadPrincessStatus(*type);
}

void StatPoints::PlusStat_Count() {
  clickOpen(scene());
  // The step goes 1, 10, 100 and back to 1.
  Stat_Plus_Count = Stat_Plus_Count == kLargestStep ? 1 : Stat_Plus_Count * 10;
  manager().panel("InvPrincess")["Stat/Button_Count/Txt_Count"].text().set(std::to_string(Stat_Plus_Count));
}

void StatPoints::StatReset_Step_1() {
  clickOpen(scene());
  askToConfirm(scene(), Confirmation::StatReset);
}

// Resets without asking, since the question belongs to the first step. The reload shows the stats
// that fell in red.
void StatPoints::StatReset_Step_2() {
  const auto type = manager().InvPrincessType;
  if (!type) return;
  Princess::getStat_Princess(prefs(), *type).StatReset(prefs());
  part<StatusPanel>().LoadPrincessStatus(*type);
}

}  // namespace qv
