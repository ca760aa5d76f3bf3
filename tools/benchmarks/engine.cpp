/*
 * Times a steady frame of sprites and texts, and the laying out of texts by language. The
 * program's operator new is replaced by one that counts, and the frame benchmark reports the
 * difference between two readings of that count. Both scenes are built before the timed loop
 * begins.
 */
#include <benchmark/benchmark.h>

#include <atomic>
#include <cstdlib>

#include "playtest/driver.h"

namespace {
// Atomic, since any thread may allocate.
std::atomic<size_t> allocations = 0;
}

// Counted for the whole program, to show that a steady frame makes none.
[[gnu::noinline]] void* operator new(size_t bytes) {
  // The standard new[] forwards here, so arrays count as well; over-aligned allocations have an
  // operator of their own and do not.
  ++allocations;
  if (void* memory = std::malloc(bytes)) return memory;
  throw std::bad_alloc();
}
// Has to be replaced along with operator new, because that memory comes from malloc.
[[gnu::noinline]] void operator delete(void* memory) noexcept { std::free(memory); }
[[gnu::noinline]] void operator delete(void* memory, size_t) noexcept { std::free(memory); }

namespace qv {
namespace {

class Spinner : public Component {
  void onUpdate() override {
    object().rotation += 90 * scene().clock().delta;
    // Worked out from the angle each time rather than moved step by step, so the sprite stays on
    // its circle of radius 3.
    object().position = Transform::of({}, object().rotation).x * 3.0f;
  }
};

void SpritesAndTexts(benchmark::State& state) {
  playtest::Driver driver;
  driver.start();
  driver.scene().root().destroyChildren();
  for (int n = 0; n < 200; ++n) {
    Object& object = driver.scene().root().addChild("Sprite");
    object.rotation = static_cast<float>(n);
    object.add<Sprite>().setSprite("Sprite/Icon");
    object.add<Spinner>();
  }
  for (int n = 0; n < 40; ++n) driver.scene().root().addChild("Text").add<Text>().set("Twelve princesses");
  DrawList list;
  const auto frame = [&] {
    driver.frame();
    driver.game().draw(list);
  };
  // One frame before the count is read, so that what is allocated once, on first use, is not
  // charged to the steady frames.
  frame();
  const size_t before = allocations;
  for (auto _ : state) frame();
  const auto made = static_cast<double>(allocations - before);
  // The average per iteration, so 0 means that no frame allocated.
  state.counters["allocations"] = benchmark::Counter(made, benchmark::Counter::kAvgIterations);
}
BENCHMARK(SpritesAndTexts)->Unit(benchmark::kMillisecond);

// A skill card's and a tip's texts laid out anew, shrunk to fit and broken into lines, in each language.
void LayingOutTexts(benchmark::State& state) {
  playtest::Driver driver;
  driver.start();
  const auto language = static_cast<Language>(state.range(0));
  driver.game().prefs().setString(Words::kLanguageKey, kLanguageColumns[static_cast<size_t>(language)]);
  Object& box = driver.scene().root().addChild("Text");
  box.size = {420, 110};
  Text& text = box.add<Text>();
  const std::string_view keys[] = {"SKILL_DESC_A_3_2", "LOADING_TIP_1", "SKILL_DESC_B_1_1", "LOADING_TIP_13"};
  size_t next = 0;
  for (auto _ : state) {
    // Taking the keys in turn gives the text another entry each time, so that a layout is not
    // simply kept.
    text.set(driver.game().words().text(keys[next++ % std::size(keys)]));
    benchmark::DoNotOptimize(text.layout().lines().size());
  }
  state.SetLabel(kLanguageColumns[static_cast<size_t>(language)]);
}
// The argument is both the Language value and its index in kLanguageColumns, so the range must
// stay within both.
BENCHMARK(LayingOutTexts)->DenseRange(0, 4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace qv
