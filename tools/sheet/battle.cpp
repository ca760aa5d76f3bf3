/*
 * Plays short battles and photographs them at chosen moments onto one sheet. The arguments are the
 * number of columns, the moments parted by commas, and then the takes. For each take the stage is
 * set on the same driver, the deeds are performed in order, and the clock runs from moment to
 * moment. A deed goes through the player's buttons, an enemy's skill or a call by name on the
 * unit.
 */
#include <fmt/core.h>

#include "battle/battle_manager_cntr.h"
#include "sheet/film.h"
#include "sheet/sheet.h"
#include "sheet/stage.h"
#include "units/enemy/enemy_cntr.h"
#include "units/princess/princess_cntr.h"

namespace qv::sheet {
namespace {

// Copies the pieces into strings, so the result may outlive the text it was cut from.
std::vector<std::string> fields(std::string_view text, char between) {
  std::vector<std::string> found;
  for (const auto field : split(text, between)) found.emplace_back(field);
  return found;
}

// Plays the skill by taps, as a player would: first the princess or the support's own control,
// then the button in the menu that belongs to it. "2" presses Button_Skill_2, "0" Button_Attack
// and "Tag" Button_Tag.
void pressButton(playtest::Driver& driver, Princess_Cntr& princess, const std::string& button) {
  TeamControl_Manager_Cntr& team = princess.team();
  const bool supports = princess.number() == kSupportNo;
  driver.tap(supports ? team.Support.object() : princess.object());
  std::string name = button == "Tag" ? button : "Skill_" + button;
  if (button == "0") name = "Attack";
  driver.tap((supports ? team.supportMenu : princess.menu()).object()["Button_" + name]);
  // Some buttons ask for a target. A mark is tapped only if its unit exists and the mark is shown
  // at that moment, so the second is judged after the first tap has had its effect.
  for (Unit* target : {team.enemies().unit(2), team.unit(1)}) {
    Object* mark = target ? &target->marks.panel()["Target_Mark"] : nullptr;
    if (mark && mark->shown()) driver.tap(*mark);
  }
}

// An enemy has only the skills of its own rows; asking for another would start nothing and leave its side's lock with
// it.
void castSkill(Enemy_Cntr& enemy, const std::string& skill) {
  const Controller& controller = *enemy.object().animator().controller();
  if (controller.find(triggerOf(skill))) return enemy.Skill(skill);
  std::string has;
  for (const AnimationState& state : controller.states) {
    if (state.name == "Attack" || state.name.starts_with("skill_"))
      has += " " + state.name.substr(state.name.find('_') + 1);
  }
  throw std::runtime_error(fmt::format("{} has no skill {}; its skills are{}", enemy.Enemy_Type, skill, has));
}

// See docs/art.md for the deeds.
void perform(playtest::Driver& driver, const std::string& deed) {
  Battle_Manager_Cntr& battle = Battle_Manager_Cntr::in(driver.scene());
  // Handled before the split, because this deed names no unit.
  if (deed == "entrance") {
    battle.Wave = battle.TotalWaveCount - 1;
    return battle.BattleStart_Slow(0);
  }
  const std::vector<std::string> words = fields(deed, '.');
  TeamControl_Manager_Cntr& team = TeamControl_Manager_Cntr::in(driver.scene());
  // "P4.2" is our unit 4 with action 2. Any other first letter means the enemy's side.
  const bool ours = deed.starts_with('P');
  const int number = words.size() == 2 ? parseInt(words[0].substr(1)).value_or(0) : 0;
  Unit* unit = ours ? team.unit(number) : team.enemies().unit(number);
  if (!unit) throw std::runtime_error("nobody can do " + deed);

  // These go through the buttons or the skill check. What is left is either handled below or
  // called by name on the unit.
  if (parseInt(words[1]) || words[1] == "Tag" || words[1] == "Attack") {
    return ours ? pressButton(driver, *team.princess(number), words[1])
                : castSkill(*static_cast<Enemy_Cntr*>(unit), words[1]);
  }
  // Does not return: with its HP at 0 the unit still gets the call to "Die" at the end. "Frail"
  // does return, as it only sets the HP.
  if (words[1] == "Die") {
    battle.Wave = battle.TotalWaveCount - 1;
    unit->HP = 0;
  }
  // The next blow that lands is its last, so that a sheet can show a killing blow.
  if (words[1] == "Frail") {
    unit->HP = 1;
    return;
  }
  unit->object().call(words[1]);
}

}  // namespace

void drawBattles(const std::filesystem::path&, const std::filesystem::path& png,
                 std::span<const std::string> arguments) {
  if (arguments.size() < 3) throw std::runtime_error("a battle sheet needs columns, moments and takes");
  playtest::Driver driver;
  Film film(driver, png, parseInt(arguments[0]).value_or(1));
  for (const std::string& take : arguments.subspan(2)) {
    const std::vector<std::string> parts = fields(take, ':');
    if (parts.size() < 3) throw std::runtime_error("cannot read the take " + take);
    setTheStage(driver, {parts[0], parts[1], fields(parts[2], ',')});
    for (const std::string& deed : std::span(parts).subspan(3)) perform(driver, deed);
    // Moments count from the end of the take's deeds, so the clock starts anew for each take.
    float now = 0;
    for (const std::string& moment : fields(arguments[1], ',')) {
      const float time = parseFloat(moment).value_or(now);
      // Waits only for what is left since the last picture: ".15,.45" waits 0.15 and then 0.3.
      // Moments must therefore be given in rising order. One that cannot be read counts as no
      // wait.
      driver.wait(time - std::exchange(now, time));
      film.expose(fmt::format("{}  {}", take, moment));
    }
  }
  // Comes once, after the last take, because all takes share the one film.
  film.develop();
}

}  // namespace qv::sheet
