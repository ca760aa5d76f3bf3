#include <fmt/core.h>

#include <vector>

#include "sheet/sheet.h"

int main(int count, char** arguments) {
  const std::vector<std::string> words(arguments + 1, arguments + count);
  if (words.size() < 3 || (words[0] != "sprites" && words[0] != "clips")) {
    fmt::print(stderr,
               "usage: sheet sprites OUT.png [--cell N] [--columns N] [--ground #RRGGBB] [--black] PATTERN...\n"
               "       sheet clips OUT.png CLIPS_OR_CONTROLLER... [CLIP...]\n");
    return 2;
  }
  try {
    const auto baked = std::filesystem::canonical("/proc/self/exe").parent_path() / "content";
    const auto draw = words[0] == "clips" ? qv::sheet::drawClips : qv::sheet::drawSprites;
    draw(baked, words[1], std::span(words).subspan(2));
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
