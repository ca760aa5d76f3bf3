/*
 * Runs trials in forked children, up to the allowed number of jobs at once, and adds their counts
 * into one tally. A child writes its counts to a report named by its seed and exits with 0 even if
 * the trial threw, so any other status means that it died on the way. The parent remembers the
 * seed of a running pid, to find the report and name the fault.
 */
#include "soak/trials.h"

#include <fmt/core.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <fstream>

#include "engine/core/files.h"

namespace qv::soak {
namespace {

// Processor time, so that a busy machine is not taken for a hang. It leaves room for the sanitizers.
constexpr rlim_t kSecondsToStart = 120, kSecondsPerGameMinute = 10;

[[noreturn]] void runAsChild(Trial trial, const Options& options, int seed, const std::filesystem::path& report) {
  const rlim_t seconds = kSecondsToStart + kSecondsPerGameMinute * static_cast<rlim_t>(options.minutes);
  // For 30 game minutes the soft limit is 420 seconds, which raises SIGXCPU; the hard limit kills
  // one second later.
  const rlimit limit{seconds, seconds + 1};
  setrlimit(RLIMIT_CPU, &limit);
  Tally tally;
  try {
    trial(options, seed, tally);
  } catch (const std::exception& error) {
    fmt::print("FAULT, seed {}: {}\n", seed, error.what());
    tally.add("faults");
  }
  std::string lines;
  for (const auto& [name, count] : tally) lines += fmt::format("{} {}\n", count, name);
  writeFile(report, lines);
  std::exit(0);
}

void collect(const std::filesystem::path& report, Tally& tally) {
  std::ifstream lines(report);
  int64_t count = 0;
  // The count comes first because names may contain spaces. A child that died before reporting
  // adds nothing here.
  for (std::string name; lines >> count >> std::ws && std::getline(lines, name);) tally.add(name, count);
}

std::string describeDeath(int status) {
  if (WIFEXITED(status)) return fmt::format("it ended with status {}", WEXITSTATUS(status));
  return WTERMSIG(status) == SIGXCPU ? "it hangs" : fmt::format("it crashed ({})", strsignal(WTERMSIG(status)));
}

}  // namespace

Tally runTrials(Trial trial, const Options& options) {
  const TemporaryFolder reports;
  const auto reportOf = [&](int seed) { return reports.path() / std::to_string(seed); };
  Tally tally{{{"faults", 0}}};
  std::map<pid_t, int> running;
  for (int begun = 0; begun < options.trials || !running.empty();) {
    if (begun < options.trials && std::ssize(running) < options.jobs) {
      const int seed = options.seed + begun++;
      // Text still in the buffer would be copied into the child and printed again when it exits.
      std::fflush(stdout);
      const pid_t child = fork();
      if (child < 0) throw std::runtime_error("cannot start a process");
      if (child == 0) runAsChild(trial, options, seed, reportOf(seed));
      running[child] = seed;
      continue;
    }
    int status = 0;
    const int seed = running.extract(wait(&status)).mapped();
    tally.add("trials");
    collect(reportOf(seed), tally);
    // A fault that the child caught has already come in through its report.
    if (status == 0) continue;
    fmt::print("FAULT, seed {}: {}\n", seed, describeDeath(status));
    tally.add("faults");
  }
  return tally;
}

}  // namespace qv::soak
