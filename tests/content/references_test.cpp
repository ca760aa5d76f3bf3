// The content check: everything that baked content names must exist. Each fault is told with its file and line.
#include <gtest/gtest.h>
#include <utf8.h>

#include <algorithm>
#include <array>
#include <map>
#include <set>

#include "engine/scene/tree_builder.h"
#include "engine/ui/bindings.h"
#include "support/content.h"

namespace qv {
namespace {

class Content : public test::ContentTest {
 protected:
  // SetActive is accepted by name alone, without a search of the component types; any other
  // operation must be listed by at least one of them.
  static bool anyComponentTakes(std::string_view operation) {
    return operation == "SetActive" || std::ranges::any_of(gameComponents().types(), [&](const auto& type) {
             return type.second.operations.contains(operation);
           });
  }

  // A template's bindings may lead out of it, into whichever scene it is put in.
  static void checkBindings(const Object& top, bool wholeScene) {
    // Visits the bindings found under `top`, so the same check serves a scene's root and a single
    // built template.
    top.each<Bindings>([&](const Bindings& bindings) {
      for (const Binding& binding : bindings.list()) {
        const Object* target = bindings.targetOf(binding);
        // A target that is found must take the operation itself. One that is not found is a fault
        // in a whole scene; in a template it may still come from the surrounding scene, so there
        // it is enough that some component knows the operation.
        const bool taken =
            target ? target->takes(binding.operation) : !wholeScene && anyComponentTakes(binding.operation);
        EXPECT_TRUE(taken) << bindings.source() << ": nothing takes " << binding.target << "." << binding.operation;
      }
    });
  }

  // Curves name their targets by a path from the animator's object, with "." for that object
  // itself. A renamed or moved child would leave its curve nothing to act on.
  static void checkAnimatedObjects(const Object& top) {
    top.each<Animator>([](const Animator& animator) {
      if (!animator.controller()) return;
      for (const AnimationState& state : animator.controller()->states) {
        for (const Curve& curve : state.clip->objectCurves) {
          EXPECT_TRUE(curve.target == "." || animator.object().child(curve.target))
              << animator.object().path() << " has no " << curve.target << " to animate";
        }
      }
    });
  }

  // Returns how many characters it looked at.
  size_t checkGlyphs(pugi::xml_node where, std::string_view text, Language face) {
    // The font is asked by code point, not by byte: "é" is two bytes of UTF-8 but one look-up.
    // Text that is not valid UTF-8 throws here.
    const std::u32string codes = utf8::utf8to32(std::string(text));
    for (const char32_t code : codes) {
      // Control codes such as a line break need no glyph, so everything below the space is let
      // through.
      EXPECT_TRUE(code < U' ' || device_.fonts().has(code, face))
          << test::sourceOf(where) << fmt::format(": the font lacks U+{:04X}", static_cast<uint32_t>(code));
    }
    // Control codes are counted too, and an empty text gives 0.
    return codes.size();
  }

  // "Controller/Enemy/X" gives "Controller/Enemy", the form of the keys the tests count under. A
  // path without a slash comes back whole, since `rfind` then gives npos.
  static std::string folderOf(const std::string& path) { return path.substr(0, path.rfind('/')); }
};

// What the content must hold at least, so that a check that finds nothing fails.
constexpr int kEnemies = 59;
constexpr int kPrincesses = 12;

TEST_F(Content, ScenesAndTemplatesAreWhole) {
  std::set<std::string> scenes;
  for (const std::string& path : documents("scene")) {
    // The scene is built from the path without its first folder, so "Folder/Main" becomes "Main".
    Scene scene(game_, path.substr(path.find('/') + 1));
    scenes.insert(scene.name());
    checkBindings(scene.root(), true);
    checkAnimatedObjects(scene.root());
  }
  // The sets must match exactly: a scene that is missing fails, and so does a new one until its
  // name is added here.
  EXPECT_EQ(scenes, (std::set<std::string>{"Battle", "KitGallery", "Loading", "Main", "Splash"}));
  // A bare scene to build the templates in, as they need a root to hang from.
  Scene empty(game_);
  std::map<std::string, int> templates;
  for (const std::string& path : documents("template")) {
    const Object& made = TreeBuilder(empty).buildTemplate(path, empty.root());
    checkBindings(made, false);
    checkAnimatedObjects(made);
    ++templates[folderOf(path)];
  }
  // A folder that was never counted reads as 0 through `operator[]`, so a renamed folder fails
  // here instead of passing unchecked.
  EXPECT_EQ(std::pair(templates["Enemy"], templates["Princess"]), std::pair(kEnemies, kPrincesses));
}

TEST_F(Content, AnimationEventsNameOperations) {
  // A set, so that identical messages are told once and in sorted order.
  std::set<std::string> faults;
  std::map<std::string, int> calling;  // documents, by folder
  for (const std::string& path : documents("")) {
    const pugi::xpath_node_set calls = resources().document(path).select_nodes(".//event[@call]");
    for (const pugi::xpath_node& found : calls) {
      const std::string operation = found.node().attribute("call").value();
      if (!anyComponentTakes(operation)) faults.insert(test::sourceOf(found.node()) + ": no operation " + operation);
    }
    // Counts documents, not events: a controller with five calls adds 1, and one without any adds
    // nothing and so falls short of the expected total.
    if (!calls.empty()) ++calling[folderOf(path)];
  }
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
  // Every enemy's controller and every princess's clips.
  EXPECT_EQ(std::pair(calling["Controller/Enemy"], calling["Clips/Princess"]), std::pair(kEnemies, kPrincesses));
}

TEST_F(Content, ControllersAndClipsLoad) {
  std::map<std::string, int> loaded;  // by folder
  // Both kinds of document go through the same loader, and each must yield a controller.
  for (const char* kind : {"controller", "clips"}) {
    for (const std::string& path : documents(kind)) {
      const Controller* controller = Controller::load(resources(), path);
      // Stops the whole test at the first document that does not load; the counts below would be
      // short anyway.
      ASSERT_TRUE(controller) << path << " has no state";
      ++loaded[folderOf(path)];
      for (const AnimationState& state : controller->states) {
        for (const Curve& curve : state.clip->objectCurves) {
          for (const std::string& sprite : curve.sprites) resources().sprite(sprite);
        }
      }
    }
  }
  EXPECT_EQ(std::pair(loaded["Controller/Enemy"], loaded["Clips/Princess"]), std::pair(kEnemies, kPrincesses));
}

TEST_F(Content, TheFontHasEveryGlyph) {
  // One running total for each language column, starting from zero.
  std::array<size_t, kLanguageColumns.size()> looked{};
  for (const std::string& path : documents("")) {
    for (const pugi::xpath_node& found : resources().document(path).select_nodes(".//text | .//word")) {
      const pugi::xml_node element = found.node();
      // The plain `text` attribute is checked against the English face, but its count is dropped:
      // the totals measure the language columns alone. An absent attribute reads as empty and adds
      // nothing.
      checkGlyphs(element, element.attribute("text").value(), Language::English);
      for (size_t column = 0; column < kLanguageColumns.size(); ++column) {
        // The column's index is cast to the language, so the order of `kLanguageColumns` must
        // match that of the enum; otherwise texts would be checked against another language's
        // face.
        looked.at(column) +=
            checkGlyphs(element, element.attribute(kLanguageColumns[column]).value(), static_cast<Language>(column));
      }
    }
  }
  // The word table alone has thousands of characters in each language.
  for (const size_t count : looked) EXPECT_GT(count, 1000u);
}

}  // namespace
}  // namespace qv
