// The real dialogue player, window and scenario on the bare stage of rehearsal.xml.
#pragma once

#include "bake/expand.h"
#include "story/chat_manager_cntr.h"
#include "support/game.h"

namespace qv::test {

struct Notes : Service {
  explicit Notes(Game&) {}
  std::vector<std::string> calls;
};

// Stands in for everything that the story calls by name.
class Understudy : public Component {
 public:
  static void expose(Operations<Understudy>& ops) {
    // The name is a std::string that the lambda copies and keeps. "GetPrincess" called with "B" is
    // noted as "GetPrincess B".
    for (const std::string name : {"BattleStart_Slow", "IE_ShowResult", "GetPrincess", "SendAchievement"}) {
      ops.add(name, [name](Understudy& self, std::string value) { self.note(name + " " + value); });
    }
    ops.add("StoryLevelUp", [](Understudy& self) { self.note("StoryLevelUp " + self.object().name); });
    // This and the setters below are accepted but not noted, so tests that compare the whole list
    // of calls need not name them.
    ops.add("BattleMessage", [](Understudy&, std::string) {});
    ops.add("SetBattleStartTime", [](Understudy&, DateTime) {});
    ops.add("SetBattleBackGround", [](Understudy&, std::string) {});
    ops.add("SetStoryEnemy", [](Understudy& self, StoryCast cast) {
      for (const StoryActor& actor : cast) self.scene()["PositionPoint"][actor.point];
    });
    ops.add("SetStoryPrincess", &Understudy::place);
  }

 private:
  void note(std::string call) { game().service<Notes>().calls.push_back(std::move(call)); }
  // Replaces the whole team. Each body gets an Understudy of its own, so that StoryLevelUp can be
  // called on it and noted with its name, as in "StoryLevelUp Princess_D". At a point with "Enemy"
  // in its name the body is mirrored.
  void place(StoryCast cast) {
    scene()["Team"].destroyChildren();
    for (const StoryActor& actor : cast) {
      Object& body = scene()["Team"].addChild("Princess_" + actor.type);
      body.position = scene()["PositionPoint"][actor.point].position;
      body.scale.x = contains(actor.point, "Enemy") ? -1 : 1;
      body.add<Understudy>();
    }
  }
};

class Rehearsal : public GameTest {
 protected:
  Rehearsal() : GameTest(Content::Written) {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(playtest::bakedFolder())) {
      // The scene folder is not linked, because writing the rehearsal's scene through such a link
      // would put it into the real baked folder.
      if (entry.path().filename() != "Scene") fs::create_symlink(entry, baked_.path() / entry.path().filename());
    }
    const fs::path source = SOURCE_FOLDER;
    const auto stage = bake::expand(source / "content", source / "tests/story/rehearsal.xml");
    writeFile(baked_.path() / "Scene/Rehearsal.xml", bake::serialize(stage.document_element(), bake::Sources::Keep));
    // Must come before the start, as the stage is built from the registered components.
    registry_.add<Understudy>("Understudy");
    driver_.start("Rehearsal");
  }

  Chat_Manager_Cntr& chat() { return Chat_Manager_Cntr::in(scene()); }
  const Scenario& scenario() { return Scenario::of(driver_.game().resources()); }
  std::vector<std::string> takeCalls() { return std::exchange(driver_.game().service<Notes>().calls, {}); }
  bool playing() { return chat().running("IE_Say"); }
  void playOut() {
    // A failed ASSERT leaves this helper but not the test that called it.
    ASSERT_TRUE(driver_.until(600, [&] { return !playing(); }));
  }
};

}  // namespace qv::test
