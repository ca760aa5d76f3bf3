#include <benchmark/benchmark.h>

#include "data/keys.h"
#include "playtest/driver.h"

namespace qv {
namespace {

// From no store at all to defaults, two princesses and both chapters' rewards on disk. The budget is 50 ms.
void FirstRun(benchmark::State& state) {
  const TemporaryFolder baked;
  for (const char* folder : {"XML", "Story"})
    std::filesystem::copy(playtest::bakedFolder() / folder, baked.path() / folder);
  writeFile(baked.path() / "Scene/FirstRun.xml",
            "<scene><object name='Data_Manager' script='Data_Manager_Cntr'/>"
            "<object name='Item_Manager' script='Item_Manager_Cntr'/></scene>");
  for (auto _ : state) {
    state.PauseTiming();
    {
      playtest::Driver driver({.baked = baked.path()});
      state.ResumeTiming();
      driver.start("FirstRun");
      state.PauseTiming();
      if (driver.prefs().getString(keys::rewardItem(2, Dungeon::Z, 5)).empty())
        state.SkipWithError("nothing was rolled");
    }
    state.ResumeTiming();
  }
}
BENCHMARK(FirstRun)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace qv
