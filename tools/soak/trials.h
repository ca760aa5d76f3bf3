// A trial is one seeded attempt to break the game. Each runs in a process of its own, so that a crash or a hang is a
// finding like any other.
#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace qv::soak {

// Counts by name, which add up over trials. Of those whose name starts with "most", the largest is kept.
struct Tally : std::map<std::string, int64_t> {
  void add(const std::string& name, int64_t amount = 1) {
    int64_t& count = (*this)[name];
    count = name.starts_with("most") ? std::max(count, amount) : count + amount;
  }
};

// The tally counts each key by itself under this.
inline constexpr std::string_view kSpoiledPrefix = "spoiled ";

struct Options {
  int seed = 1;  // of the first trial; each further one takes the next
  int trials = 1;
  int minutes = 30;  // of game time, for the monkey
  int jobs = 1;
  std::filesystem::path content;   // baked
  std::filesystem::path saves;     // a folder of home folders, to use beside the built saves
  std::filesystem::path evidence;  // where a failing trial leaves its last screen
};

// Throws for a fault.
using Trial = void (*)(const Options& options, int seed, Tally& tally);

void playTrial(const Options& options, int seed, Tally& tally);
void keysTrial(const Options& options, int seed, Tally& tally);
void backupTrial(const Options& options, int seed, Tally& tally);
void filesTrial(const Options& options, int seed, Tally& tally);
void killTrial(const Options& options, int seed, Tally& tally);

// Prints each fault with its seed as it is found, and counts it under "faults".
Tally runTrials(Trial trial, const Options& options);

}  // namespace qv::soak
