// Tours every screen in every language, holds each to the rules of inspection.h, and shoots it. See docs/screens.md.
#include <algorithm>
#include <set>

#include "data/keys.h"
#include "engine/core/lookup.h"
#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "playtest/driver.h"
#include "screens/inspection.h"
#include "screens/rich_save.h"

namespace {

using namespace qv;
namespace fs = std::filesystem;

// The battle limit handed to playtest::fight. When it runs out, the last check in fightUntil
// decides whether the tour may go on.
constexpr float kLongestBattle = 600;

// An empty list means that the command line named none. requestOf then fills it, with every
// language column or with what lies in the tour folder.
struct Request {
  std::vector<fs::path> tours;
  std::vector<std::string> languages;
  bool pictures = true;
};

// One script in one language.
class Tour {
 public:
  Tour(fs::path script, std::string language, bool pictures)
      : script_(std::move(script)), language_(std::move(language)), pictures_(pictures) {}

  // What was wrong, one a line.
  std::string walk() {
    // An exception ends only this tour. What was found before stays in the report, the reason is
    // added as its last line, and main goes on with the next tour or language.
    try {
      driver_.prefs().setString(keys::Lang, language_);
      const std::string text = readFile(script_).value();
      for (const std::string_view line : split(text, '\n')) step(line);
    } catch (const std::exception& error) {
      complain(fmt::format("cannot go on: {}", error.what()));
    }
    return report_;
  }

 private:
  void step(std::string_view line) {
    // The tour's own commands. The whole first word is compared, so "look-words" never falls to
    // "look". Any other line, an empty one too, goes to the driver as it is.
    constexpr std::pair<std::string_view, void (Tour::*)(std::string_view)> kCommands[] = {
        {"rich", &Tour::rich},
        {"look", &Tour::look},
        {"look-words", &Tour::lookWords},
        {"fight-until", &Tour::fightUntil}};
    // Without a blank, find gives npos and substr takes the whole line, which leaves the command
    // an empty argument. "look shop" gives "look" and "shop".
    const std::string_view name = line.substr(0, line.find(' '));
    if (const auto* own = findIf(kCommands, [&](const auto& command) { return command.first == name; })) {
      (this->*own->second)(trim(line.substr(name.size())));
    } else {
      driver_.run(line);
    }
    // Each launch counts afresh, so it cannot be left to the end.
    if (driver_.missingCount() > 0) throw playtest::Failure(fmt::format("something is missing after '{}'", line));
  }

  void rich(std::string_view) { screens::makeRichSave(driver_); }

  // Turns the condition into an "expect" line and runs it as the fight's stop test. A Failure
  // there only means "not yet", while an exception of another kind breaks out of the fight.
  void fightUntil(std::string_view condition) {
    const std::string expectation = fmt::format("expect {}", condition);
    playtest::fight(driver_, kLongestBattle, playtest::kReaction, [&] {
      try {
        driver_.run(expectation);
        return true;
      } catch (const playtest::Failure&) {
        return false;
      }
    });
    // Asked once more outside the lambda, where a Failure is not swallowed: a fight that ends with
    // the condition unmet ends the tour here.
    driver_.run(expectation);
  }

  void look(std::string_view name) {
    constexpr float kSettling = 0.4f;
    // The loading screen lasts a single frame.
    if (driver_.scene().name() != "Loading") driver_.wait(kSettling);
    // Set before the inspection, since complain puts stop_ into each line. The third look, named
    // "shop", gives "03_shop", and the number keeps pictures of the same name apart.
    stop_ = fmt::format("{:02}_{}", ++stops_, name);
    for (const std::string& flaw : screens::flawsOf(driver_.scene())) {
      // A flaw is known by its full text for the whole tour, so one that stays in sight over
      // several stops is reported only at the first.
      if (known_.insert(flaw).second) complain(flaw);
    }
    if (pictures_) driver_.shot(fs::path(SHOT_FOLDER) / language_ / (script_.stem().string() + "_" + stop_ + ".png"));
  }

  // Holds each word of a numbered family in turn in one text of the screen as it stands, such as the loading tips, of
  // which a screen shows one at random, or the dialogue's lines. No pictures: the last look has shot the screen.
  void lookWords(std::string_view arguments) {
    const std::vector<std::string_view> parts = splitWords(arguments);
    // The count is tested before parts[2] and parts[3] are read, so a short line ends in the usage
    // message instead of reading past the end.
    const std::optional<int> first = parts.size() == 4 ? parseInt(parts[2]) : std::nullopt;
    const std::optional<int> last = parts.size() == 4 ? parseInt(parts[3]) : std::nullopt;
    if (!first || !last) throw playtest::Unreadable("usage: look-words PATH KEY FIRST LAST");
    Text& text = driver_.object(parts[0]).text();
    // A copy, because setWord replaces the text. It is put back after the loop so that the next
    // commands find the screen as it was.
    const std::string shown = text.get();
    for (int n = *first; n <= *last; ++n) {
      const std::string key = fmt::format("{}{}", parts[1], n);
      text.setWord(key);
      for (const std::string& flaw : screens::flawsOf(driver_.scene())) {
        // known_ holds the flaw without its key, so what the last look has already reported is not
        // repeated for every word of the family.
        if (known_.insert(flaw).second) complain(fmt::format("{}: {}", key, flaw));
      }
    }
    text.set(shown);
  }

  // Also main's signal for the exit code: a single line here makes the report non-empty.
  void complain(const std::string& flaw) {
    report_ += fmt::format("{} {}_{}: {}\n", language_, script_.stem().string(), stop_, flaw);
  }

  fs::path script_;
  std::string language_;
  bool pictures_;
  // One driver serves the whole script, so each line finds the game as the line before left it.
  playtest::Driver driver_;
  int stops_ = 0;
  std::string stop_, report_;
  std::set<std::string> known_;
};

// Words may come in any order. Each is tried as the option, then as a language, then as a tour
// file, so a tour that bears a language's name cannot be asked for.
Request requestOf(const std::vector<std::string>& arguments) {
  Request request;
  for (const std::string& word : arguments) {
    if (word == "--check") {
      request.pictures = false;
    } else if (lists(kLanguageColumns, word)) {
      request.languages.push_back(word);
    } else if (const fs::path tour = fs::path(TOUR_FOLDER) / (word + ".play"); fs::exists(tour)) {
      request.tours.push_back(tour);
    } else {
      throw playtest::Unreadable("usage: shoot [--check] [EN KO JP CH1 CH2]... [TOUR]...");
    }
  }
  if (request.languages.empty()) request.languages.assign(kLanguageColumns.begin(), kLanguageColumns.end());
  if (request.tours.empty()) {
    for (const auto& entry : fs::directory_iterator(TOUR_FOLDER)) request.tours.push_back(entry.path());
    // A directory iterator promises no order. Sorting keeps the report the same from run to run.
    std::ranges::sort(request.tours);
  }
  return request;
}

}  // namespace

// Exits with 0 when no tour complained, 1 when one did, and 2 when an exception got this far, such
// as that for an unreadable command line.
int main(int count, char** arguments) {
  try {
    const Request request = requestOf({arguments + 1, arguments + count});
    std::string report;
    for (const fs::path& script : request.tours) {
      for (const std::string& language : request.languages) report += Tour(script, language, request.pictures).walk();
    }
    fmt::print("{}", report);
    return report.empty() ? 0 : 1;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
    return 2;
  }
}
