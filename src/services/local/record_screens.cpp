/*
 * Fills the two windows under "CanvasRecords" from a map keyed by platform identifier. Each show
 * call opens its window, which empties the list, and then adds template rows one below the other;
 * the list's height is the running total that places them, so rows may only be added after open.
 * Achievements are first grouped into one track per subject, and fillTrack then lays out a track's
 * medals and captions. An achievement counts as earned, and a board as scored, when its platformId
 * is a key of the map, whatever the value says.
 */
#include "services/local/record_screens.h"

#include <map>

#include "data/common.h"
#include "data/looks.h"
#include "engine/engine.h"
#include "services/achievements.h"
#include "services/boards.h"
#include "services/providers.h"
#include "shell/shell.h"

namespace qv {
namespace {

constexpr float kMedalStep = 48;

bool isBoss(const Achievement& achievement) { return achievement.kind == Achievement::Kind::Kill; }

// The name goes in first, so a "{1}" inside it would be replaced by the number too. A pattern
// without "{1}" ignores the number.
std::string filledIn(const std::string& pattern, std::string_view name, int number = 0) {
  return replaceAll(replaceAll(pattern, "{0}", name), "{1}", std::to_string(number));
}

void showPrincess(Object& row, PrincessType type) {
  row["Face/Princess"].image().setSprite(cardSprite(type, 0));
  row["Face/Princess"].show();
}

}  // namespace

void RecordScreens::expose(Operations<RecordScreens>& ops) { ops.add("Close", &RecordScreens::Close); }

RecordScreens& RecordScreens::in(Scene& scene) { return scene["CanvasRecords"].require<RecordScreens>(); }

void RecordScreens::showLeaderboards(const Records& scores) {
  Object& list = open("Leaderboards");
  for (const Board board : allOf<Board>()) {
    const BoardRow& about = rowOf(board);
    Object& row = addRow(list, "Records/Board", nameOf(board));
    // Stands in as the subject when the board has no princess; such a board shows the face child
    // named after its title key instead.
    std::string subject = std::to_string(about.seconds);
    if (about.princess) {
      subject = Common::getPrincessName(words(), *about.princess);
      showPrincess(row, *about.princess);
    } else {
      row["Face"][about.title].show();
    }
    row["Txt_Name"].text().set(filledIn(words().text(about.title), subject));
    const auto best = scores.find(platformId(game(), about.name));
    // A missing entry shows the "none" text and leaves the template's score text as it is. An
    // entry of "0" still counts as a score.
    row["Txt_None"].setActive(best == scores.end());
    if (best != scores.end()) row["Txt_Score"].text().set(withSeparators(best->second));
  }
}

void RecordScreens::showAchievements(const Records& unlocked) {
  // The key is (is a boss, subject letter). False sorts before true, so the princesses come first
  // and the bosses after them, each by letter. Within a track the table's order is kept, and
  // fillTrack relies on it.
  std::map<std::pair<bool, char>, std::vector<const Achievement*>> tracks;
  size_t earned = 0;
  for (const Achievement& achievement : achievementTable()) {
    tracks[{isBoss(achievement), achievement.subject}].push_back(&achievement);
    earned += unlocked.count(platformId(game(), achievement.name));
  }
  Object& list = open("Achievements");
  for (const auto& [subject, track] : tracks) {
    const auto [boss, letter] = subject;
    // The name also picks the animation below: a boss with the letter A gives "Boss_A" and so
    // "Controller/Records/Boss_A".
    Object& row = addRow(list, "Records/Track", fmt::format("{}_{}", boss ? "Boss" : "Princess", letter));
    if (boss) {
      row["Face/Boss"].animator().setController("Controller/Records/" + row.name);
      row["Face/Boss"].show();
    } else {
      // value() throws if the letter names no princess, so an achievement that is not a boss's
      // must carry a letter that does.
      showPrincess(row, named<PrincessType>({&letter, 1}).value());
    }
    fillTrack(row, track, unlocked);
  }
  Object& total = object()["Achievements/Total"];
  total["Text"].text().set(fmt::format("{} / {}", earned, achievementTable().size()));
  // Cast before dividing: 15 of 60 gives 0.25, where whole numbers would give 0 until everything
  // is earned.
  total.slider().setValue(static_cast<float>(earned) / static_cast<float>(achievementTable().size()));
}

void RecordScreens::fillTrack(Object& row, const std::vector<const Achievement*>& track, const Records& unlocked) {
  // The last earned and the first unearned in table order, which need not be neighbours: with the
  // first and third earned, latest is the third and next the second.
  const Achievement *latest = nullptr, *next = nullptr;
  // From the right, so that equal goals stand in one column.
  float x = -kMedalStep * static_cast<float>(track.size());
  for (const Achievement* achievement : track) {
    const bool earned = unlocked.contains(platformId(game(), achievement->name));
    if (earned) latest = achievement;
    if (!earned && !next) next = achievement;

    Object& medal = scene().instantiate(earned ? "Records/Medal" : "Records/Locked", &row["Medals"]);
    medal.name = achievement->name;
    // x is stepped before it is used. Three medals start from -144 and stand at -96, -48 and 0, so
    // the last one is at 0 however long the track is.
    medal.position.x = x += kMedalStep;
    medal["Icon"].setActive(achievement->goal == 0);
    if (achievement->goal > 0) medal["Text"].text().set(std::to_string(achievement->goal));
  }
  // With nothing earned the plain subject name is shown. front() needs a track that is not empty,
  // which holds because showAchievements creates a track only to put an achievement in it.
  row["Txt_Name"].text().set(latest ? title(*latest) : subjectName(*track.front()));
  row["Txt_Next"].text().set(next ? filledIn(words().text("ACHIEVEMENT_NEXT"), title(*next))
                                  : words().text("ACHIEVEMENT_ALL"));
}

std::string RecordScreens::subjectName(const Achievement& achievement) const {
  return words().text(fmt::format("{}_NAME_{}", isBoss(achievement) ? "BOSS" : "PRINCESS", achievement.subject));
}

std::string RecordScreens::title(const Achievement& achievement) const {
  // In the order of Achievement::Kind.
  constexpr std::string_view kPatterns[] = {"ACHIEVEMENT_JOIN", "ACHIEVEMENT_LEVEL", "ACHIEVEMENT_KILL"};
  // The enumerator's value is the index, so a new kind needs its pattern at the same place in the
  // array.
  return filledIn(words().text(kPatterns[static_cast<size_t>(achievement.kind)]), subjectName(achievement),
                  achievement.goal);
}

void RecordScreens::showFailure() { toast(scene(), words().text("RECORDS_UNAVAILABLE"), 2); }

void RecordScreens::Close() {
  clickClose(scene());
  // Hides every child, so it need not know which window is open.
  for (Object* window : object().children()) window->hide();
}

Object& RecordScreens::open(std::string_view window) {
  object()[window].show();
  auto& view = object()[window]["List"].require<ScrollView>();
  view.content().destroyChildren();
  // Must go back to 0 together with the rows: addRow places by this height, and a stale one would
  // leave a gap above the first row.
  view.content().size.y = 0;
  view.scrollToStart();
  return view.content();
}

Object& RecordScreens::addRow(Object& list, std::string_view templatePath, std::string name) {
  Object& row = scene().instantiate(templatePath, &list);
  row.name = std::move(name);
  // Positions are centres, measured downwards. With rows 60 high the first stands at -30 and the
  // second at -90. The height must grow only after the row is placed.
  row.position.y = -list.size.y - row.size.y / 2;
  list.size.y += row.size.y;
  return row;
}

}  // namespace qv
