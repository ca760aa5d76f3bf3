// The team's line-up and its reserve. The commands are in team_commands.cpp.
#include "units/princess/team_control_manager_cntr.h"

#include "units/princess/princess_cntr.h"

namespace qv {

TeamControl_Manager_Cntr& TeamControl_Manager_Cntr::in(Scene& scene) {
  return scene["TeamControl_Manager"].require<TeamControl_Manager_Cntr>();
}

void TeamControl_Manager_Cntr::onCreate() {
  LineUp::onCreate();
  enemies_ = &scene()["EnemyTeamControl_Manager"].require<LineUp>();
  Support.bind(scene()["CanvasPad/Support"]);
  Tager.bind(scene()["CanvasPad/Tager"]);
  supportMenu.bind(Support.object());
}

void TeamControl_Manager_Cntr::onStart() {
  every("TagTimeUpdate", 1, 0.1f, [this] { TagTimeUpdate(); });
}

Princess_Cntr* TeamControl_Manager_Cntr::princess(int number) const {
  return static_cast<Princess_Cntr*>(unit(number));
}

Princess_Cntr* TeamControl_Manager_Cntr::princessAt(BattlePosition place) const {
  return static_cast<Princess_Cntr*>(at(place));
}

std::vector<Princess_Cntr*> TeamControl_Manager_Cntr::princesses() const {
  std::vector<Princess_Cntr*> found;
  for (Unit* each : everyone()) found.push_back(static_cast<Princess_Cntr*>(each));
  return found;
}

PadPanel* TeamControl_Manager_Cntr::panelAt(BattlePosition place) {
  if (place == BattlePosition::Support) return &Support;
  return place == BattlePosition::Tag ? &Tager : nullptr;
}

bool TeamControl_Manager_Cntr::menuShown() const {
  const auto shows = [](const ActionMenu& menu) { return menu.object().shown() || menu.prompt().shown(); };
  return shows(supportMenu) ||
         std::ranges::any_of(princesses(), [&](Princess_Cntr* each) { return shows(each->menu()); });
}

void TeamControl_Manager_Cntr::gogoFront() {
  const auto fill = [this](BattlePosition place, BattlePosition behind) {
    if ((!at(place) || at(place)->dead()) && at(behind)) stepForward(at(behind)->number());
  };
  for (int pass = 0; pass < 2; ++pass) {
    fill(BattlePosition::Middle, BattlePosition::Back);
    fill(BattlePosition::Front, BattlePosition::Middle);
  }
}

bool TeamControl_Manager_Cntr::reserveReady() const {
  const Unit* reserve = at(BattlePosition::Tag);
  return reserve && !reserve->dead();
}

void TeamControl_Manager_Cntr::CallTagPrincess(bool live) {
  Tager.object()["Chat/ChatText"].text().set("");
  Tager.object()["Chat"].hide();
  if (!live) {
    cancel("TagTimeUpdate");
    play(Tager.slideAway());
  }
  Princess_Cntr* reserve = princessAt(BattlePosition::Tag);
  if (!reserve) return;
  play(tween::moveX(reserve->object(), standX(BattlePosition::Back), 0.5f));
  reserve->Princess_Position = BattlePosition::Back;
  reserve->Talk(words().text("TALK_3"));
  reserve->voice("Princess_Tag_");
  CheckPrincessPosition();
  gogoFront();
}

}  // namespace qv
