/*
 * Prepares the store that a trial plays from, either by writing a made-up game into it or by
 * copying a home folder. For a made-up game, a stage row sets the bounds and the driver's random
 * numbers fill in the rest: progress and money first, then the princesses, their teams, and last
 * the gear and the bag. The game is started once before the writing, because drops are made
 * through the live scene, and once more when the store is complete.
 */
#include "soak/saves.h"

#include "data/keys.h"
#include "data/princess.h"
#include "items/grants.h"
#include "items/item_manager_cntr.h"

namespace qv::soak {
namespace {

struct StageRow {
  std::string_view name;
  std::pair<int, int> days;
  int chapter;
  size_t princesses;
  Dungeon reached;  // those before it are cleared
  int level;
  Grade grade;
};

// The rows keep the order of Stage: buildSave indexes them by stage, and takeAnySave turns a row's
// position back into one. The first has just a name, since nothing is written for a fresh game.
constexpr StageRow kStages[] = {
    {"fresh"},
    {"early", {7, 19}, 0, 3, Dungeon::A, 8, Grade::Normal},
    {"middle", {76, 152}, 0, 6, Dungeon::D, 45, Grade::Rare},
    {"ending", {300, 500}, 0, 8, Dungeon::Z, 120, Grade::Legend},
    {"second chapter", {500, 600}, 1, 8, Dungeon::J, 130, Grade::Artifact},
    {"late", {900, 5000}, 1, 12, Dungeon::S, MaxPrincessLevel, Grade::Artifact},
};

// Every drop is made many times as strong in some saves, so that the deep floors are won as well as lost.
constexpr float kBlessings[] = {1, 1, 5, 50};

void progress(Prefs& prefs, const StageRow& row, Random& random) {
  prefs.setInt(keys::Day, random.draw(row.days.first, row.days.second));
  prefs.setInt(keys::Chapter, row.chapter);
  // The upper bound of a draw is left out, so chapter 1 gives 0 or 1.
  prefs.setInt(keys::SelectedChapter, random.draw(0, row.chapter + 1));
  for (const Dungeon dungeon : kEveryDungeon) {
    if (dungeon > row.reached) break;
    // With 20 floors this is 19, and the count below comes from 0, 4, 9, 18, 19 or a draw from 0
    // to 18.
    const int last = rowOf(dungeon).floors - 1;
    // Often just short of a boss, or of a floor on which somebody joins.
    const int cleared = random.pick(std::array{0, 4, 9, last - 1, last, random.draw(0, last)});
    // A dungeon before the one reached may be partly climbed again, say at 4, while its best stays
    // at the last floor. In the one reached both counts agree. UNLIMITED has a current count of 0
    // and keeps the picked one as its best.
    prefs.setInt(keys::clearCount(dungeon), dungeon == Dungeon::UNLIMITED ? 0 : cleared);
    prefs.setInt(keys::bestClearCount(dungeon),
                 dungeon == row.reached || dungeon == Dungeon::UNLIMITED ? cleared : last);
  }
  prefs.setInt(keys::Gold, row.level * 20);
  for (int set = 1; set <= SetCount; ++set) prefs.setInt(keys::stones(set), random.draw(0, row.level * 2));
}

void train(Prefs& prefs, PrincessType type, int level, Random& random) {
  Princess princess = Princess::getStat_Princess(prefs, type);
  princess.LV = level;
  princess.STR = princess.DEX = princess.CON = level * 2;
  // At level 45 a skill gets 0 to 9, at level 8 just 0 or 1.
  for (int slot = 0; slot < kSkillSlots; ++slot) princess.Skill_Level[slot] = random.draw(0, level / 5 + 1);
  princess.SavePrincessStat(prefs);
  prefs.setInt(keys::skillBooks(type), random.draw(0, level));
}

void formTeams(Prefs& prefs, std::vector<PrincessType> roster, int teams, Random& random) {
  // Old places are emptied first, so that nobody stands in two of them and the bench search at the
  // end starts from free slots.
  for (int slot = 1; slot <= InvBatchSize; ++slot) prefs.erase(keys::bench(slot));
  for (int slot = 1; slot <= kTeamSlots; ++slot) prefs.setString(keys::teamSlot(slot), "");
  // Shuffles the function's own copy of the roster; the caller's order is untouched.
  for (int n = static_cast<int>(roster.size()); n > 1; --n) std::swap(roster[n - 1], roster[random.draw(0, n)]);
  for (const BattlePosition position : allOf<BattlePosition>()) {
    // Teams take turns within a position, so two teams share out the scarce kinds instead of the
    // first taking its whole line. Support needs a ranged princess and the other positions one who
    // is not; with none left, the slot stays empty.
    for (int team = 0; team < teams; ++team) {
      const auto fits = std::ranges::find_if(
          roster, [&](PrincessType type) { return rowOf(type).ranged == (position == BattlePosition::Support); });
      if (fits == roster.end()) continue;
      prefs.setString(keys::teamSlot(static_cast<TeamType>(team), position), teamToken(*fits));
      roster.erase(fits);
    }
  }
  for (const PrincessType type : roster) prefs.setString(keys::bench(firstEmptyBenchSlot(prefs)), teamToken(type));
}

void furnish(playtest::Driver& driver, const std::vector<PrincessType>& roster, const StageRow& row) {
  Prefs& prefs = driver.prefs();
  Random& random = driver.random();
  // Picked once, so the whole save is equally strong. The 1 stands twice in the table, which
  // leaves half of the picks unblessed.
  const float blessing = random.pick(kBlessings);
  const auto drop = [&](Grade grade) {
    Item item = Item_Manager_Cntr::in(driver.scene()).MakeItemByClass(grade, row.reached).value();
    item.Value *= blessing;
    return item;
  };
  for (const PrincessType type : roster) {
    for (int drops = 0; drops < 40; ++drops) {
      const Item item = drop(row.grade);
      for (const EquipSlot slot : allOf<EquipSlot>()) {
        // A later drop that fits replaces an earlier one, and a slot that none of the 40 fits is
        // left as it was.
        if (kindWorn(type, slot) == item.Type1)
          prefs.setString(keys::equipment(type, slot), item.GetItemInfoByString());
      }
    }
  }
  // Fills from the picked slot down to 1; the largest choice leaves the last four slots unwritten.
  for (int slot = random.pick(std::array{10, 30, 60, InvCommonSize - 4}); slot > 0; --slot) {
    const auto grade = static_cast<Grade>(random.draw(0, static_cast<int>(row.grade) + 1));
    prefs.setString(keys::bag(slot), random.draw(0, 12) == 0 ? boxRecord(grade) : drop(grade).GetItemInfoByString());
  }
}

}  // namespace

void buildSave(playtest::Driver& driver, Stage stage) {
  if (stage != Stage::Fresh) {
    const StageRow& row = kStages[static_cast<size_t>(stage)];
    driver.start("Main");
    Prefs& prefs = driver.prefs();
    const std::vector<PrincessType> roster(PrincessTypes.begin(), PrincessTypes.begin() + row.princesses);
    progress(prefs, row, driver.random());
    for (const PrincessType type : roster) {
      GetPrincess(prefs, type);
      train(prefs, type, row.level, driver.random());
    }
    formTeams(prefs, roster, row.chapter + 1, driver.random());
    furnish(driver, roster, row);
  }
  driver.start();
}

std::string takeAnySave(playtest::Driver& driver, const Options& options) {
  // With no folder given the draw is skipped, so the same seed goes on to different numbers with
  // and without one.
  if (options.saves.empty() || driver.random().draw(0, 2) == 0) {
    const StageRow& row = driver.random().pick(kStages);
    // The subtraction needs `row` to refer to the element inside kStages, not to a copy.
    buildSave(driver, static_cast<Stage>(&row - kStages));
    return std::string(row.name);
  }
  const std::vector<std::filesystem::path> homes = filesIn(options.saves, Game::kStoreFile);
  if (homes.empty()) throw playtest::Failure("there is no save in " + options.saves.string());
  const std::filesystem::path home = driver.random().pick(homes).parent_path();
  // Done before the start, because this copy throws on a file that already exists.
  std::filesystem::copy(home, driver.device().home());
  driver.start();
  return "played " + home.filename().string();
}

std::vector<std::filesystem::path> filesIn(const std::filesystem::path& folder, std::string_view piece) {
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.is_regular_file() && contains(entry.path().string(), piece)) files.push_back(entry.path());
  }
  // Directory order is unspecified; without the sort, a seed could pick another save on another
  // machine.
  std::ranges::sort(files);
  return files;
}

}  // namespace qv::soak
