// A film of a real floor, played by taps as the campaign's player plays it, a frame every tenth of a second.
#include <fmt/core.h>

#include "battle/battle_manager_cntr.h"
#include "data/dungeons.h"
#include "data/keys.h"
#include "sheet/film.h"
#include "sheet/sheet.h"
#include "sheet/stage.h"
#include "shell/scene_flow.h"
#include "units/enemy/enemy_cntr.h"
#include "units/princess/princess_cntr.h"

namespace qv::sheet {
namespace {

constexpr float kStep = 0.1f;
// The princesses outlast the film and strike hard enough for kills; an enemy falls in a few of their blows, a boss in
// many, or (in a boss's take) none until the take's last seconds.
constexpr float kHealth = 90000, kAttack = 400, kEnemyHealth = 700, kBossHealth = 4000, kLastingBoss = 900000,
                kEnemyAttack = 300;
// A boss's take: time enough, at the end, for the killing blow and the whole of its death; and its frames show the
// enemies' side of the field and the princess at the front.
constexpr float kBossFalls = 10;
constexpr double kBossKeeps = 0.62;

// How the takes are filmed: from a moment in each, and in a boss's take only the frames in which a boss moves; with
// `moves`, only those in which a common enemy does; `whole`, the whole screen, with the pad and the plates at its foot
// and top; `language`, the words of one of kLanguageColumns instead of the device's.
struct Filming {
  float from = 0;
  bool boss = false;
  bool moves = false;
  bool whole = false;
  std::string language;
};

struct Take {
  std::string text;  // as written
  Dungeon dungeon = Dungeon::A;
  int floor = 1;               // from 1
  std::string team = "ABDCE";  // as for a battle sheet
  std::optional<int> wave;     // from 1; the last but one if not said
};

Take readTake(const std::string& text) {
  Take take{.text = text};
  const auto fields = split(text, ':');
  const auto dungeon = fields.empty() ? std::nullopt : named<Dungeon>(fields[0]);
  const auto floor = fields.size() > 1 ? parseInt(fields[1]) : std::nullopt;
  if (!dungeon || !floor || *floor < 1 || *floor > rowOf(*dungeon).floors) {
    throw std::runtime_error("cannot read the floor " + text + " (DUNGEON:FLOOR[:TEAM[:WAVE]])");
  }
  take.dungeon = *dungeon;
  take.floor = *floor;
  if (fields.size() > 2 && !fields[2].empty()) take.team = std::string(fields[2]);
  if (fields.size() > 3) take.wave = parseInt(fields[3]);
  return take;
}

void toughen(Princess_Cntr& princess) {
  Stats& stats = princess.PrincessClass.stats;
  stats[Stat::Max_HP] = kHealth;
  stats[Stat::Physics_Damage] = std::max(stats[Stat::Physics_Damage], kAttack);
  princess.GetBattleStat();
  princess.SliderUpdate();
}

// Once as it appears: marked by its health, which no enemy of the game has.
void soften(Enemy_Cntr& enemy, const Filming& filming) {
  const float health = !enemy.isBoss() ? kEnemyHealth : filming.boss ? kLastingBoss : kBossHealth;
  Stats& stats = enemy.EnemyClass.stats;
  if (stats[Stat::Max_HP] == health) return;
  stats[Stat::Max_HP] = health;
  stats[Stat::Physics_Damage] = std::min(stats[Stat::Physics_Damage], kEnemyAttack);
  stats[Stat::Physics_Defence] = 0;
  enemy.GetBattleStat();
}

void enter(playtest::Driver& driver, const Take& take, const Filming& filming) {
  if (!driver.running()) driver.run("start Main\nset Day int 1000");
  Prefs& prefs = driver.prefs();
  if (!filming.language.empty()) prefs.setString(keys::Lang, filming.language);
  const DungeonRow& row = rowOf(take.dungeon);
  // In the second chapter only the second team meets the boss, on the last floors.
  const TeamType side = row.chapter == 0 ? TeamType::A : TeamType::B;
  pickTheTeam(prefs, take.team, side);
  prefs.setString(keys::DungeonType, std::string(row.name));
  prefs.setInt(keys::DungeonChapter, row.chapter);
  prefs.setInt(keys::Chapter, row.chapter);
  prefs.setString(keys::TeamType, nameOf(side));
  prefs.setInt(keys::Multy_Count, 1);
  prefs.setInt(keys::Rank_Dungeon_Mode, 0);
  prefs.setInt(keys::clearCount(take.dungeon), take.floor - 1);
  prefs.setInt(keys::bestClearCount(take.dungeon), take.floor - 1);
  driver.start("Battle");

  Scene& scene = driver.scene();
  Battle_Manager_Cntr& battle = Battle_Manager_Cntr::in(scene);
  const int last = battle.TotalWaveCount - 1;
  const int wave = std::clamp(take.wave ? *take.wave - 1 : last - 1, battle.Wave, last);
  // The wave comes in as the game brings in every wave after the first: through the turn, behind the dark cover and
  // its crossed swords, not in the open as the battle's first cover lifts.
  if (wave != battle.Wave) {
    scene["EnemyTeam"].destroyChildren();
    battle.Wave = wave - 1;
    battle.object().call("NextWave");
  }
  for (Princess_Cntr* princess : TeamControl_Manager_Cntr::in(scene).princesses()) toughen(*princess);
}

// The options before the takes, and the takes.
std::vector<Take> readTakes(std::span<const std::string> words, Filming& filming) {
  std::vector<Take> takes;
  for (size_t at = 0; at < words.size(); ++at) {
    if (words[at] == "--boss") {
      filming.boss = true;
    } else if (words[at] == "--moves") {
      filming.moves = true;
    } else if (words[at] == "--whole") {
      filming.whole = true;
    } else if (words[at] == "--language") {
      if (at + 1 >= words.size() || !lists(kLanguageColumns, words[at + 1]))
        throw std::runtime_error("--language takes one of KO EN JP CH1 CH2");
      filming.language = words[++at];
    } else if (words[at] == "--from") {
      const auto from = at + 1 < words.size() ? parseFloat(words[++at]) : std::nullopt;
      if (!from || *from < 0)
        throw std::runtime_error("--from takes the seconds into each take where its frames begin");
      filming.from = *from;
    } else {
      takes.push_back(readTake(words[at]));
    }
  }
  if (takes.empty()) throw std::runtime_error("a film needs a floor");
  return takes;
}

// Whether a boss of the wave plays anything but its rest: a strike, a skill, a flinch or its death. A dying boss has
// left the team, so the one last seen is kept.
bool bossMoves(const std::vector<Enemy_Cntr*>& enemies, Handle<Object>& boss) {
  for (Enemy_Cntr* enemy : enemies) {
    if (enemy->isBoss()) boss = &enemy->object();
  }
  if (!boss) return false;
  const std::string_view state = boss->animator().state();
  return !state.empty() && state != "idle_1";
}

// What the wave's common enemies play other than their rest, as "code:state" for each; empty while they all rest.
std::string commonMoves(const std::vector<Enemy_Cntr*>& enemies) {
  std::string moving;
  for (Enemy_Cntr* enemy : enemies) {
    const std::string_view state = enemy->object().animator().state();
    if (!enemy->isBoss() && !state.empty() && state != "idle_1")
      moving += fmt::format(" {}:{}", enemy->Enemy_Type, state);
  }
  return moving;
}

}  // namespace

void drawFights(const std::filesystem::path&, const std::filesystem::path& png,
                std::span<const std::string> arguments) {
  if (arguments.size() < 3) throw std::runtime_error("a film needs columns, seconds and floors");
  const float seconds = parseFloat(arguments[1]).value_or(0);
  if (seconds <= 0) throw std::runtime_error("a film lasts some seconds");
  Filming filming;
  const std::vector<Take> takes = readTakes(arguments.subspan(2), filming);
  playtest::Driver driver;
  const double keep = (filming.boss || filming.moves) && !filming.whole ? kBossKeeps : 1;
  Film film(driver, png, parseInt(arguments[0]).value_or(1), keep, filming.whole);
  bool exposed = false;
  for (const Take& take : takes) {
    enter(driver, take, filming);
    const auto start = driver.device().elapsed;
    int frames = static_cast<int>(std::ceil(filming.from / kStep - 1e-3f));
    Handle<Object> boss;
    driver.watcher = [&] {
      if (!isBattle(driver.scene())) return;
      const auto now = static_cast<float>((driver.device().elapsed - start).count());
      std::string wave;
      const std::vector<Enemy_Cntr*> enemies = EnemyTeamControl_Manager_Cntr::in(driver.scene()).enemies();
      for (Enemy_Cntr* enemy : enemies) {
        soften(*enemy, filming);
        // The next blow fells it.
        if (filming.boss && enemy->isBoss() && now > seconds - kBossFalls) enemy->HP = std::min(enemy->HP, 1.f);
        wave += (wave.empty() ? "" : ",") + enemy->Enemy_Type;
      }
      if (now + 1e-4f < static_cast<float>(frames) * kStep) return;
      ++frames;
      const std::string moving = filming.moves ? commonMoves(enemies) : "";
      const bool shown = filming.moves ? !moving.empty() : !filming.boss || bossMoves(enemies, boss);
      if (!shown) return;
      const std::string state = filming.moves ? moving : std::string(boss ? boss->animator().state() : "");
      if (filming.moves) fmt::print("{}\n", state);
      // The frames are a tenth of a second apart on the clock: in the slow motion of a last kill, or a pause, the
      // battle moves less between them, and the caption says so.
      const float pace = driver.scene().timeScale();
      const std::string slowed = pace < 1 ? fmt::format("  x{:.2g}", pace) : "";
      exposed = true;
      film.expose(fmt::format("{} {} {}  {:.1f}{} {}", take.text, Battle_Manager_Cntr::in(driver.scene()).Wave + 1,
                              wave, now, slowed, state));
    };
    playtest::fightFor(driver, seconds);
    driver.watcher = {};
  }
  // A take shorter than its start, or a boss who never moved, leaves nothing to look at: say so rather than no page.
  if (!exposed) throw std::runtime_error("no frame was filmed: the takes end before --from, or nothing in them moved");
  film.develop();
}

}  // namespace qv::sheet
