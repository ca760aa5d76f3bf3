/*
 * Checks that a preferences store survives closing, damage, failed writes and being killed.
 * Changes live in memory until a commit takes them to the file, and opening a store on the same
 * path reads them back. One store at a time may hold a path, so the tests close each in a scope of
 * its own before reopening. Problems met while opening or writing arrive as alerts, which the
 * tests compare along with the values.
 */
#include "engine/store/prefs_file.h"

#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/files.h"
#include "engine/core/random.h"

namespace qv {
namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

struct Store {
  explicit Store(const fs::path& path)
      : file(path, prefs, [this](std::string_view word, const std::string& detail) {
          alerts.push_back(std::string(word) + " " + detail);
        }) {}

  // Must stay ahead of file, as must alerts: members are built in order of declaration, and
  // opening the file fills prefs and may already report an alert.
  Prefs prefs;
  std::vector<std::string> alerts;
  PrefsFile file;
};

class PrefsFileTest : public testing::Test {
 protected:
  TemporaryFolder home_;
  // Initialised from home_, which therefore has to be declared first.
  fs::path path_ = home_.path() / "saves" / "store.db";
};

TEST_F(PrefsFileTest, KeepsTypedValuesAndShowsNoneInTheClear) {
  StringMap<Prefs::Value> written;
  {
    Store store(path_);
    store.prefs.setInt("Gold", -1234567);
    store.prefs.setFloat("Volume", 0.1f);
    // The length is given because the text holds a zero byte, where a plain literal would end: 7
    // letters, the zero and two Korean letters of 3 bytes make 14.
    store.prefs.setString("Motto", std::string_view("moonlit\0공주", 14));
    store.prefs.setString("7", "");
    store.prefs.setInt("Gone", 1);
    store.file.commit();
    store.prefs.erase("Gone");
    store.file.commit();
    written = store.prefs.all();
    // Looks through whatever lies in the folder, so files kept beside the store are searched too.
    for (const auto& entry : fs::directory_iterator(path_.parent_path())) {
      const std::string bytes = *readFile(entry.path());
      for (const char* secret : {"moonlit", "1234567", "Motto"}) EXPECT_FALSE(contains(bytes, secret)) << secret;
    }
    // Set after the last commit and after the copy in written, so closing the store must not save
    // it.
    store.prefs.setInt("NeverCommitted", 1);
  }
  const Store again(path_);
  EXPECT_EQ(again.prefs.all(), written);
  EXPECT_THAT(again.prefs.unsaved(), IsEmpty());
  EXPECT_THAT(again.alerts, IsEmpty());
}

TEST_F(PrefsFileTest, RefusesASecondCopy) {
  Store first(path_);
  // The refusal must leave the first store able to commit without an alert.
  EXPECT_THROW(Store{path_}, StoreInUse);
  first.prefs.setInt("Day", 2);
  first.file.commit();
  EXPECT_THAT(first.alerts, IsEmpty());
}

TEST_F(PrefsFileTest, SetsADamagedFileAsideUntouched) {
  const std::function<void(std::string&)> damages[] = {
      [](std::string& bytes) { bytes.clear(); },
      [](std::string& bytes) { bytes.resize(1); },
      [](std::string& bytes) { bytes.resize(bytes.size() / 2); },
      [](std::string& bytes) { bytes.resize(bytes.size() - 100); },
      [](std::string& bytes) { bytes.assign(bytes.size(), 'x'); },
      // Here and there, since a single byte may fall where nothing is kept.
      [](std::string& bytes) {
        // The first half stays intact, so damage behind a sound beginning has to be noticed too.
        for (size_t at = bytes.size() / 2; at < bytes.size(); at += 499) bytes[at] ^= 1;
      },
  };
  int count = 0;
  for (const auto& damage : damages) {
    // The count also numbers the file set aside. The rounds share one folder, so the files of
    // earlier rounds remain and the number goes up by one each time.
    SCOPED_TRACE(++count);
    {
      Store store(path_);
      for (int slot = 0; slot < 100; ++slot) store.prefs.setString(std::to_string(slot), std::string(200, 'a'));
      store.file.commit();
    }
    std::string bytes = *readFile(path_);
    damage(bytes);
    writeFile(path_, bytes);

    const Store store(path_);
    const std::string aside = path_.string() + ".damaged-" + std::to_string(count);
    EXPECT_THAT(store.alerts, ElementsAre(HasSubstr("STORE_SET_ASIDE " + aside)));
    EXPECT_THAT(store.prefs.all(), IsEmpty());
    EXPECT_TRUE(readFile(aside) == bytes);
  }
}

TEST_F(PrefsFileTest, SaysAFailedWriteOnceAndTriesAgain) {
  {
    Store store(path_);
    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Only the soft limit drops to one byte. The hard limit is kept, or the usual value could not
    // be put back below.
    const rlimit fullDisk{1, usual.rlim_max};
    // By default this signal ends the process; ignored, it lets the write fail with an error that
    // the store can report.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &fullDisk);
    for (const char* key : {"A", "B", "C"}) {
      store.prefs.setInt(key, 1);
      store.file.commit();
    }
    setrlimit(RLIMIT_FSIZE, &usual);
    // Nothing has changed since the last failure, so this commit has to write what the three
    // failed ones still owe.
    store.file.commit();
    EXPECT_THAT(store.alerts, ElementsAre(HasSubstr("STORE_NOT_WRITTEN")));
  }
  EXPECT_EQ(Store(path_).prefs.all().size(), 3u);
}

TEST_F(PrefsFileTest, AKillLeavesTheStateOfSomeCommit) {
  constexpr int kSlots = 20;
  const auto slot = [](int frame) { return "Slot_" + std::to_string(frame % kSlots); };
  Random random(1);
  int lastFrame = 0;
  // Goes on past 40 rounds until some commit has been seen, so the test cannot pass on empty
  // stores alone.
  for (int round = 0; round < 40 || lastFrame == 0; ++round) {
    const pid_t game = fork();
    if (game == 0) {
      Store store(path_);
      // The child never leaves this loop, so it cannot run on into the parent's checks. Each
      // commit moves the value one slot on and records the frame with it: at frame 20 only Slot_0
      // and Frame exist.
      for (int frame = store.prefs.getInt("Frame");; ++frame) {
        store.prefs.erase(slot(frame));
        store.prefs.setString(slot(frame + 1), std::string(6000, 'i'));
        store.prefs.setInt("Frame", frame + 1);
        store.file.commit();
      }
    }
    // The longest possible delay grows by a millisecond a round, so kills fall both during opening
    // and among later commits.
    usleep(random.draw(0, 1000 * (round + 1)));
    kill(game, SIGKILL);
    // Waits until the child is really gone; while it lived, it could still hold the store that is
    // opened next.
    waitpid(game, nullptr, 0);

    const Store store(path_);
    const int frame = store.prefs.getInt("Frame");
    ASSERT_THAT(store.alerts, IsEmpty());
    ASSERT_GE(frame, lastFrame);
    // A commit torn in two would show as a missing slot, or as two slots beside Frame.
    ASSERT_EQ(store.prefs.all().size(), frame > 0 ? 2u : 0u);
    ASSERT_EQ(store.prefs.has(slot(frame)), frame > 0);
    lastFrame = frame;
  }
}

}  // namespace
}  // namespace qv
