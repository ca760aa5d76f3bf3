#include "campaign/campaign.h"

namespace {

using namespace qv;
using namespace qv::campaign;

constexpr std::string_view kUsage =
    "usage: campaign [--seed N] [--home DIR] [--chapter N] [--day N] [--to-the-end] [--slow] [--neglect] [--log]";

struct Options {
  playtest::Setup setup;
  Plan plan;
};

std::optional<Options> readOptions(const std::vector<std::string>& arguments) {
  Options options;
  std::optional<int> chapter;
  for (auto next = arguments.begin(); next != arguments.end();) {
    const std::string& name = *next++;
    if (name == "--neglect") {
      options.plan.neglectful = true;
    } else if (name == "--slow") {
      options.plan.reaction = kSlowReaction;
    } else if (name == "--to-the-end") {
      options.plan.toTheEnd = true;
    } else if (name == "--log") {
      options.plan.onBattle = [](const Battle& battle) { fmt::print(stderr, "{}\n", battle.line()); };
    } else if (next != arguments.end() && (name == "--day" || name == "--chapter")) {
      std::optional<int>& goal = name == "--day" ? options.plan.day : chapter;
      goal = parseInt(*next++);
      if (!goal) return std::nullopt;
    } else if (next != arguments.end() && options.setup.takeOption(name, *next)) {
      ++next;
    } else {
      return std::nullopt;
    }
  }
  options.plan.chapter = chapter.value_or(options.plan.day ? 1 : TotalChapterCount);
  return options;
}

// What went wrong, or nothing.
std::string playThrough(const Options& options, Ledger& ledger) try {
  Driver driver(options.setup);
  if (!play(driver, options.plan, ledger)) return "gave up: " + ledger.back().line();
  return driver.missingCount() == 0 ? "" : "something was missing";
} catch (const std::exception& error) {
  return error.what();
}

}  // namespace

int main(int count, char** arguments) {
  const auto options = readOptions({arguments + 1, arguments + count});
  if (!options) {
    fmt::print(stderr, "{}\n", kUsage);
    return 2;
  }
  Ledger ledger;
  const std::string trouble = playThrough(*options, ledger);
  fmt::print("{}", table(ledger));
  std::fflush(stdout);
  if (!trouble.empty()) fmt::print(stderr, "{}\n", trouble);
  return trouble.empty() ? 0 : 1;
}
