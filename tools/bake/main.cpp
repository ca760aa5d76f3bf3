/*
 * Runs one bake: nothing when the stamp holds, otherwise the planners fill one plan and it runs.
 */
#include <fmt/core.h>

#include "bake/bake.h"
#include "bake/stamp.h"

int main(int count, char** arguments) {
  using namespace qv::bake;
  if (count != 3) {
    fmt::print(stderr, "usage: bake CONTENT_FOLDER BAKED_FOLDER\n");
    return 2;
  }
  try {
    Plan plan(std::filesystem::canonical(arguments[1]), std::filesystem::absolute(arguments[2]));
    const Stamp stamp(plan.content(), std::filesystem::canonical("/proc/self/exe"), plan.baked());
    if (stamp.holds()) return 0;
    planArt(plan);
    planSound(plan);
    planDocuments(plan);
    planWords(plan);
    planItems(plan);
    if (!plan.run()) return 1;
    // Comes last, so that a run that failed or threw leaves no new stamp behind.
    stamp.write();
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
