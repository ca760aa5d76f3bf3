#include <fmt/core.h>

#include "bake/bake.h"

int main(int count, char** arguments) {
  using namespace qv::bake;
  if (count != 3) {
    fmt::print(stderr, "usage: bake CONTENT_FOLDER BAKED_FOLDER\n");
    return 2;
  }
  try {
    Plan plan(std::filesystem::canonical(arguments[1]), std::filesystem::absolute(arguments[2]));
    planArt(plan);
    planSound(plan);
    planDocuments(plan);
    planWords(plan);
    planItems(plan);
    return plan.run() ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
