/*
 * Runs one kind of trial from the command line and turns its tally into a printed summary and an
 * exit status. The first word picks a table row, which supplies the trial function and the default
 * minutes; the name and value pairs after it overwrite fields of the options. Unreadable arguments
 * end with status 2 before a trial starts, a tally with faults ends with 1, and one without ends
 * with 0.
 */
#include <fmt/ranges.h>

#include "engine/core/lookup.h"
#include "engine/core/numbers.h"
#include "playtest/headless_device.h"
#include "soak/coverage.h"
#include "soak/trials.h"

namespace {

using namespace qv;
using namespace qv::soak;

constexpr const char* kUsage =
    "usage: soak play|keys|backup|files|kill [--trials N] [--seed N] [--minutes N] [--jobs N] [--content DIR] "
    "[--saves DIR] [--evidence DIR]";

struct Kind {
  std::string_view name;
  Trial trial;
  int minutes;
};
constexpr Kind kKinds[] = {{"play", playTrial, 30},
                           {"keys", keysTrial, 3},
                           {"backup", backupTrial, 2},
                           {"files", filesTrial, 2},
                           {"kill", killTrial, 1}};

bool read(Options& options, const std::string& name, const std::string& value) {
  const std::map<std::string, int*> numbers = {{"--trials", &options.trials},
                                               {"--seed", &options.seed},
                                               {"--minutes", &options.minutes},
                                               {"--jobs", &options.jobs}};
  const std::map<std::string, std::filesystem::path*> folders = {
      {"--content", &options.content}, {"--saves", &options.saves}, {"--evidence", &options.evidence}};
  if (folders.contains(name)) {
    *folders.at(name) = value;
    return true;
  }
  // A number that does not parse becomes 0 and is refused with zero and the negatives. The field
  // has been overwritten by then, so the options are not to be used after false.
  if (!numbers.contains(name)) return false;
  *numbers.at(name) = parseInt(value).value_or(0);
  return *numbers.at(name) > 0;
}

void print(const Tally& tally) {
  std::vector<std::string> unreached;
  int bound = 0, spoiled = 0;
  for (const auto& [name, count] : tally) {
    if (name.starts_with(kBoundPrefix)) {
      ++bound;
      const std::string operation = name.substr(kBoundPrefix.size());
      // Bound and ran entries share the text after their prefix, so swapping the prefix finds the
      // partner.
      if (!tally.contains(std::string(kRanPrefix) + operation)) unreached.push_back(operation);
    } else if (name.starts_with(kSpoiledPrefix)) {
      ++spoiled;
    } else if (!name.starts_with(kRanPrefix)) {
      fmt::print("{:>10}  {}\n", count, name);
    }
  }
  if (spoiled > 0) fmt::print("{:>10}  different keys spoiled\n", spoiled);
  if (bound == 0) return;
  fmt::print("{:>10}  of the {} operations bound to controls were reached\n", bound - std::ssize(unreached), bound);
  if (!unreached.empty()) fmt::print("not reached: {}\n", fmt::join(unreached, " "));
}

}  // namespace

int main(int count, char** words) {
  const std::vector<std::string> arguments(words + 1, words + count);
  // A kind and its pairs make an odd count: `play --seed 7` has three words, while `play --seed`
  // has two and is refused. This also keeps `n + 1` below in range.
  const Kind* kind = arguments.size() % 2 == 1 ? findRow(kKinds, arguments[0], &Kind::name) : nullptr;
  bool readable = kind != nullptr;
  Options options{.minutes = readable ? kind->minutes : 0, .content = playtest::bakedFolder()};
  for (size_t n = 1; readable && n < arguments.size(); n += 2) readable = read(options, arguments[n], arguments[n + 1]);
  if (!readable) {
    fmt::print(stderr, "{}\n", kUsage);
    return 2;
  }
  const Tally tally = runTrials(kind->trial, options);
  print(tally);
  return tally.at("faults") == 0 ? 0 : 1;
}
