// A sensible player's hands in a battle: she gives the orders of tactics.h by taps alone, at a human pace.
#include "battle/battle_manager_cntr.h"
#include "playtest/driver.h"
#include "playtest/tactics.h"
#include "shell/scene_flow.h"

namespace qv::playtest {
namespace {

// Each turn does one thing: it answers a dialogue, leaves the pause menu, gives an order or waits.
// The reaction must be above zero, or a turn without a tap would not move the clock that ends the
// fight.
class Fighter {
 public:
  Fighter(Driver& driver, float reaction) : driver_(driver), reaction_(reaction) {}

  void takeTurn() {
    if (dismissDialogue(driver_)) return;
    if (driver_.scene().timeScale() == 0 && pressIfThere("ButtonClick_CloseOptionWindow")) return;
    const bool mayAct = !Battle_Manager_Cntr::in(driver_.scene()).battleEnded() && !team().TeamAttack_Status;
    const std::optional<Order> order = mayAct ? nextOrder(team()) : std::nullopt;
    if (!order) return driver_.wait(reaction_);
    // An order that broke off halfway may leave a target choice or a menu open, so that is closed
    // before the next turn.
    if (give(*order) || pressIfThere("CancelTarget") || pressIfThere("ClosePrincessActionMenu")) return;
    driver_.wait(reaction_);
  }

 private:
  TeamControl_Manager_Cntr& team() const { return TeamControl_Manager_Cntr::in(driver_.scene()); }

  bool pressIfThere(std::string_view handler) { return tapIfThere(driver_.control(handler)); }

  bool tapIfThere(const Handle<Object>& target) {
    const auto point = target ? Driver::reach(*target) : std::nullopt;
    if (!point) return false;
    driver_.tapAt(*point);
    driver_.wait(reaction_);
    return true;
  }

  // False if a tap found nothing. The battle runs on between the taps, so anyone may fall meanwhile.
  bool give(const Order& order) {
    Princess_Cntr& princess = *order.princess;
    const bool supports = princess.Princess_No == kSupportNo;
    const ActionMenu& menu = supports ? team().supportMenu : princess.menu();
    const Handle<Object> button = order.slot ? menu.button(*order.slot).object() : menu.object()["Button_Tag"];
    // The menu is opened only if its button does not show yet.
    if (!button->shown() && !tapIfThere(supports ? team().Support.object() : princess.canvas()["Button_Select"])) {
      return false;
    }
    if (!tapIfThere(button)) return false;
    // Read after the button was tapped: an action that is still selected wants a target. If the
    // order names none, this counts as a failure and takeTurn cancels the choice.
    const bool awaitsTarget = !team().TeamAttack_Status && team().Selected_Princess_Action;
    return !awaitsTarget || (order.target && tapIfThere(order.target->marks.panel()["Target_Mark"]));
  }

  Driver& driver_;
  float reaction_;
};

}  // namespace

bool dismissDialogue(Driver& driver) {
  if (!driver.scene().find("Button_Skip") && !driver.scene().find("SelectWindow")) return false;
  // The second answer is a princess in the arena and a polite no to a rating.
  Object* control = driver.control("Answer", "2");
  // Skip comes second, so that a question is answered and not passed over.
  if (!control) control = driver.control("Skip");
  if (!control) return false;
  driver.tap(*control);
  driver.wait(kReaction);
  return true;
}

bool showsResult(Driver& driver) { return driver.scene().find("DungeonResultWindow"); }

bool fightFor(Driver& driver, float seconds) {
  constexpr float kLongestOrder = 60;
  const auto end = driver.device().elapsed + std::chrono::duration<float>(seconds);
  // The condition is tested only between turns, and a turn can run past the end. For 2 seconds
  // fight gets a limit of 62, so a turn that ends at 2.5 stops it quietly instead of throwing
  // Failure.
  fight(driver, seconds + kLongestOrder, kReaction, [&] { return driver.device().elapsed >= end; });
  return showsResult(driver);
}

void fight(Driver& driver, float seconds, float reaction, const std::function<bool()>& enough) {
  const auto end = driver.device().elapsed + std::chrono::duration<float>(seconds);
  Fighter fighter(driver, reaction);
  while (driver.device().elapsed < end) {
    if (showsResult(driver) || (enough && enough())) return;
    // Outside the battle scene there are no orders to give, so frames just pass until it is there
    // or time runs out.
    isBattle(driver.scene()) ? fighter.takeTurn() : driver.frame();
  }
  throw Failure("the battle has not ended");
}

}  // namespace qv::playtest
