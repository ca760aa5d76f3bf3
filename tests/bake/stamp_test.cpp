/*
 * Checks that a written stamp stops holding after a change to the sources, the program or the
 * baked output.
 */
#include "bake/stamp.h"

#include <gtest/gtest.h>

#include <functional>

#include "engine/core/files.h"

namespace qv::bake {
namespace {

namespace fs = std::filesystem;

TEST(Stamp, HoldsUntilASourceTheProgramOrAnOutputChanges) {
  const TemporaryFolder folder;
  const fs::path content = folder.path() / "content", program = folder.path() / "bake", baked = folder.path() / "baked";
  for (const fs::path& file : {content / "art/a.svg", program, baked / "a.sprite"}) writeFile(file, "1");
  // The first change sets the time back, so a check for newer files alone would miss it.
  const std::function<void()> changes[] = {
      [&] { fs::last_write_time(content / "art/a.svg", fs::file_time_type::clock::now() - std::chrono::hours(1)); },
      [&] { fs::rename(content / "art/a.svg", content / "art/b.svg"); },
      [&] { writeFile(program, "22"); },
      [&] { fs::remove(baked / "a.sprite"); },
  };
  for (const auto& change : changes) {
    // A new stamp is written before each change, so each is judged alone although their effects
    // pile up in the folder.
    Stamp(content, program, baked).write();
    EXPECT_TRUE(Stamp(content, program, baked).holds());
    change();
    EXPECT_FALSE(Stamp(content, program, baked).holds()) << "change " << &change - changes;
  }
}

}  // namespace
}  // namespace qv::bake
