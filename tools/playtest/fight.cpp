// A sensible player in a battle. She reads what the screen shows from the units, and acts only by taps.
#include <algorithm>

#include "battle/battle_manager_cntr.h"
#include "playtest/driver.h"
#include "units/enemy/enemy_cntr.h"
#include "units/princess/princess_cntr.h"

namespace qv::playtest {
namespace {

// From one tap to the next.
constexpr float kReaction = 0.2f;
constexpr float kNeedsHealing = 0.6f;

// When a button is worth its points.
struct Habit {
  enum When { Always, Crowd, Wounded, NoFloor };
  int slot;
  When when = Always;
  Floor floor = {};
};

constexpr Habit lay(int slot, Floor floor) { return {slot, Habit::NoFloor, floor}; }

// She saves up for the first habit that applies, and otherwise attacks.
const EnumArray<PrincessType, std::vector<Habit>> kHabits = {{{
    /* A */ {{3, Habit::Crowd}, {2}},
    /* B */ {{2, Habit::Crowd}},
    /* C */ {{1, Habit::Wounded}, {3}},
    /* D */ {{2, Habit::Crowd}},
    /* E */ {{4, Habit::Crowd}},
    /* F */ {{4, Habit::Crowd}, {1}},
    /* G */ {{2, Habit::Crowd}},
    /* H */ {{3, Habit::Crowd}, {1}},
    /* I */ {{4, Habit::Wounded}, lay(0, Floor::Blood), lay(2, Floor::Energy), lay(1, Floor::Smoke)},
    /* J */ {{2, Habit::Crowd}},
    /* K */ {{1}},
    /* L */ {{3, Habit::Crowd}},
}}};

class Fighter {
 public:
  explicit Fighter(Driver& driver) : driver_(driver) {}

  void takeTurn() {
    // The second answer is a princess in the arena and a polite no to a rating.
    if (pressIfThere("Skip") || pressIfThere("Answer", "2") || pressIfThere("ButtonClick_CloseOptionWindow")) return;
    Battle_Manager_Cntr& battle = Battle_Manager_Cntr::in(driver_.scene());
    if (battle.BattleEnd_YN || team().TeamAttack_Status || livingEnemies().empty()) return driver_.frame();
    // The healthiest goes first: whoever strikes steps to the front and takes the blows.
    std::vector<Princess_Cntr*> ready = team().princesses();
    std::erase_if(ready, [](Princess_Cntr* her) {
      return her->Status != UnitStatus::Idle || her->place() == BattlePosition::Tag;
    });
    std::ranges::stable_sort(ready, std::greater(), [](const Princess_Cntr* her) { return her->HP; });
    for (Princess_Cntr* princess : ready) {
      const int slot = choose(*princess, battle);
      if (princess->affords(slot) && order(*princess, slot)) return;
    }
    driver_.wait(kReaction / 2);
  }

 private:
  TeamControl_Manager_Cntr& team() const { return TeamControl_Manager_Cntr::in(driver_.scene()); }

  std::vector<Unit*> livingEnemies() const {
    std::vector<Unit*> enemies = team().enemies().everyone();
    std::erase_if(enemies, [](const Unit* enemy) { return enemy->dead(); });
    return enemies;
  }

  Princess_Cntr* worstOff() const {
    Princess_Cntr* worst = nullptr;
    for (Princess_Cntr* her : team().princesses()) {
      if (!her->dead() && inLine(her->place()) && (!worst || her->HP / her->HP_MAX < worst->HP / worst->HP_MAX))
        worst = her;
    }
    return worst;
  }

  bool applies(const Habit& habit, const BattleState& battle) const {
    switch (habit.when) {
      case Habit::Crowd: return livingEnemies().size() > 1;
      case Habit::Wounded: return worstOff() && worstOff()->HP < kNeedsHealing * worstOff()->HP_MAX;
      case Habit::NoFloor: return !battle.floors.on(habit.floor);
      default: return true;
    }
  }

  int choose(const Princess_Cntr& princess, const BattleState& battle) const {
    const auto& habits = kHabits[princess.Princess_Type];
    const auto habit = std::ranges::find_if(habits, [&](const Habit& each) { return applies(each, battle); });
    return habit == habits.end() ? 0 : habit->slot;
  }

  bool pressIfThere(std::string_view handler, std::optional<std::string_view> argument = {}) {
    Object* control = driver_.control(handler, argument);
    return control && tapIfThere(control);
  }

  bool tapIfThere(Handle<Object> target) {
    const auto point = target ? driver_.reach(*target) : std::nullopt;
    if (!point) return false;
    driver_.tapAt(*point);
    driver_.wait(kReaction);
    return true;
  }

  // False if she could not even be tapped. The battle runs on between the taps, so anyone may fall meanwhile.
  bool order(Princess_Cntr& princess, int slot) {
    const bool supports = princess.Princess_No == kSupportNo;
    const Handle<Object> button = (supports ? team().supportMenu : princess.menu()).button(slot).object();
    Object* opener = supports ? driver_.control("OpenPrincessActionMenu", "4") : &princess.canvas()["Button_Select"];
    if (!button->shown() && !tapIfThere(opener)) {
      return pressIfThere("CancelTarget") || pressIfThere("ClosePrincessActionMenu");
    }
    if (!tapIfThere(button) || team().TeamAttack_Status || !team().Selected_Princess_Action) return true;
    const bool forAnAlly = rowOf(*team().Selected_Princess_Action).target == CommandRow::Ally;
    const std::vector<Unit*> enemies = livingEnemies();
    const Unit* target = forAnAlly ? worstOff() : enemies.empty() ? nullptr : std::ranges::min(enemies, {}, &Unit::HP);
    if (!target || !tapIfThere(target->marks.panel()["Target_Mark"])) pressIfThere("CancelTarget");
    return true;
  }

  Driver& driver_;
};

}  // namespace

void fight(Driver& driver, float seconds) {
  const auto end = driver.device().elapsed + std::chrono::duration<float>(seconds);
  Fighter fighter(driver);
  while (driver.device().elapsed < end) {
    const Object* result = driver.scene().locate("CanvasResult/DungeonResultWindow");
    if (result && result->shown()) return;
    result ? fighter.takeTurn() : driver.frame();
  }
  throw Failure("the battle has not ended");
}

}  // namespace qv::playtest
