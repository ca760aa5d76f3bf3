// The real game in a real window, killed while it starts, saves or loads. Needs Xvfb and xdotool.
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <span>
#include <thread>

#include "services/local/local_platform.h"
#include "services/save_string.h"
#include "soak/saves.h"

namespace qv::soak {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using playtest::Driver;
using playtest::Failure;

constexpr int kKillsOfATrial = 10;

// Owns one child process and ends it when it goes out of scope. A copy would signal and wait for
// the same child twice, so there is none.
class Process {
 public:
  // The fork happens before the body, so both processes run it: the parent leaves at the second
  // test, while the child goes on and must never return from here.
  Process(std::vector<std::string> words, const fs::path& output) : id_(fork()) {
    if (id_ < 0) throw Failure("cannot start " + words[0]);
    if (id_ > 0) return;
    const int file = open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    dup2(file, STDOUT_FILENO);
    dup2(open("/dev/null", O_WRONLY), STDERR_FILENO);
    // execvp wants an array that ends in a null pointer, and the pointers lead into words, which
    // therefore has to live until the call.
    std::vector<char*> arguments;
    arguments.reserve(words.size() + 1);
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    execvp(arguments[0], arguments.data());
    // Reached only if the program could not be run. _exit skips the parent's exit handlers and
    // buffered output, of which the child has a copy.
    _exit(127);
  }
  Process(const Process&) = delete;
  ~Process() { end(SIGTERM); }

  // Its status; signal 0 only waits.
  int end(int signal) {
    int status = 0;
    // A child that has ended but was not waited for can still be signalled, so waitpid gives its
    // true status, which is how killOnce learns that the game had died earlier.
    if (id_ > 0 && kill(id_, signal) == 0) waitpid(id_, &status, 0);
    // Makes a later call, the destructor's included, do nothing.
    id_ = 0;
    return status;
  }

