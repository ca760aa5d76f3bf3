// The real scene "Main", on its title, with an ear on the loudspeaker.
#pragma once

#include <gmock/gmock.h>

#include "data/keys.h"
#include "playtest/driver.h"
#include "shell/shell.h"

namespace qv::test {

// Stands in for a manager that the shell calls by name.
class Listener : public Component {
 public:
  static void expose(Operations<Listener>& operations) {
    for (const char* name : {"ResetDungeon_Step_2", "OpenDungeon", "DeleteStopSecond"}) {
      operations.add(name, [](Listener& self) { ++self.calls; });
    }
  }
  int calls = 0;
};

class MainScene : public testing::Test {
 protected:
  MainScene() {
    registry_.add<Listener>("Listener");
    driver_.start(kMainScene);
    driver_.device().onSound = [this](const std::filesystem::path& file) { heard_.push_back(file.stem()); };
  }
  void TearDown() override { EXPECT_EQ(driver_.missingCount(), 0); }

  Scene& scene() { return driver_.scene(); }
  Prefs& prefs() { return driver_.prefs(); }
  Object& object(std::string_view path) { return driver_.object(path); }
  std::vector<std::string> takeHeard() { return std::exchange(heard_, {}); }

  // On a day that has no story.
  void enterLobby() {
    prefs().setInt(keys::Day, 1000);
    prefs().setString(keys::TargetScene, kMainScene);
    driver_.start(kMainScene);
  }
  Listener& replace(const std::string& manager) {
    if (Object* real = scene().locate(manager)) real->name.clear();
    return scene().root().addChild(manager).add<Listener>();
  }

  std::vector<std::string> heard_;
  Registry registry_ = gameComponents();
  playtest::Driver driver_{{.registry = &registry_}};
};

}  // namespace qv::test
