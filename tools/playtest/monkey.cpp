#include "playtest/monkey.h"

#include <algorithm>
#include <span>

#include "engine/core/lookup.h"
#include "engine/ui/bindings.h"
#include "shell/scene_flow.h"

namespace qv::playtest {
namespace {

constexpr int kTriesForAJob = 3;
// The road to a battle, its end first: she takes the first step that she can reach.
constexpr std::string_view kRoad[] = {"Answer",        "Skip",           "NextTeam",  "EnterDungeon",
                                      "SelectDungeon", "OpenBattleDoor", "GameStart", "ClickDungeon"};
constexpr std::string_view kClosers[] = {"Close", "Cancel", "ConfirmNo", "ConfirmCommon(N)", "Skip", "Answer"};
// What throws away a battle or a launch weighs as if she had done it many times already.
constexpr std::string_view kRash[] = {"ExitGame", "GoToLobby", "ReStart"};
constexpr int kRashness = 8;

bool mentions(std::string_view job, std::span<const std::string_view> words) {
  return std::ranges::any_of(words, [&](std::string_view word) { return contains(job, word); });
}

std::string withoutDigits(std::string name) {
  std::erase_if(name, [](char letter) { return letter >= '0' && letter <= '9'; });
  return name;
}

// A button is known by its handler; what is dragged or dropped on, by the panel that it lies in.
std::string jobOf(const Object& object, Gesture gesture) {
  const auto* bindings = object.get<Bindings>();
  if (!bindings || gesture != Gesture::Tap) return withoutDigits(object.path());
  const Binding* tapped = findRow(bindings->list(), Gesture::Tap, &Binding::gesture);
  const Binding& binding = tapped ? *tapped : bindings->list().front();
  // Some windows are closed by the handler that opens them.
  if (object.name == "Button_Close") return "Close by " + binding.operation;
  const bool standsApart = binding.operation == "ConfirmCommon" || binding.argument == "UNLIMITED";
  return standsApart ? fmt::format("{}({})", binding.operation, binding.argument.value()) : binding.operation;
}

void forEachShown(Object& object, const std::function<void(Object&)>& visit) {
  visit(object);
  for (Object* child : object.children()) {
    if (child->active()) forEachShown(*child, visit);
  }
}

}  // namespace

void Monkey::act() {
  if (!driver_.running()) driver_.start();
  if (driver_.device().elapsed >= moodEnds_) changeMood();
  const bool inBattle = isBattle(driver_.scene());
  if (mood_ == Mood::Roam || random_.draw(0, 10) == 0) {
    roam();
  } else if (inBattle && !showsResult(driver_) && !driver_.scene().find("ChatWindow") &&
             driver_.scene().timeScale() > 0) {
    fightFor(driver_, random_.between(0.5f, 3));
  } else if (inBattle && showsResult(driver_)) {
    if (random_.draw(0, 2) == 0 || !tapJob([](std::string_view job) { return job.starts_with("Next"); })) roam();
  } else if (driver_.scene().find("ChatWindow") && random_.draw(0, 8) > 0) {
    // Skipping a story would also skip its question.
    tapJob([](std::string_view job) { return job == "SpeedChange" || job == "Answer"; });
  } else {
    goOnward();
  }
  // Mostly at a human pace, but also within the same moment.
  if (random_.draw(0, 4) > 0) driver_.wait(random_.between(0, 0.6f));
}

void Monkey::changeMood() {
  const int roamsOutOfTen = isBattle(driver_.scene()) ? 3 : 7;
  mood_ = random_.draw(0, 10) < roamsOutOfTen ? Mood::Roam : Mood::Onward;
  moodEnds_ = driver_.device().elapsed + std::chrono::duration<float>(random_.between(3, 30));
}

void Monkey::roam() {
  const int roll = random_.draw(0, 100);
  if (driver_.scene().input().focus() && roll < 30) return type();
  if (roll < 2) return driver_.back();
  if (roll < 8) return driver_.tapAt(anywhere());
  if (roll < 11) return hold();
  if (roll < 13) return driver_.scene().input().wheel(anywhere(), random_.between(-9, 9));
  roll < 82 ? tap() : drag();
}

void Monkey::tap() { driver_.tapAt(aim(Gesture::Tap)); }

void Monkey::drag() {
  const Vec2 from = aim(Gesture::Drag);
  const Vec2 to = random_.draw(0, 5) > 0 ? aim(Gesture::Drop) : anywhere();
  driver_.dragAlong(from, [&] { return to; });
}

// The game goes on under a finger that stays down, and the finger may be lost, or the back key pressed meanwhile.
void Monkey::hold() {
  const bool drags = random_.draw(0, 2) == 0;
  Vec2 point = aim(drags ? Gesture::Drag : Gesture::Tap);
  driver_.scene().input().press(point);
  if (drags) driver_.scene().input().move(point = aim(Gesture::Drop));
  if (random_.draw(0, 8) == 0) driver_.back();
  driver_.wait(random_.between(0, 3));
  if (!driver_.running()) return;
  random_.draw(0, 4) == 0 ? driver_.scene().input().cancel() : driver_.scene().input().release(point);
  driver_.frame();
}

void Monkey::type() {
  constexpr std::string_view kTyped[] = {"a", " ", "<color=#", "\n", "공주", "\xff\xc3", "|:*^", "{}%s"};
  Input& input = driver_.scene().input();
  random_.draw(0, 3) == 0 ? input.eraseLetter() : input.type(random_.pick(kTyped));
  driver_.frame();
}

bool Monkey::closeSomething() {
  return tapJob([](std::string_view job) { return mentions(job, kClosers); });
}

void Monkey::goOnward() {
  // On the map she dawdles, or every battle would be in the dungeon that was chosen for her.
  if (driver_.scene().find("SelectMap") && random_.draw(0, 3) > 0) {
    if (tapJob([](std::string_view job) { return job == "GameModeChange"; })) return;
    if (tapJob([](std::string_view job) { return job.starts_with("ClickDungeon"); })) return;
  }
  const Choices all = choices(Gesture::Tap);
  for (const std::string_view step : kRoad) {
    Choices onTheRoad = all;
    std::erase_if(onTheRoad, [&](const Choice& choice) { return !choice.job.starts_with(step); });
    if (const auto point = choose(std::move(onTheRoad))) return driver_.tapAt(*point);
  }
  if (!closeSomething()) driver_.frame();
}

Monkey::Choices Monkey::choices(Gesture gesture) const {
  Choices found;
  forEachShown(driver_.scene().root(), [&](Object& object) {
    if (!std::ranges::any_of(object.all<Control>(), [&](const Control* control) { return control->wants(gesture); }))
      return;
    if (const Button* button = object.get<Button>(); button && !button->enabled()) return;
    std::string job = jobOf(object, gesture);
    Choice* choice = findRow(found, job, &Choice::job);
    if (!choice) choice = &found.emplace_back(Choice{std::move(job)});
    choice->controls.push_back(&object);
  });
  return found;
}

std::optional<Vec2> Monkey::choose(Choices from) {
  // The less she has tried a job, the likelier it is to come first.
  std::vector<std::pair<float, Choice*>> order;
  for (Choice& choice : from) {
    const int tries = (tried_[choice.job] + 2) * (mentions(choice.job, kRash) ? kRashness : 1);
    order.emplace_back(random_.between(0, 1) * std::sqrt(static_cast<float>(tries)), &choice);
  }
  std::ranges::sort(order);
  for (const auto& [rank, choice] : order) {
    std::vector<Object*>& controls = choice->controls;
    for (int tries = 0; tries < kTriesForAJob && !controls.empty(); ++tries) {
      const auto chosen = controls.begin() + random_.draw(0, static_cast<int>(controls.size()));
      if (const auto point = Driver::reach(**chosen)) {
        ++tried_[choice->job];
        return point;
      }
      controls.erase(chosen);
    }
  }
  return std::nullopt;
}

bool Monkey::tapJob(const std::function<bool(std::string_view)>& wanted) {
  Choices some = choices(Gesture::Tap);
  std::erase_if(some, [&](const Choice& choice) { return !wanted(choice.job); });
  const auto point = choose(std::move(some));
  if (point) driver_.tapAt(*point);
  return point.has_value();
}

Vec2 Monkey::anywhere() {
  const float x = random_.between(kScreen.min.x, kScreen.max.x);
  return {x, random_.between(kScreen.min.y, kScreen.max.y)};
}

Vec2 Monkey::aim(Gesture gesture) {
  const auto point = choose(choices(gesture));
  return point ? *point : anywhere();
}

void monkey(Driver& driver, float seconds) {
  const auto end = driver.device().elapsed + std::chrono::duration<float>(seconds);
  for (Monkey monkey(driver); driver.device().elapsed < end;) {
    monkey.act();
    // A new launch counts from nothing, which must not hide what this one missed.
    if (!driver.running() && driver.missingCount() > 0) throw Failure("something was missing before the game quit");
  }
  if (!driver.running()) driver.start();
}

}  // namespace qv::playtest
