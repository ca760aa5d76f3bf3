// The game on a save that no game would have written.
#include "data/keys.h"
#include "services/save_string.h"
#include "shell/scene_flow.h"
#include "soak/garbage.h"
#include "soak/saves.h"
#include "soak/session.h"

namespace qv::soak {
namespace {

constexpr int kReadsOfATrial = 200;

// Every key of the store, and those that the game only writes later on.
std::map<std::string, Prefs::Value> everyKey(const Prefs& prefs) {
  Prefs all = prefs;
  loadDataString(all, getDataString(prefs));
  for (const Dungeon dungeon : kEveryDungeon) {
    for (const std::string& key : {keys::difficulty(dungeon), keys::clearCount(dungeon)}) all.addInt(key, 0);
  }
  all.setString(keys::TargetScene, "");
  return {all.all().begin(), all.all().end()};
}

// "Inv_7" and "Inv_8" are of one family, as are "Ring_A" and "Ring_B".
std::string familyOf(std::string_view key) {
  std::string family;
  for (const std::string_view piece : split(key, '_')) {
    if (piece.size() > 1 && !parseInt(piece) && piece != "UNLIMITED")
      family.append(family.empty() ? "" : "_").append(piece);
  }
  return family;
}

// Every screen and a fight must still work.
void playOn(Session& session, const Options& options, const std::string& save) {
  playtest::Driver& driver = session.driver();
  session.excuseDamagedRecords();
  session.watch(save, [&] {
    driver.start();
    session.findTheWayOut();
    // Straight in as well, since the map would put some of the damage right.
    travelTo(driver.game(), kBattleScene);
    playtest::fightFor(driver, 40);
    session.findTheWayOut();
    session.roam(60.0f * static_cast<float>(options.minutes));
  });
}

}  // namespace

void keysTrial(const Options& options, int seed, Tally& tally) {
  Session session(options, seed, tally);
  playtest::Driver& driver = session.driver();
  Random& random = driver.random();
  const std::string save = takeAnySave(driver, options);
  session.findTheWayOut();
  const std::map<std::string, Prefs::Value> keys = everyKey(driver.prefs());
  std::map<std::string, bool> families;
  const int oneIn = random.pick(std::array{2, 6, 20});
  for (const auto& [key, value] : keys) {
    const auto [family, isNew] = families.try_emplace(familyOf(key), false);
    if (isNew) family->second = random.draw(0, oneIn) == 0;
    if (!family->second || random.draw(0, 4) == 0) continue;
    random.draw(0, 12) == 0 ? driver.prefs().erase(key) : driver.prefs().set(key, spoiledValue(value, random));
    tally.add("values spoiled");
    tally.add(std::string(kSpoiledPrefix) + key);
  }
  tally.add("most keys in a save", std::ssize(keys));
  playOn(session, options, save);
}

void backupTrial(const Options& options, int seed, Tally& tally) {
  Session session(options, seed, tally);
  playtest::Driver& driver = session.driver();
  const std::string save = takeAnySave(driver, options);
  session.findTheWayOut();
  const std::string sound = getDataString(driver.prefs());
  std::string accepted;
  for (int read = 0; read < kReadsOfATrial; ++read) {
    const std::string text = spoiled(sound, driver.random());
    Prefs empty;
    const bool loaded = loadDataString(empty, text) == LoadResult::Loaded;
    if (loaded == empty.all().empty()) throw playtest::Failure("a save string is not loaded whole or not at all");
    tally.add(loaded ? "save strings loaded" : "save strings refused");
    if (loaded) accepted = text;
  }
  loadDataString(driver.prefs(), accepted);
  playOn(session, options, save);
}

}  // namespace qv::soak
