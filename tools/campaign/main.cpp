/*
 * Turns the command line into Options and takes one of three ways: a single campaign, the
 * measuring of both paces, or the trials from a save. Trouble travels as text, and no text means
 * success. Results go to stdout and troubles to stderr, so the tables can be piped on their own.
 * The exit status is 0 without trouble, 1 with it and 2 for a command line that is refused.
 */
#include "campaign/campaign.h"
#include "campaign/trials.h"

namespace {

using namespace qv;
using namespace qv::campaign;

constexpr std::string_view kUsage =
    "usage: campaign [--seed N] [--home DIR] [--chapter N] [--day N] [--to-the-end] [--slow] [--neglect] [--log]\n"
    "       campaign --aims [--seed N] [--chapter N] [--log]\n"
    "       campaign --trials --home DIR [--seed N] [--slow]\n"
    "       each of them also [--content DIR], another baked content folder";

// The modes aims and trials are never both set: readOptions wants an empty home for the one and a
// given home for the other.
struct Options {
  playtest::Setup setup;
  Plan plan;
  bool aims = false;    // both paces, the neglectful player, and the endless dungeon at each chapter's end
  bool trials = false;  // only the endless dungeon and the timed modes, from the save at home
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
    } else if (name == "--aims") {
      options.aims = true;
    } else if (name == "--trials") {
      options.trials = true;
    } else if (name == "--to-the-end") {
      options.plan.toTheEnd = true;
    } else if (name == "--log") {
      options.plan.onBattle = [](const Battle& battle) { fmt::print(stderr, "{}\n", battle.line()); };
    } else if (next != arguments.end() && (name == "--day" || name == "--chapter")) {
      // The chapter waits in a local, so that its default can depend on whether a day was given,
      // in whatever order the two came.
      std::optional<int>& goal = name == "--day" ? options.plan.day : chapter;
      goal = parseInt(*next++);
      if (!goal) return std::nullopt;
    } else if (next != arguments.end() && name == "--content") {
      options.setup.baked = *next++;
    } else if (next != arguments.end() && options.setup.takeOption(name, *next)) {
      ++next;
    } else {
      return std::nullopt;
    }
  }
  // With --day 5 alone the chapter is 1, with neither option it is TotalChapterCount, and a
  // chapter that was given wins over both.
  options.plan.chapter = chapter.value_or(options.plan.day ? 1 : TotalChapterCount);
  const bool plain =
      !options.plan.day && !options.plan.toTheEnd && !options.plan.neglectful && options.setup.home.empty();
  // The measuring sets pace and neglect itself and needs a fresh store for each run, so options
  // that would clash with that are refused instead of overridden.
  if (options.aims && (!plain || options.plan.reaction != playtest::kReaction)) return std::nullopt;
  const bool fromSave = !options.plan.day && !chapter && !options.plan.toTheEnd && !options.plan.neglectful &&
                        !options.plan.onBattle && !options.aims && !options.setup.home.empty();
  if (options.trials && !fromSave) return std::nullopt;
  return options;
}

constexpr std::string_view kGaveUp = "gave up: ";

// What went wrong, or nothing.
std::string playThrough(const Options& options, Ledger& ledger) try {
  Driver driver(options.setup);
  // When play returns false, the ledger must hold at least one entry, because its last line
  // becomes the explanation.
  if (!play(driver, options.plan, ledger)) return std::string(kGaveUp) + ledger.back().line();
  return driver.missingCount() == 0 ? "" : "something was missing";
} catch (const std::exception& error) {
  return error.what();
}

// Each pace on a fresh store of its own. What went wrong goes to the troubles; the table goes as far as she came.
std::string measureAims(const Options& options, std::vector<std::string>& troubles) {
  std::vector<Pace> runs;
  for (const auto& [pace, reaction] :
       {std::pair{"one tap a second", kSlowReaction}, std::pair{"two taps a second", playtest::kReaction}}) {
    // The reference serves for one turn of the loop only, since the next emplace_back may move the
    // elements.
    Pace& run = runs.emplace_back(Pace{.pace = pace});
    Options own = options;
    own.plan.reaction = reaction;
    own.plan.onChapterEnd = [&](Driver& driver, int chapter) {
      // Caught here, a failure costs only this chapter's trials, and the campaign itself goes on.
      try {
        for (const Trial& trial : tryTheModes(driver, options.setup.seed, chapter, reaction)) {
          if (options.plan.onBattle) fmt::print(stderr, "{}\n", trial.line());
          run.trials.push_back(trial);
        }
      } catch (const std::exception& error) {
        troubles.push_back(fmt::format("{}, after chapter {}: {}", pace, chapter, error.what()));
      }
    };
    const std::string trouble = playThrough(own, run.battles);
    // A team that gave up is a finding for the table and not a trouble, so it leaves the exit
    // status alone.
    if (!trouble.empty() && !trouble.starts_with(kGaveUp)) troubles.push_back(fmt::format("{}: {}", pace, trouble));
    run.cameThrough = trouble.empty();
    // The neglectful run tries no modes, or its trials would be added to those of the first run.
    own.plan.onChapterEnd = nullptr;
    own.plan.neglectful = true;
    const std::string neglected = playThrough(own, run.neglected);
    if (!neglected.empty() && !neglected.starts_with(kGaveUp)) {
      troubles.push_back(fmt::format("{}, neglectful: {}", pace, neglected));
    }
    run.neglectCameThrough = neglected.empty();
  }
  std::string text = aims(runs);
  for (const Pace& run : runs) text += fmt::format("\nAt {}:\n\n{}", run.pace, table(run.battles));
  return text;
}

std::string reportTrials(const Options& options) try {
  for (const Trial& trial : tryTheSave(options.setup, options.plan.reaction)) {
    fmt::print("{}\n", trial.line());
  }
  return "";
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
  if (options->trials) {
    const std::string trouble = reportTrials(*options);
    if (!trouble.empty()) fmt::print(stderr, "{}\n", trouble);
    return trouble.empty() ? 0 : 1;
  }
  if (options->aims) {
    std::vector<std::string> troubles;
    fmt::print("{}", measureAims(*options, troubles));
    // Flushed first, so that the table comes before the troubles where both streams share one
    // terminal.
    std::fflush(stdout);
    for (const std::string& trouble : troubles) fmt::print(stderr, "{}\n", trouble);
    return troubles.empty() ? 0 : 1;
  }
  Ledger ledger;
  const std::string trouble = playThrough(*options, ledger);
  fmt::print("{}", table(ledger));
  std::fflush(stdout);
  if (!trouble.empty()) fmt::print(stderr, "{}\n", trouble);
  return trouble.empty() ? 0 : 1;
}
