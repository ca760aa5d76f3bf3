/*
 * The command line of the sheet tool: the first word picks a drawing function from a table, the
 * second is the output file and the rest go to that function. It returns 0 on success, 1 when a
 * sheet throws and 2 when the words do not fit the usage.
 */
#include <fmt/core.h>

#include <map>
#include <vector>

#include "sheet/sheet.h"

int main(int count, char** arguments) {
  const std::vector<std::string> words(arguments + 1, arguments + count);
  const std::map<std::string, qv::sheet::Draw*> sheets = {{"sprites", qv::sheet::drawSprites},
                                                          {"clips", qv::sheet::drawClips},
                                                          {"effects", qv::sheet::drawEffects},
                                                          {"battle", qv::sheet::drawBattles},
                                                          {"fight", qv::sheet::drawFights}};
  // "all" counts only when it stands alone; with more words it is looked up as a sheet, not found,
  // and the usage is printed.
  const bool all = words == std::vector<std::string>{"all"};
  if (!all && (words.size() < 3 || !sheets.contains(words[0]))) {
    fmt::print(stderr,
               "usage: sheet all\n"
               "       sheet sprites OUT.png [--cell N] [--columns N] [--ground #RRGGBB] [--black] PATTERN...\n"
               "       sheet clips OUT.png CLIPS_OR_CONTROLLER... [CLIP...]\n"
               "       sheet effects OUT.png BACKDROP [EFFECT...]\n"
               "       sheet battle OUT.png COLUMNS SECONDS,... BACKDROP:TEAM:ENEMY,...[:DEED]...\n"
               "       sheet fight OUT.png COLUMNS SECONDS [--from SECONDS] [--boss] [--moves] [--whole] [--language "
               "KO|EN|JP|CH1|CH2]\n"
               "                   DUNGEON:FLOOR[:TEAM[:WAVE]]...\n");
    return 2;
  }
  try {
    // The content is looked for beside the program itself, so the tool can be run from any folder;
    // a relative output path still starts at the current one.
    const auto baked = std::filesystem::canonical("/proc/self/exe").parent_path() / "content";
    if (all) {
      qv::sheet::drawAll(baked, baked.parent_path() / "sheets");
    } else {
      sheets.at(words[0])(baked, words[1], std::span(words).subspan(2));
    }
    return 0;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 1;
  }
}
