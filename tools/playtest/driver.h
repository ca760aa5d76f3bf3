// Plays the real game without a window, as a hand and an eye would. Scripts, tests and benchmarks all stand on it.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>

#include "app/components.h"
#include "engine/core/files.h"
#include "engine/engine.h"
#include "playtest/headless_device.h"

namespace qv::playtest {

// Something that should hold did not.
struct Failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// A line of a script that cannot be read.
struct Unreadable : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct Setup {
  uint64_t seed = 1;
  std::filesystem::path home;  // a fresh temporary folder if empty
  std::filesystem::path baked = bakedFolder();
  const Registry* registry = &gameComponents();

  // "--seed N" or "--home DIR" of a command line. False for anything else.
  bool takeOption(std::string_view name, std::string_view value);
};

class Driver {
 public:
  static constexpr float kFrame = 1.0f / 60;

  explicit Driver(Setup setup = {});
  ~Driver();

  // Runs a script of docs/playtest.md. Throws Failure or Unreadable, naming the line.
  void run(std::string_view script);

  // Launches, or quits and launches again, and runs one frame.
  void start(const std::string& sceneName = {});
  void quit();
  bool running() const { return game_ != nullptr; }
  // These throw Failure while no game is running.
  Game& game() const;
  Scene& scene() const { return game().scene(); }
  Object& object(std::string_view path) const;
  // What lies on that slot.
  Object& iconOn(std::string_view slot) const;
  // The store, also while no game is running.
  Prefs& prefs();
  HeadlessDevice& device() { return device_; }
  // The baked content that it plays.
  const std::filesystem::path& baked() const { return setup_.baked; }
  // For the driver's own choices; the game's numbers are never touched.
  Random& random() { return random_; }
  int missingCount() const;

  // Looks at the running game after every frame.
  std::function<void()> watcher;

  void frame();
  void wait(float seconds);
  // False if it still does not hold after that much unscaled time.
  bool until(float seconds, const std::function<bool()>& holds);

  // Each runs one more frame after the input, and throws Failure for a target that a hand could not reach.
  void tap(Object& target);
  void press(std::string_view handler, std::optional<std::string_view> argument = {});
  void drag(Object& from, Object& to);
  void type(Object& field, std::string_view text);
  void back();
  void tapAt(Vec2 point);
  void dragAlong(Vec2 from, const std::function<Vec2()>& to);

  // Where a tap would land on it, after scrolling it into sight. None if it is hidden, off screen or covered.
  static std::optional<Vec2> reach(Object& target);
  // The first control within reach that is bound to the handler.
  Object* control(std::string_view handler, std::optional<std::string_view> argument = {});

  void shot(const std::filesystem::path& file, int height = 720);

 private:
  Vec2 mustReach(Object& target);

  Setup setup_;
  std::optional<TemporaryFolder> temporaryHome_;
  HeadlessDevice device_;
  Random random_;
  uint64_t launches_ = 0;
  int missedAtQuit_ = 0;
  std::unique_ptr<Game> game_;
  struct IdleStore;
  std::unique_ptr<IdleStore> idleStore_;
};

// Of a practised hand.
inline constexpr float kReaction = 0.5f;

// Skips a dialogue or answers its question. False if none is waiting.
bool dismissDialogue(Driver& driver);
// Plays the running battle by taps until the result window shows. Throws Failure after that much unscaled time.
// `reaction` is the time from one tap to the next. It stops early when `enough` holds between two orders.
void fight(Driver& driver, float seconds, float reaction = kReaction, const std::function<bool()>& enough = {});
// For that long at most. False if the result does not show yet.
bool fightFor(Driver& driver, float seconds);
bool showsResult(Driver& driver);
// Seeded random taps, drags and back keys, mostly on live controls. Launches again if the game quits.
void monkey(Driver& driver, float seconds);
// The objects below `top` with their state, texts and bindings, one a line.
std::string describeTree(const Object& top);

}  // namespace qv::playtest
