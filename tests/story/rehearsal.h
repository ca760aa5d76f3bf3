// The real dialogue player, window and scenario on the bare stage of rehearsal.xml.
#pragma once

#include <gmock/gmock.h>

#include "bake/expand.h"
#include "data/keys.h"
#include "playtest/driver.h"
#include "story/chat_manager_cntr.h"

namespace qv::test {

struct Notes : Service {
  explicit Notes(Game&) {}
  std::vector<std::string> calls;
};

// Stands in for everything that the story calls by name.
class Understudy : public Component {
 public:
  static void expose(Operations<Understudy>& operations) {
    for (const std::string name : {"BattleStart_Slow", "IE_ShowResult", "GetPrincess", "SendAchievement"}) {
      operations.add(name, [name](Understudy& self, std::string value) { self.note(name + " " + value); });
    }
    operations.add("StoryLevelUp", [](Understudy& self) { self.note("StoryLevelUp " + self.object().name); });
    operations.add("BattleMessage", [](Understudy&, std::string) {});
    operations.add("SetBattleStartTime", [](Understudy&, DateTime) {});
    operations.add("SetBattleBackGround", [](Understudy&, std::string) {});
    operations.add("SetStoryEnemy", [](Understudy& self, StoryCast cast) {
      for (const StoryActor& actor : cast) self.scene()["PositionPoint"][actor.point];
    });
    operations.add("SetStoryPrincess", &Understudy::place);
  }

 private:
  void note(std::string call) { game().service<Notes>().calls.push_back(std::move(call)); }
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

class Rehearsal : public testing::Test {
 protected:
  Rehearsal() {
    namespace fs = std::filesystem;
    for (const auto& entry : fs::directory_iterator(playtest::bakedFolder())) {
      if (entry.path().filename() != "Scene") fs::create_symlink(entry, baked_.path() / entry.path().filename());
    }
    const fs::path source = SOURCE_FOLDER;
    const auto stage = bake::expand(source / "content", source / "tests/story/rehearsal.xml");
    writeFile(baked_.path() / "Scene/Rehearsal.xml", bake::serialize(stage.document_element(), bake::Sources::Keep));
    registry_.add<Understudy>("Understudy");
    driver_.start("Rehearsal");
  }
  void TearDown() override { EXPECT_EQ(driver_.missingCount(), 0); }

  Chat_Manager_Cntr& chat() { return Chat_Manager_Cntr::in(driver_.scene()); }
  Prefs& prefs() { return driver_.prefs(); }
  const Scenario& scenario() { return Scenario::of(driver_.game().resources()); }
  std::vector<std::string> takeCalls() { return std::exchange(driver_.game().service<Notes>().calls, {}); }
  bool shown(std::string_view path) { return driver_.object(path).shown(); }
  bool playing() { return chat().running("IE_Say"); }
  void playOut() {
    ASSERT_TRUE(driver_.until(600, [&] { return !playing(); }));
  }

  TemporaryFolder baked_;
  Registry registry_ = gameComponents();
  playtest::Driver driver_{{.baked = baked_.path(), .registry = &registry_}};
};

}  // namespace qv::test
