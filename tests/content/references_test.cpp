// The content check: everything that baked content names must exist. Each fault is told with its file and line.
#include <gtest/gtest.h>
#include <utf8.h>

#include <algorithm>
#include <set>

#include "engine/scene/tree_builder.h"
#include "engine/ui/bindings.h"
#include "support/content.h"

namespace qv {
namespace {

class Content : public test::ContentTest {
 protected:
  static bool anyComponentTakes(std::string_view operation) {
    return operation == "SetActive" || std::ranges::any_of(gameComponents().types(), [&](const auto& type) {
             return type.second.operations.contains(operation);
           });
  }

  // A template's bindings may lead out of it, into whichever scene it is put in.
  static void checkBindings(const Object& top, bool wholeScene) {
    top.each<Bindings>([&](const Bindings& bindings) {
      for (const Binding& binding : bindings.list()) {
        const Object* target = bindings.targetOf(binding);
        const bool taken =
            target ? target->takes(binding.operation) : !wholeScene && anyComponentTakes(binding.operation);
        EXPECT_TRUE(taken) << bindings.source() << ": nothing takes " << binding.target << "." << binding.operation;
      }
    });
  }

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

  void checkGlyphs(pugi::xml_node where, std::string_view text, Language face) {
    for (const char32_t code : utf8::utf8to32(std::string(text))) {
      EXPECT_TRUE(code < U' ' || device_.fonts().has(code, face))
          << test::sourceOf(where) << fmt::format(": the font lacks U+{:04X}", static_cast<uint32_t>(code));
    }
  }
};

TEST_F(Content, ScenesAndTemplatesAreWhole) {
  for (const std::string& path : documents("scene")) {
    Scene scene(game_, path.substr(path.find('/') + 1));
    checkBindings(scene.root(), true);
    checkAnimatedObjects(scene.root());
  }
  Scene empty(game_);
  for (const std::string& path : documents("template")) {
    const Object& made = TreeBuilder(empty).buildTemplate(path, empty.root());
    checkBindings(made, false);
    checkAnimatedObjects(made);
  }
}

TEST_F(Content, AnimationEventsNameOperations) {
  std::set<std::string> faults;
  for (const std::string& path : documents("")) {
    for (const pugi::xpath_node& found : resources().document(path).select_nodes(".//event[@call]")) {
      const std::string operation = found.node().attribute("call").value();
      if (!anyComponentTakes(operation)) faults.insert(test::sourceOf(found.node()) + ": no operation " + operation);
    }
  }
  for (const std::string& fault : faults) ADD_FAILURE() << fault;
}

TEST_F(Content, ControllersAndClipsLoad) {
  for (const char* kind : {"controller", "clips"}) {
    for (const std::string& path : documents(kind)) {
      const Controller* controller = Controller::load(resources(), path);
      ASSERT_TRUE(controller) << path << " has no state";
      for (const AnimationState& state : controller->states) {
        for (const Curve& curve : state.clip->objectCurves) {
          for (const std::string& sprite : curve.sprites) resources().sprite(sprite);
        }
      }
    }
  }
}

TEST_F(Content, TheFontHasEveryGlyph) {
  for (const std::string& path : documents("")) {
    for (const pugi::xpath_node& found : resources().document(path).select_nodes(".//text | .//word")) {
      const pugi::xml_node element = found.node();
      checkGlyphs(element, element.attribute("text").value(), Language::English);
      for (size_t column = 0; column < kLanguageColumns.size(); ++column) {
        checkGlyphs(element, element.attribute(kLanguageColumns[column]).value(), static_cast<Language>(column));
      }
    }
  }
}

}  // namespace
}  // namespace qv
