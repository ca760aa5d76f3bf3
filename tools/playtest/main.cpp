/*
 * Runs one script, from a file or from standard input for "-", on a fresh Driver. The exit status
 * is 0 if it passes, 2 if the command line or the script cannot be read, and 1 if it fails
 * otherwise.
 */
#include <iostream>
#include <iterator>

#include "playtest/driver.h"

namespace {

using namespace qv;
using namespace qv::playtest;

void play(const std::vector<std::string>& arguments) {
  Setup setup;
  size_t next = 0;
  while (next + 2 < arguments.size() && setup.takeOption(arguments[next], arguments[next + 1])) next += 2;
  // Exactly one argument, the script, may be left after the option pairs.
  if (next + 1 != arguments.size()) throw Unreadable("usage: playtest [--seed N] [--home DIR] SCRIPT");
  const std::string& name = arguments[next];
  const auto script = name == "-" ? std::string(std::istreambuf_iterator<char>(std::cin), {}) : readFile(name);
  if (!script) throw Unreadable("cannot read " + name);
  Driver(setup).run(*script);
}

}  // namespace

int main(int count, char** arguments) {
  try {
    play({arguments + 1, arguments + count});
    return 0;
  } catch (const std::exception& error) {
    std::fflush(stdout);
    fmt::print(stderr, "{}\n", error.what());
    return dynamic_cast<const Unreadable*>(&error) ? 2 : 1;
  }
}
