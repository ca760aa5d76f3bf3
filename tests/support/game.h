// The base of every test that runs a game. Nothing may be missing at its end.
#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "data/keys.h"
#include "playtest/driver.h"

namespace qv::test {

// No story is told on it.
inline constexpr int kQuietDay = 1000;

class GameTest : public testing::Test {
 protected:
  // The game's own, or what the test writes to `baked_`.
  enum class Content { Real, Written };

  explicit GameTest(Content content = Content::Real)
      : driver_({.baked = content == Content::Real ? playtest::bakedFolder() : baked_.path(), .registry = &registry_}) {
  }
  void TearDown() override { EXPECT_EQ(driver_.missingCount(), 0); }

  void run(std::string_view script) { driver_.run(script); }
  Scene& scene() { return driver_.scene(); }
  Prefs& prefs() { return driver_.prefs(); }
  Object& object(std::string_view path) { return driver_.object(path); }
  bool shown(std::string_view path) { return object(path).shown(); }
  std::string text(std::string_view path) { return object(path).text().get(); }
  std::string word(std::string_view key) { return driver_.game().words().text(key); }

  TemporaryFolder baked_;
  Registry registry_ = gameComponents();
  playtest::Driver driver_;
};

}  // namespace qv::test
