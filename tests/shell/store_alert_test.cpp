// Trouble with the save file, as the player hears of it.
#include <gmock/gmock.h>

#include "engine/core/files.h"
#include "engine/scene/game.h"
#include "playtest/driver.h"

namespace qv {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Each language gets a fresh driver. For "ja" the alert opens in Japanese and still holds the
// English sentence, while "fr" opens in English.
TEST(StoreAlert, SpeaksTheDevicesLanguageAndEnglishAndNamesTheFile) {
  for (const auto& [locale, opening] : {std::pair{"ja", "セーブファイル"}, {"fr", "The save file"}}) {
    playtest::Driver driver;
    driver.device().locale = locale;
    // Written before the start, so that the game finds the damaged file as it loads.
    writeFile(driver.device().home() / Game::kStoreFile, "not a save");
    driver.start();
    EXPECT_THAT(driver.device().alerts,
                ElementsAre(AllOf(StartsWith(opening), HasSubstr("a new game begins"), HasSubstr(".damaged-1"))));
  }
}

}  // namespace
}  // namespace qv