 private:
  pid_t id_;
};

bool eventually(std::chrono::milliseconds patience, const std::function<bool()>& holds) {
  // The condition is tested before the time, so it is tried at least once, and once more after the
  // last sleep.
  for (const auto end = std::chrono::steady_clock::now() + patience; !holds(); std::this_thread::sleep_for(200us)) {
    if (std::chrono::steady_clock::now() > end) return false;
  }
  return true;
}

void xdotool(const std::string& command) {
  std::vector<std::string> words = {"xdotool"};
  for (const std::string_view word : splitWords(command)) words.emplace_back(word);
  // Waits for the command to finish. A missing xdotool fails here too, with the child's exit code
  // 127.
  if (Process(words, "/dev/null").end(0) != 0) throw Failure("xdotool " + command + " fails");
}

std::string builtSave(const Options& options, uint64_t seed) {
  Driver driver({.seed = seed, .baked = options.content});
  buildSave(driver, Stage::Late);
  driver.run("start Main");
  // Read after a start of the title, as inspect does it, so that whatever the start itself writes
  // does not tell the two apart.
  return getDataString(driver.prefs());
}

// The clicks from the title to the "yes" of a cloud save or load, learned from the game without a window.
std::vector<std::string> clicksTo(const Options& options, std::string_view handler) {
  Driver driver({.baked = options.content});
  driver.start("Main");
  std::vector<std::string> clicks;
  const auto click = [&](std::string_view operation, std::optional<std::string_view> argument = {}) {
    driver.wait(1);
    Object* control = driver.control(operation, argument);
    if (!control) throw Failure(fmt::format("no control for {} can be reached", operation));
    const Vec2 point = playtest::Driver::reach(*control).value();
    // The game's y grows upwards and the window's downwards: a point 100 below the top edge
    // becomes y 100.
    clicks.push_back(
        fmt::format("mousemove {} {} click 1", toInt(point.x - kScreen.min.x), toInt(kScreen.max.y - point.y)));
    // The tap is carried out here as well, since it brings up the control that the next click
    // needs.
    driver.tapAt(point);
  };
  click("ButtonClick_OpenOptionWindow");
  click(handler);  // signs in
  click(handler);
  click("ConfirmCommon", "Y");
  return clicks;
}

// Kills the game again and again between two known saves. For each kill, stock puts save 0 in the
// store and save 1 in the cloud, the game is started and interrupted, and inspect tells which save
// each side holds afterwards. Anything but one of the two, whole, is a failure.
class Executioner {
 public:
  Executioner(const Options& options, uint64_t seed, Tally& tally)
      : options_(options), tally_(tally), random_(seed), saves_{builtSave(options, seed), builtSave(options, ~seed)} {
    const fs::path display = scratch_.path() / "display";
    screen_.emplace(std::vector<std::string>{"Xvfb", "-displayfd", "1", "-noreset", "-screen", "0", "1280x720x24"},
                    display);
    // Xvfb picks a free display and writes its number to the file; the line break shows that the
    // number is complete.
    if (!eventually(30s, [&] { return readFile(display).value_or("").ends_with('\n'); })) throw Failure("no Xvfb");
    // The environment is inherited by each process started later, the game and xdotool alike.
    // XDG_DATA_HOME keeps the game's files in the scratch folder, and without WAYLAND_DISPLAY the
    // game has only the X display to open its window on.
    setenv("DISPLAY", fmt::format(":{}", trim(readFile(display).value())).c_str(), true);
    setenv("XDG_DATA_HOME", scratch_.path().c_str(), true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    unsetenv("WAYLAND_DISPLAY");
  }

  // False if the machine was too busy for the clicks to land, so that there was nothing to interrupt.
  bool killOnce() {
    const int deed = random_.draw(0, 5);
    // 0 is a start, odd numbers load and the other even ones save.
    const bool starts = deed == 0, loads = deed % 2 == 1;
    stock();
    Process game({(fs::read_symlink("/proc/self/exe").parent_path() / "quorvane").string()}, "/dev/null");
    bool underWay = true;
    if (starts) {
      std::this_thread::sleep_for(1ms * random_.draw(0, 1500));
    } else {
      // A load writes to the store and a save to the cloud's file, so that is the log to watch.
      underWay = interrupt(loads ? loadClicks_ : saveClicks_, loads ? Game::kStoreFile : LocalPlatform::kFile);
    }
    // Comes before inspect, which opens the same files and must not find the game still at work on
    // them.
    if (const int status = game.end(SIGKILL); !WIFSIGNALED(status) || WTERMSIG(status) != SIGKILL)
      throw Failure(fmt::format("the game had ended by itself, with status {}", status));
    const auto [stored, backedUp] = inspect();
    // The store starts with 0 and the cloud with 1. Only a load may turn the store to 1, and only
    // a save may turn the cloud to 0.
    if ((stored != 0 && (starts || !loads)) || (backedUp != 1 && (starts || loads)))
      throw Failure("the wrong side changed");
    // Equal sides mean that the write went through: 1 and 1 after a load, 0 and 0 after a save.
    // Before the commit they are still 0 and 1.
    const char* outcome = stored == backedUp ? "after the commit" : "before the commit";
    if (!underWay) return tally_.add("kills that missed their moment"), false;
    tally_.add(starts ? "kills while starting"
                      : fmt::format("kills while {}, {}", loads ? "loading" : "saving", outcome));
    return true;
  }

 private:
  fs::path home() const { return scratch_.path() / "Quorvane"; }

  // The first save in the store and the second in the cloud, over whatever the last kill has left.
  void stock() {
    Driver driver({.home = home(), .baked = options_.content});
    // The cloud is filled from the store, so the second save has to pass through it before the
    // first takes its place.
    loadDataString(driver.prefs(), saves_[1]);
    driver.run(
        "start Main\npress ButtonClick_OpenOptionWindow\nwait 1\npress SaveToCloud_Step_1\nwait 1\n"
        "press SaveToCloud_Step_1\npress ConfirmCommon Y\nwait 1");
    loadDataString(driver.prefs(), saves_[0]);
    driver.start("Main");
  }

  // Returns within a moment of the first bytes reaching the file's log.
  bool interrupt(const std::vector<std::string>& clicks, const char* file) {
    // Waits for the window to appear and moves it to the corner, so that positions in the window
    // are also positions on the screen.
    xdotool("search --sync --onlyvisible --name ^Quorvane$ windowmove 0 0 windowfocus");
    std::this_thread::sleep_for(kSplash);
    // The last click is the "yes" that starts the write, so it is kept back until the log's size
    // is known.
    for (const std::string& click : std::span(clicks).first(clicks.size() - 1)) xdotool(click + " sleep 0.35");
    const auto logSize = [log = (home() / file).string() + "-wal"] {
      std::error_code none;
      // For a missing log file_size gives the largest unsigned value, which becomes -1 here and
      // then 0, the same as an empty log.
      return std::max(static_cast<int64_t>(fs::file_size(log, none)), int64_t{0});
    };
    const int64_t before = logSize();
    // Runs on its own, since xdotool() would return only after the click was over, and the first
    // bytes could be missed.
    Process yes({"sh", "-c", "xdotool " + clicks.back()}, "/dev/null");
    const auto giveUp = std::chrono::steady_clock::now() + 2s;
    // Loops without a sleep, so that the kill can follow the first bytes closely.
    while (logSize() == before) {
      if (std::chrono::steady_clock::now() > giveUp) return false;
    }
    // Half of the choices do not wait at all; the others reach up to 20 ms, to spread the kills
    // over the write and what follows it.
    std::this_thread::sleep_for(1us * random_.pick(std::array{0, 0, 0, 100, 1000, 20'000}));
    return true;
  }

  // Which of the two saves the store and the cloud hold.
  std::pair<int, int> inspect() {
    Driver driver({.home = home(), .baked = options_.content});
    driver.run("start Main\nexpect missing = 0");
    if (!driver.device().alerts.empty()) throw Failure(driver.device().alerts.front());
    const auto which = [&](const std::string& save) {
      for (const int candidate : {0, 1}) {
        // Compares the whole text, so a mixture of the two saves matches neither and fails.
        if (save == saves_[candidate]) return candidate;
      }
      throw Failure("a save is neither the old one nor the new");
    };
    const int stored = which(getDataString(driver.prefs()));
    return {stored, which(Database(home() / LocalPlatform::kFile).run("SELECT bytes FROM saved_games").at(0).at(0))};
  }

  static constexpr auto kSplash = 2500ms;

  const Options& options_;
  Tally& tally_;
  Random random_;
  TemporaryFolder scratch_;
  std::array<std::string, 2> saves_;
  std::vector<std::string> saveClicks_ = clicksTo(options_, "SaveToCloud_Step_1");
  std::vector<std::string> loadClicks_ = clicksTo(options_, "LoadFromCloud_Step_1");
  // Declared after scratch_, so that the display is shut down before the folder with its output
  // goes.
  std::optional<Process> screen_;
};

}  // namespace

void killTrial(const Options& options, int seed, Tally& tally) {
  Executioner executioner(options, static_cast<uint64_t>(seed), tally);
  for (int kills = 0, misses = 0; kills < kKillsOfATrial;) {
    executioner.killOnce() ? ++kills : ++misses;
    // Misses are not counted as kills; ten are put up with in a trial, and the eleventh ends it.
    if (misses > kKillsOfATrial) throw Failure("the clicks do not reach the game");
  }
}

}  // namespace qv::soak
