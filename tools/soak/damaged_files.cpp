// The game beside one damaged file: of its content, or of the local services.
#include "engine/gfx/bitmap.h"
#include "engine/platform/mixer.h"
#include "services/local/local_platform.h"
#include "services/local/local_server.h"
#include "soak/garbage.h"
#include "soak/saves.h"
#include "soak/session.h"

namespace qv::soak {
namespace {

namespace fs = std::filesystem;
using playtest::Failure;

// Pieces of paths, chosen so that the file is likely to be needed.
constexpr std::string_view kKinds[] = {
    "/Scene/Main", "/Scene/Battle",      "/Scene/Loading",       "/Scene/Splash",   "/Settings.xml", "/Sounds.xml",
    "/XML/Lang",   "/XML/Item_EN",       "/XML/Enemy",           "/Story/",         "/Icon/",        "/Number/",
    "/Effect/",    "/Enemy/Enemy_A",     "/Princess/Princess_A", "/Clips/Princess", "/Controller/",  "/Records/",
    "/Sprite/UI/", "/Sprite/BG/BG_L",    "/Rig/Princess",        ".picture",        ".wav",          ".ogg",
    ".checksums",  LocalPlatform::kFile, LocalServer::kFile};

// Stores a save through each of the two services, so that their files have something in them to
// damage.
constexpr std::string_view kUseBothServices = R"(
  press ButtonClick_OpenOptionWindow
  wait 0.3
  press SaveToCloud_Step_1
  press ConfirmCommon Y
  wait 0.3
  press ButtonClick_OpenHelp
  wait 0.3
  press SaveGameToMyServer_Step_1
  press ConfirmCommon Y)";

void damage(const fs::path& file, Random& random) {
  const std::string bytes = readFile(file).value_or("");
  // Removed first, as it may be a link to the sound one.
  fs::remove(file);
  // Now and then the file is left missing instead of being written back spoiled.
  if (random.draw(0, 10) > 0) writeFile(file, spoiled(bytes, random));
}

// What a window and a sound card would do with it.
void decode(const fs::path& file) {
  // The picture itself is dropped, as only the reading matters here; for any other file the loop
  // does not run.
  for (int level = 0; level < kPictureLevels && file.extension() == ".picture"; ++level) readPicture(file, level);
  if (file.extension() != ".wav" && file.extension() != ".ogg") return;
  Mixer mixer;
  mixer.play(file, file.extension() == ".ogg" ? Speaker::Kind::Music : Speaker::Kind::Effect, 1, true);
  std::vector<float> second(2 * Mixer::kRate);
  for (int played = 0; played < 200; ++played) {
    mixer.mix(second);
    // Written as "all within range" so that a NaN fails as well, since it compares false with
    // everything.
    if (!std::ranges::all_of(second, [](float sample) { return std::abs(sample) <= 1; }))
      throw Failure(file.string() + " plays beyond full scale");
  }
}

}  // namespace

void filesTrial(const Options& options, int seed, Tally& tally) {
  const TemporaryFolder content;
  // The content is a folder of links, so damage, which removes a link and writes a new file in its
  // place, leaves the real content as it was.
  for (const fs::path& file : filesIn(fs::absolute(options.content), "")) {
    const fs::path link = content.path() / file.lexically_relative(fs::absolute(options.content));
    fs::create_directories(link.parent_path());
    // The target has to be absolute, because a relative one would be looked up from the link's own
    // folder.
    fs::create_symlink(file, link);
  }
  Options linked = options;
  linked.content = content.path();
  Session session(linked, seed, tally);
  playtest::Driver& driver = session.driver();
  const std::string save = takeAnySave(driver, options);
  session.findTheWayOut();

  // Seeds in a row go through all the kinds in turn: with 27 of them, seeds 21 and 48 both take
  // ".picture".
  const std::string_view kind = kKinds[static_cast<size_t>(seed) % std::size(kKinds)];
  const bool ofAService = kind.ends_with(".db");
  if (ofAService) driver.run(kUseBothServices);
  // The game is closed before its file is touched, so that the start below has to read the damaged
  // one.
  driver.quit();
  const auto files = filesIn(ofAService ? driver.device().home() : content.path(), kind);
  // Without this, a piece of a path that no longer matches anything would pass as a trial that
  // damaged nothing.
  if (files.empty()) throw Failure(fmt::format("there is no file like {}", kind));
  const fs::path file = driver.random().pick(files);
  damage(file, driver.random());
  decode(file);

  // A backup that is damaged inside a sound file may still be loaded.
  if (ofAService) session.excuseDamagedRecords();
  // Two endings are accepted: the game plays on, or it gives up with DamagedContent. Any other
  // exception leaves the trial.
  try {
    session.watch(save + ", " + file.string(), [&] {
      driver.start();
      session.roam(60.0f * static_cast<float>(options.minutes));
      driver.shot(content.path() / "last.png", 180);
    });
    tally.add(ofAService ? "played on beside a damaged service file"
                         : "played on: a picture, a sound or a file not needed");
  } catch (const DamagedContent&) {
    tally.add("stopped with a message");
    driver.quit();
    // Even a game that gave up must have left the player's items and cards in order.
    session.checkBelongings();
  }
  // Holds for both endings.
  if (!driver.device().alerts.empty()) throw Failure("alert: " + driver.device().alerts.front());
}

}  // namespace qv::soak
