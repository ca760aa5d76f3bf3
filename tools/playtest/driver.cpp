/*
 * Steps a Game over a HeadlessDevice and feeds it input as a hand would. An action finds its
 * object by path or by handler, scrolls it into sight, checks that nothing covers it, sends the
 * input and then runs a frame, which moves both the clock and the game. What cannot be reached
 * throws Failure. The store belongs to the game while one runs and to an IdleStore in between, and
 * start closes the one before it opens the other.
 */
#include "playtest/driver.h"

#include <algorithm>

#include "engine/platform/screenshots.h"
#include "engine/store/prefs_file.h"
#include "engine/ui/bindings.h"
#include "items/item_cntr.h"

namespace qv::playtest {
namespace {

constexpr int kFramesOfADrag = 6;

// The small slack absorbs float rounding: 0.5 s is 30 frames even if the quotient comes out a hair
// above 30, while 0.51 s, or 30.6 frames, still rounds up to 31.
int framesIn(float seconds) { return toInt(std::ceil(seconds / Driver::kFrame - 0.01f)); }

// A figure or a group has no rectangle of its own, so the hand goes to the first thing in it that can be hit.
Vec2 centerOf(const Object& target) {
  const Graphic* aim = target.graphic();
  // Once a catching graphic is found, the test inside fails for those after it, so the first one
  // stays. If none is found, the target's own graphic or rectangle serves.
  if (target.size == Vec2{0} && !(aim && aim->catches)) {
    target.each<Graphic>([&](const Graphic& inside) {
      if (!(aim && aim->catches) && inside.catches && inside.object().shown()) aim = &inside;
    });
  }
  return aim ? aim->object().screenTransform()(aim->bounds().center())
             : target.screenTransform()(target.rect().center());
}

// A slot is reached through the icon that lies on it, since all icons bear one name.
bool liesOn(const Object& hit, const Object& place) {
  const auto* slot = place.get<Slot_Cntr>();
  return slot && slot->icon() && hit.isWithin(slot->icon()->object());
}

// A catcher that lies behind the target does not cover it: a label is tapped through to its plate.
bool covered(const Object& target, Vec2 point) {
  const auto reaches = [&] {
    const Object* hit = target.scene().stage().hit(point);
    return !hit || hit->isWithin(target) || target.isWithin(*hit) || liesOn(*hit, target);
  };
  if (reaches()) return false;
  // For a second look everything in the target catches. If the target is hit now, the first hit
  // lay behind it. Only graphics that did not catch before are noted, so that just these are
  // switched back.
  std::vector<Graphic*> passive;
  target.each<Graphic>([&](Graphic& graphic) {
    if (!std::exchange(graphic.catches, true)) passive.push_back(&graphic);
  });
  const bool inFront = reaches();
  for (Graphic* graphic : passive) graphic->catches = false;
  return !inFront;
}

void scrollIntoSight(const Object& target) {
  for (const Object* above = target.parent(); above; above = above->parent()) {
    auto* view = above->get<ScrollView>();
    if (view && view->scrolls && target.isWithin(view->content())) view->reveal(target);
  }
}

// Depth first, a parent before its children; a hidden object rules out all that is below it.
Object* firstShown(Object& top, const auto& accept) {
  if (!top.shown()) return nullptr;
  if (accept(top)) return &top;
  for (Object* child : top.children()) {
    if (Object* found = firstShown(*child, accept)) return found;
  }
  return nullptr;
}

}  // namespace

bool Setup::takeOption(std::string_view name, std::string_view value) {
  // A seed that is no number leaves this empty, so the option is refused just like an unknown one.
  const std::optional<int> number = name == "--seed" ? parseInt(value) : std::nullopt;
  if (number) seed = static_cast<uint64_t>(*number);
  if (name == "--home") home = value;
  return number || name == "--home";
}

// The store opened by itself, between two launches.
struct Driver::IdleStore {
  explicit IdleStore(Device& device)
      : file(device.home() / Game::kStoreFile, prefs,
             [&device](std::string_view, const std::string& detail) { device.alert(detail); }) {}
  ~IdleStore() { file.commit(); }

