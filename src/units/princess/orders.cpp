// What the player can tell a princess to do: her menu, attack, skills, guard and the swap with the reserve.
#include <algorithm>

#include "data/keys.h"
#include "data/skill_icons.h"
#include "shell/shell.h"
#include "units/enemy/enemy_cntr.h"
#include "units/princess/princess_cntr.h"
#include "units/princess/skill_cut_in.h"
#include "units/princess/skill_scripts.h"

namespace qv {
namespace {

constexpr std::string_view kGuardStart = "defensive_start";
// How far before a great body's drawn edge she strikes from: her lunge carries her body nearly this far from where she
// stands, and a little room is left for its flinch.
constexpr float kGreatStrikingDistance = 2.7f;

// The menu's reach about its middle, in its own pixels: the book and the close button above its corners, the tail
// below, and the swap's button beside it when she may swap.
constexpr Rect kMenuReach{{-268, -84}, {268, 98}}, kMenuReachWithSwap{{-268, -84}, {348, 98}};
// How much of a foe's top is its head, at most; and the world units that the menu keeps from it and from the view's
// edge.
constexpr float kHeadShare = 0.4f, kHeadMost = 2.2f, kHeadRoom = 0.15f;
// How far the tail may go from the menu's middle, in its pixels, and stay under its panel.
constexpr float kTailMost = 226;

// In world units: the top of its figure as it rests.
std::optional<Rect> headOf(const Enemy_Cntr& foe) {
  if (foe.dead() || foe.shape.empty()) return std::nullopt;
  Rect whole = foe.shape.front();
  for (const Rect& part : foe.shape) whole = around(whole, part);
  const Vec2 at = foe.object().worldPosition();
  const float depth = std::min(whole.size().y * kHeadShare, kHeadMost);
  return Rect{at + Vec2{whole.min.x, whole.max.y - depth}, at + whole.max};
}

// Where she would stand to strike him, which her lunges and bullets are measured from: as far from his feet as from an
// ordinary foe's, and further by as much as his drawing reaches out beyond one's, so that a bullet ends at its edge.
// Her lunge carries her body well into an ordinary foe's drawing with her blow, over its head; one that stands a head
// taller than she does she lunges at from its drawn edge, so that she stops there, her blow meets its front, and its
// breath and its flinch come no nearer her than its beard, its fists or its blades.
float markBefore(const Unit& foe, bool lunging) {
  const float feet = foe.object().position.x;
  if (lunging && foe.standsTall) return feet - foe.jut - kGreatStrikingDistance;
  return feet - kStrikingDistance - std::max(foe.bulk, foe.jut - kOrdinaryFront);
}

}  // namespace

void Princess_Cntr::OpenPrincessActionMenu() {
  if (prefs().getInt(keys::Day) == 1) canvas()["Txt_Click"].hide();
  // She would take an open menu with her as she walks off the screen.
  if (Princess_Position == BattlePosition::Tag) return clickOpen(scene());
  if (!team().select(Princess_No)) return;

  Object& menu = menu_.object();
  const bool maySwap = inLine(Princess_Position) && team().at(BattlePosition::Tag);
  for (const char* part : {"Button_Tag", "BG_Img_Tag"}) menu[part].setActive(maySwap);
  menu.position = Origin_Action_Menu_Position;
  const Vec2 origin = menu.worldPosition();
  const bool nearTheEdge = Princess_Position == BattlePosition::Back && origin.x + 0.5f < -7;
  if (nearTheEdge) menu.setWorldPosition(origin + Vec2{1, 0});
  keepOffTheirHeads(maySwap ? kMenuReachWithSwap : kMenuReach);
  menu.show();
}

// A great foe stands close and tall: the menu over her head would cover its face. It moves towards her own side,
// as far as the view lets it, and its tail still points at her.
void Princess_Cntr::keepOffTheirHeads(const Rect& reach) {
  Object& menu = menu_.object();
  // As it stands once it has popped up, whatever scale its last pop left it at.
  const Transform canvas = menu.parent()->worldTransform();
  const Transform placed = canvas * Transform::of(menu.position);
  const Rect drawn = placed.bounds(reach);
  float shift = 0;
  for (Unit* foe : team().enemies().everyone()) {
    const auto* enemy = static_cast<const Enemy_Cntr*>(foe);
    const std::optional<Rect> head = enemy ? headOf(*enemy) : std::nullopt;
    if (!head || head->max.y < drawn.min.y || head->min.y > drawn.max.y || head->max.x < drawn.min.x) continue;
    shift = std::min(shift, head->min.x - kHeadRoom - drawn.max.x);
  }
  const float left = Camera_Cntr::in(scene()).restingView().min.x + kHeadRoom;
  shift = std::max(shift, std::min(0.0f, left - drawn.min.x));
  if (shift < 0) menu.setWorldPosition(placed.origin + Vec2{shift, 0});
  const float perPixel = canvas.direction({1, 0}).x;
  if (perPixel <= 0) return;
  const float tail = (object().worldPosition().x - placed.origin.x - shift) / perPixel;
  menu["Tail"].position.x = std::clamp(tail, -kTailMost, kTailMost);
}

void Princess_Cntr::SelectPrincessAction(std::string_view Action) {
  clickOpen(scene());
  if (dead()) return;
  team().SelectPrincessAction(Action);
  if (team().Selected_Princess_Action) setGuard(false);
}

void Princess_Cntr::SelectedByTeam() {
  clickOpen(scene());
  team().SelectedByTeam(Princess_No);
}

void Princess_Cntr::OpenSkillWindow() {
  clickOpen(scene());
  scene().call("Inventory_Manager", "OpenSkillWindow", nameOf(Princess_Type));
}

void Princess_Cntr::CancelTarget() {
  clickClose(scene());
  InitAction();
}

void Princess_Cntr::OpenCancelTargetButton() {
  (Princess_No == kSupportNo ? team().supportMenu : menu_).prompt().show();
}

void Princess_Cntr::Attack() {
  const std::optional<Command> action = team().Selected_Princess_Action;
  if (const CommandRow* row = action ? &rowOf(*action) : nullptr; row && row->shot) {
    skillInUse_ = row->slot.value();
    return shoot(*row->shot);
  }
  if (Princess_No == kSupportNo) return;
  Camera_Cntr::in(scene()).ShortZoom({{object().worldPosition().x + 6, -0.95f}, 3, 0.1f, 0.1f});
  if (rowOf(Princess_Type).stepsToStrike) team().stepForward(team().Selected_Princess_No, kWholeLine);
  takeAim();
  animator().trigger("Attack");
}

// From wherever she stands she strikes or shoots the front foe at its edge, also one that stands closer than the
// front's striking distance or whose drawing reaches out over it; with nobody there, from the front. Those who shoot
// from where they stand (Cressi's rifle, the twin pistols) do not lunge.
void Princess_Cntr::takeAim() {
  const Unit* foe = team().enemies().at(BattlePosition::Front);
  const bool lunging = !rowOf(Princess_Type).ranged && rowOf(Princess_Type).stepsToStrike;
  animator().mark = foe ? markBefore(*foe, lunging) : team().standX(BattlePosition::Front);
}

void Princess_Cntr::shoot(const Shot& shot) {
  if (shot.zooms)
    Camera_Cntr::in(scene()).ShortZoom_Support({{object().worldPosition().x + 2.5f, -2.5f}, 3, 0.1f, 0.3f});
  if (const Unit* foe = team().enemies().unit(team().targetEnemyNo)) animator().mark = markBefore(*foe, false);
  animator().trigger(shot.trigger);
  releaseLockAfter(shot.lockSeconds);
}

void Princess_Cntr::releaseLockAfter(float delay) {
  after("InitAction", delay, [this] { InitAction(); });
}

void Princess_Cntr::Skill(std::string_view No) {
  clickOpen(scene());
  if (No == kGuardStart) return toggleGuard();

  const auto& skills = rowOf(Princess_Type).skills;
  const auto plays = [&](const SkillSlot& each) {
    return each.clip.number != 0 && std::to_string(each.clip.number) == No;
  };
  if (const auto* const found = std::ranges::find_if(skills, plays); found != skills.end()) {
    const auto slot = static_cast<int>(found - skills.begin());
    if (!affords(slot)) return;
    spend(slot);
    skillInUse_ = slot;
    team().stepForward(team().Selected_Princess_No, found->clip.staysPut ? 0 : kWholeLine);
    setGuard(false);
    if (found->clip.lockSeconds > 0) releaseLockAfter(found->clip.lockSeconds);
  }
  menu_.object().hide();
  team().takeLock(Princess_No);
  takeAim();
  animator().trigger(parseInt(No) ? fmt::format("skill_{}", No) : std::string(No));
}

// An attack or a skill is over when she stands again. Shots and casts give the lock back themselves.
void Princess_Cntr::onUpdate() {
  const TeamControl_Manager_Cntr& queue = team();
  if (!queue.TeamAttack_Status || queue.TeamAttack_No != Princess_No || Princess_No == 0) return;
  if (queue.Selected_Princess_Action.value_or(Command::Attack) == Command::Attack && animator().isIn("Standing")) {
    InitAction();
  }
}

void Princess_Cntr::toggleGuard() {
  if (Status_Guard) {
    DefensiveEnd();
    voice("Princess_Shield_Down_");
  } else if (hasGuard(Princess_Type)) {
    if (!affords(kGuardSlot)) return;
    spend(kGuardSlot);
    setGuard(true);
    voice("Princess_Shield_Up_");
    animator().trigger(kGuardStart);
  }
  InitAction();
}

void Princess_Cntr::setGuard(bool on) {
  if (std::exchange(Status_Guard, on) != on) menu_.setIcon(kGuardSlot, skillIcon(on ? "DefenceEnd" : "DefenceStart"));
}

// She lowers her shield only if she holds it up; a pose that was asked for and not yet taken is called off.
void Princess_Cntr::DefensiveEnd() {
  if (!Status_Guard) return;
  setGuard(false);
  animator().resetTrigger(kGuardStart);
  if (animator().state() == "defensive") animator().trigger("defensive_end");
}

void Princess_Cntr::AniEffect(std::string_view type) {
  if (const Timeline* script = skillScript(type)) start("IE_AniEffect", script->playOn(*this));
}

void Princess_Cntr::SkillPortrait(float DoTime) {
  scene()["CanvasSkillPortrait"].require<SkillCutIn>().show(Princess_Type, skillInUse_, DoTime);
}

void Princess_Cntr::CallTagPrincess() {
  team().CheckPrincessPosition();
  const bool maySwap = inLine(Princess_Position) && team().reserveReady() && team().TagTime <= 0 && !team().TagEnd_YN;
  if (!maySwap) return clickClose(scene());
  team().TagTime = kTagCoolDown;
  clickOpen(scene());
  ClosePrincessActionMenu();
  Talk(words().text("TALK_2"));
  start("IE_CallTagPrincess", IE_CallTagPrincess());
}

Routine Princess_Cntr::IE_CallTagPrincess() {
  PadPanel& reservePanel = team().Tager;
  team().stepBack(Princess_No, kWholeLine);
  team().play(reservePanel.slideAway());
  co_await seconds(1);
  if (dead() || !team().reserveReady()) co_return;

  // An attack or a pull may have brought her forward again, and the reserve needs the place at the back.
  team().stepBack(Princess_No, kWholeLine);
  if (team().Selected_Princess_No == Princess_No && !team().TeamAttack_Status) InitAction();
  Princess_Position = BattlePosition::Tag;
  play(tween::moveX(object(), standPoint(scene(), "Princess_Tag").x, 0.5f));
  reservePanel.seat(Princess_Type);
  team().play(reservePanel.slideBack());
  team().CallTagPrincess(true);
}

}  // namespace qv
