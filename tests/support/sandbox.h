// A game on content written inside the test, with a component that notes what happens to it.
#pragma once

#include "support/game.h"

namespace qv::test {

// The notes go to the store, which outlives scenes.
class Probe : public Component {
 public:
  static void expose(Operations<Probe>& ops) {
    ops.add("Note", &Probe::note);
    ops.add("Double", [](Probe& self, int number) { self.note(std::to_string(number * 2)); });
    ops.add("Event",
            [](Probe& self, std::string_view text, float number) { self.note(std::string(text) + floatText(number)); });
    ops.add("Trigger", [](Probe& self, std::string_view name) { self.object().animator().trigger(name); });
  }
  void note(std::string_view what) { prefs().setString("notes", prefs().getString("notes") + std::string(what) + " "); }

 private:
  void configure(Attributes& attributes) override {
    loud_ = attributes.flag("loud");
    watches_ = attributes.flag("watch");
  }
  void onCreate() override { announce("create:"); }
  // Where its object stands across the frame, with `watch`.
  void onUpdate() override {
    if (!watches_) return Component::onUpdate();
    note("update:" + floatText(object().position.x));
  }
  void onLateUpdate() override { note("late:" + floatText(object().position.x)); }
  void onStart() override { announce("start:"); }
  void announce(const char* step) {
    if (loud_) note(step + object().name);
  }

  bool loud_ = false;
  bool watches_ = false;
};

class Sandbox : public GameTest {
 protected:
  Sandbox() : GameTest(Content::Written) {
    registry_.add<Probe>("Probe");
    write("XML/Lang", "<WordList/>");
  }

  // These tests ask for what is not there on purpose, and count it themselves.
  void TearDown() override {}

  void write(const std::string& path, std::string_view xml) { writeFile(baked_.path() / (path + ".xml"), xml); }
  // The scene also holds an object "P" with a Probe.
  void open(const std::string& objects = {}) {
    write("Scene/Test", "<scene><object name='P' script='Probe'/>" + objects + "</scene>");
    driver_.start("Test");
  }
  void frames(int count) { driver_.wait(static_cast<float>(count) / 60); }

  Probe& probe(std::string_view path = "P") { return object(path).require<Probe>(); }
  // What was noted since the last call.
  std::string notes() {
    const std::string all = prefs().getString("notes");
    prefs().erase("notes");
    return std::string(trim(all));
  }
};

}  // namespace qv::test
