// The real scene "Main", on its title, with an ear on the loudspeaker.
#pragma once

#include "shell/shell.h"
#include "support/game.h"

namespace qv::test {

// Stands in for a manager that the shell calls by name.
class Listener : public Component {
 public:
  static void expose(Operations<Listener>& ops) {
    for (const char* name : {"ResetDungeon_Step_2", "OpenDungeon", "DeleteStopSecond"}) {
      ops.add(name, [](Listener& self) { ++self.calls; });
    }
  }
  int calls = 0;
};

class MainScene : public GameTest {
 protected:
  MainScene() {
    registry_.add<Listener>("Listener");
    driver_.start(kMainScene);
    driver_.device().onSound = [this](const std::filesystem::path& file) { heard_.push_back(file.stem()); };
  }

  std::vector<std::string> takeHeard() { return std::exchange(heard_, {}); }

  void enterLobby() {
    prefs().setInt(keys::Day, kQuietDay);
    prefs().setString(keys::TargetScene, kMainScene);
    driver_.start(kMainScene);
  }
  Listener& replace(const std::string& manager) {
    if (Object* real = scene().locate(manager)) real->name.clear();
    return scene().root().addChild(manager).add<Listener>();
  }

  std::vector<std::string> heard_;
};

}  // namespace qv::test
