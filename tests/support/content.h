// For the content check: a game that has not started, whose every complaint about content fails the test.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>

#include "playtest/driver.h"

namespace qv::test {

inline std::string sourceOf(pugi::xml_node element) {
  return std::string("content/") + element.attribute("_src").value();
}

class ContentTest : public testing::Test {
 protected:
  void SetUp() override { game_.trouble().keepQuiet(); }
  void TearDown() override {
    for (const std::string& fault : game_.trouble().missed()) ADD_FAILURE() << fault;
  }

  Resources& resources() { return game_.resources(); }

  // The paths of the XML resources whose element has that name, or of all of them.
  std::vector<std::string> documents(std::string_view element) {
    std::vector<std::string> paths;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(resources().folder())) {
      if (entry.path().extension() != ".xml") continue;
      const std::string path = entry.path().lexically_relative(resources().folder()).replace_extension().string();
      if (element.empty() || resources().document(path).name() == element) paths.push_back(path);
    }
    std::ranges::sort(paths);
    return paths;
  }

  TemporaryFolder home_;
  playtest::HeadlessDevice device_{home_.path()};
  Game game_{device_, gameComponents(), playtest::bakedFolder(), 1};
};

}  // namespace qv::test
