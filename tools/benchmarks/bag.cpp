#include <benchmark/benchmark.h>

#include "data/keys.h"
#include "items/item_manager_cntr.h"
#include "playtest/driver.h"

namespace qv {
namespace {

// From the tap to the end of the frame that shows a hundred items. The budget is 8 ms.
void OpenFullBag(benchmark::State& state) {
  playtest::Driver driver;
  driver.run("set Day int 1000\nset TargetScene text Main\nstart Main\nwait 2");
  for (int number = 1; number <= InvCommonSize; ++number) {
    const auto item = Item_Manager_Cntr::in(driver.scene()).MakeItemByClass(Grade(number % 6));
    driver.prefs().setString(keys::bag(number), item.value().GetItemInfoByString());
  }
  Object& manager = driver.object("Inventory_Manager");
  for (auto _ : state) {
    state.PauseTiming();
    manager.call("CloseInventory", false);
    driver.frame();
    state.ResumeTiming();
    manager.call("OpenInventory");
    driver.frame();
  }
}
BENCHMARK(OpenFullBag)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace qv
