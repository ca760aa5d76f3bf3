// The team's line-up and its reserve. The commands are in team_commands.cpp.
#include "units/princess/team_control_manager_cntr.h"

#include <cmath>
#include <numbers>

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

void TeamControl_Manager_Cntr::regroup() {
  std::map<const Unit*, BattlePosition> was;
  for (const BattlePosition place : {BattlePosition::Front, BattlePosition::Middle, BattlePosition::Back}) {
    if (const Unit* member = at(place)) was[member] = place;
  }
  LineUp::regroup();
  for (Princess_Cntr* member : princesses()) {
    const auto found = was.find(member);
    if (found == was.end() || member->dead() || !inLine(member->place()) || member->place() == found->second) continue;
    pass(*member, member->place() > found->second);
  }
}

namespace {

// As long as the slide from one place to the next. Going behind, she steps well up the field at once, shrinking with
// the distance, her shadow with her, and stays there until the slide is nearly over. So whenever the other crosses
// her, however early her clip carries her past, her head still shows over the other's. Coming forward, she steps a
// little down the field, nearer and so a little larger. Each unit up the field shrinks a picture by a fifth.
constexpr float kPassSeconds = 0.5f, kBehindRise = 1.45f, kForwardDrop = 0.12f, kShrinking = 0.2f;
constexpr float kRising = 0.16f, kSettling = 0.3f;  // shares of the pass

// Up at once, flat while they cross, and home over the last of the pass: exactly home at its end.
float heldUp(float share) {
  if (share >= 1) return 0;
  const float up = std::min(share / kRising, 1.0f), down = std::min((1 - share) / kSettling, 1.0f);
  return std::sin(up * std::numbers::pi_v<float> / 2) * (1 - (1 - down) * (1 - down));
}

}  // namespace

void TeamControl_Manager_Cntr::pass(Princess_Cntr& princess, bool behind) {
  Object& body = princess.body();
  Object* shadow = princess.object().child("Shadow");
  const Rest rest = rests_
                        .try_emplace(&princess, Rest{body.position, body.scale, shadow ? shadow->position : Vec2{0},
                                                     shadow ? shadow->scale : Vec2{1}})
                        .first->second;
  const float along = behind ? kBehindRise : -kForwardDrop;
  const auto apply = [&body, shadow, rest, along](float share) {
    const float step = along * heldUp(share), size = 1 - kShrinking * step;
    body.position = rest.body + Vec2{0, step};
    body.scale = rest.bodyScale * size;
    if (shadow) {
      shadow->position = rest.shadow + Vec2{0, step};
      shadow->scale = rest.shadowScale * size;
    }
  };
  play(Tween(&body, Tween::Y | Tween::Scale, kPassSeconds, [apply] { return Tween::Apply(apply); }).ease(Ease::Linear));
}

// They cheer as one team, each in her own time but on one beat: nobody starts while another still finishes her blow
// (unless that runs long), and then from the front each joins a moment after the one before her.
Routine TeamControl_Manager_Cntr::IE_Cheer() {
  constexpr float kLook = 0.02f, kWaitingForAll = 0.8f, kBeat = 0.07f;
  std::vector<int> order;
  for (const BattlePosition place : allOf<BattlePosition>()) {
    if (const Princess_Cntr* each = princessAt(place); each && !each->dead()) order.push_back(each->Princess_No);
  }
  const auto busy = [this](int number) {
    const Princess_Cntr* each = princess(number);
    const std::string_view state = each ? each->animator().state() : "Standing";
    return state != "Standing" && state != "defensive" && state != "fallen";
  };
  for (float waited = 0; waited < kWaitingForAll && std::ranges::any_of(order, busy); waited += kLook) {
    co_await seconds(kLook);
  }
  for (size_t n = 0; n < order.size(); ++n) {
    if (n > 0) co_await seconds(kBeat);
    if (Princess_Cntr* each = princess(order[n])) each->animator().trigger("cheer");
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