  // Declared before the file, which is built on it and so must be destroyed first.
  Prefs prefs;
  PrefsFile file;
};

// The members' order matters: the device's home comes from setup_ and temporaryHome_, so both are
// declared before it. The seed is inverted to keep the driver's own choices from running in step
// with the game's numbers.
Driver::Driver(Setup setup)
    : setup_(std::move(setup)),
      device_(setup_.home.empty() ? temporaryHome_.emplace().path() : setup_.home),
      random_(~setup_.seed) {
  std::filesystem::create_directories(device_.home());
}

// Defined here because the header only declares IdleStore, and unique_ptr needs the whole type to
// delete it.
Driver::~Driver() = default;

void Driver::start(const std::string& sceneName) {
  quit();
  // This commits what was changed between launches, and has to happen before the new game is made
  // on the same home.
  idleStore_.reset();
  // Each launch gets a seed of its own that can still be repeated: from seed 1 the first launch
  // has 1 and the second 4294967297.
  game_ = std::make_unique<Game>(device_, *setup_.registry, setup_.baked, setup_.seed + (launches_++ << 32));
  game_->start(sceneName);
  frame();
}

void Driver::quit() {
  // Read while the game still exists. Without a game this gives back the stored count, so quitting
  // twice loses nothing.
  missedAtQuit_ = missingCount();
  game_.reset();
}

Game& Driver::game() const {
  if (!game_) throw Failure("the game is not running");
  return *game_;
}

Object& Driver::object(std::string_view path) const {
  if (Object* found = scene().locate(path)) return *found;
  throw Failure(fmt::format("there is no {}", path));
}

Object& Driver::iconOn(std::string_view slot) const {
  if (const Item_Cntr* icon = object(slot).require<Slot_Cntr>().icon()) return icon->object();
  throw Failure(fmt::format("no icon lies on {}", slot));
}

// The reference holds only until the next start or quit, since the store then changes hands.
Prefs& Driver::prefs() {
  if (game_) return game_->prefs();
  if (!idleStore_) idleStore_ = std::make_unique<IdleStore>(device_);
  return idleStore_->prefs;
}

int Driver::missingCount() const { return game_ ? game_->trouble().missingCount() : missedAtQuit_; }

void Driver::frame() {
  // The clock moves even without a game, so loops that wait for a time still come to an end.
  device_.elapsed += std::chrono::duration<double>(1.0 / 60);
  if (!game_) return;
  game_->step(kFrame);
  if (watcher) watcher();
  if (game_->quitting()) quit();
}

void Driver::wait(float seconds) {
  for (int n = framesIn(seconds); n > 0; --n) frame();
}

bool Driver::until(float seconds, const std::function<bool()>& holds) {
  // Tested before the first frame and again after the last, so zero seconds means one test and no
  // frame.
  for (int n = framesIn(seconds); !holds(); --n) {
    if (n <= 0) return false;
    frame();
  }
  return true;
}

std::optional<Vec2> Driver::reach(Object& target) {
  if (!target.shown()) return std::nullopt;
  scrollIntoSight(target);
  const Vec2 point = centerOf(target);
  if (!kScreen.contains(point)) return std::nullopt;
  return covered(target, point) ? std::nullopt : std::optional(point);
}

Vec2 Driver::mustReach(Object& target) {
  if (const auto point = reach(target)) return *point;
  if (!target.shown()) throw Failure(target.path() + " is hidden");
  const Vec2 point = centerOf(target);
  if (!kScreen.contains(point)) throw Failure(target.path() + " is off screen");
  // Something must be hit here, because a point where nothing is hit does not count as covered.
  throw Failure(target.path() + " is covered by " + scene().stage().hit(point)->path());
}

Object* Driver::control(std::string_view handler, std::optional<std::string_view> argument) {
  return firstShown(scene().root(), [&](Object& candidate) {
    const Bindings* bindings = candidate.get<Bindings>();
    if (!bindings) return false;
    return std::ranges::any_of(bindings->list(), [&](const Binding& binding) {
      const bool byTapping = binding.gesture <= Gesture::Tap || binding.gesture == Gesture::Change;
      if (!byTapping || binding.operation != handler || (argument && binding.argument != argument)) return false;
      if (const Button* button = candidate.get<Button>(); button && !button->enabled()) return false;
      // Looking has an effect: reach scrolls views even for a candidate that is then turned down.
      // It also accepts a hit on a parent or child, so the taker is checked to be this very
      // control.
      const auto point = reach(candidate);
      Object* hit = point ? scene().stage().hit(*point) : nullptr;
      return hit && (binding.gesture == Gesture::Change || Input::taker(hit, binding.gesture) == &candidate);
    });
  });
}

void Driver::tapAt(Vec2 point) {
  scene().input().press(point);
  scene().input().release(point);
  frame();
}

void Driver::tap(Object& target) { tapAt(mustReach(target)); }

void Driver::press(std::string_view handler, std::optional<std::string_view> argument) {
  Object* found = control(handler, argument);
  if (!found) throw Failure(fmt::format("no control for {}({}) can be reached", handler, argument.value_or("")));
  tap(*found);
}

void Driver::dragAlong(Vec2 from, const std::function<Vec2()>& to) {
  scene().input().press(from);
  // First a nudge, so that the drag has begun before the hand looks for its goal.
  scene().input().move(from + Vec2{12, 0});
  const Vec2 goal = to();
  // Any frame may end the game, and scene() would throw after that.
  for (int n = 1; n <= kFramesOfADrag && running(); ++n) {
    scene().input().move(blend(from, goal, static_cast<float>(n) / kFramesOfADrag));
    frame();
  }
  if (running()) scene().input().release(goal);
  frame();
}

void Driver::drag(Object& from, Object& to) {
  if (!to.shown()) throw Failure(to.path() + " is hidden");
  const Handle<Object> goal = to;
  dragAlong(mustReach(from), [&] {
    // The game holds its views still during a drag; a hand would have scrolled beforehand.
    for (const Object* above = goal->parent(); above; above = above->parent()) {
      if (auto* view = above->get<ScrollView>()) view->reveal(*goal);
    }
    return centerOf(*goal);
  });
}

void Driver::type(Object& field, std::string_view text) {
  const Vec2 point = mustReach(field);
  Input& input = scene().input();
  input.press(point);
  input.release(point);
  if (!input.focus()) throw Failure(field.path() + " is not an input field");
  while (!input.focus()->value().empty()) input.eraseLetter();
  input.type(text);
  frame();
}

void Driver::back() {
  scene().back();
  frame();
}

void Driver::shot(const std::filesystem::path& file, int height) {
  DrawList list;
  game().draw(list);
  // A bare file name has no parent folder to create.
  if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path());
  if (!Screenshots(device_.fonts()).save(list, file, height)) throw Failure("cannot write " + file.string());
}

}  // namespace qv::playtest
