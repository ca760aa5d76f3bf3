/*
 * Reads the story's episodes from XML and finds the one that the saved game is ready for.
 * `Scenario::of` parses the document through the resource cache, where `readEpisode` and `readRow`
 * build an episode from a <script> and its children and report mistakes in the data. `choose` then
 * tests the episodes against the prefs with `isDue`, and `script` turns the rows of an episode
 * into entries with their words filled in.
 */
#include "story/scenario.h"

#include <fmt/core.h>

#include "data/keys.h"
#include "engine/core/lookup.h"
#include "engine/core/words.h"
#include "engine/scene/attributes.h"
#include "engine/scene/resources.h"
#include "engine/store/prefs.h"

namespace qv {
namespace {

constexpr std::string_view kResource = "Story/Scenario";

// A missing name and an unknown one both give none, but the unknown one is also reported. For a
// condition, none means that it is not tested.
template <Tabled Enum>
std::optional<Enum> readName(Attributes& attributes, const char* name) {
  if (!attributes.has(name)) return std::nullopt;
  const std::optional<Enum> value = named<Enum>(attributes.text(name));
  if (!value) attributes.complain(fmt::format("unknown {} \"{}\"", name, attributes.text(name)));
  return value;
}

// Keeps a missing number apart from 0: day="0" is a condition, while an episode without `day` fits
// any day.
std::optional<int> readWhole(Attributes& attributes, const char* name) {
  return attributes.has(name) ? std::optional(attributes.whole(name)) : std::nullopt;
}

StoryCast readCast(Attributes& attributes) {
  StoryCast cast;
  for (const std::string_view pair : splitWords(attributes.text("cast"))) {
    const auto halves = split(pair, ':');
    cast.push_back({std::string(halves.front()), fmt::format("PositionPoint_{}", halves.back())});
  }
  return cast;
}

Episode::Row readRow(Attributes& attributes, Episode& episode) {
  const std::string_view kind = attributes.element().name();
  const std::string word(attributes.text("word"));
  if (kind == "line") {
    const PrincessType speaker = readName<PrincessType>(attributes, "by").value_or(kHallSpeaker);
    return {speakerEntry(speaker, "", attributes.text("face", "Basic")), word};
  }
  if (kind == "toast") return {"SystemMessage:", word};
  if (kind != "cue") attributes.complain(fmt::format("unknown element <{}>", kind));

  const std::string command(attributes.text("do"));
  // Stored by command, so a second cue with the same command in this episode replaces the cast of
  // the first.
  if (attributes.has("cast")) episode.casts[command] = readCast(attributes);
  return {command, ""};
}

Episode readEpisode(pugi::xml_node element, Trouble& trouble) {
  Attributes attributes(element, trouble);
  Episode episode;
  episode.chapter = attributes.whole("chapter");
  episode.moment = readName<StoryMoment>(attributes, "moment").value_or(StoryMoment::Lobby);
  episode.day = readWhole(attributes, "day");
  episode.dungeon = readName<Dungeon>(attributes, "dungeon");
  episode.cleared = attributes.whole("cleared");
  episode.team = readName<TeamType>(attributes, "team");
  episode.prompt = readWhole(attributes, "prompt");
  episode.joins = readName<PrincessType>(attributes, "joins");
  episode.endsChapter = attributes.flag("endsChapter");
  // Has to follow the reads above, since it reports what they left unread. A new attribute must be
  // read before this.
  attributes.complainOfUnread();

  for (const pugi::xml_node child : element.children()) {
    Attributes row(child, trouble);
    // A row for another market is dropped before readRow, so its cast is not stored either.
    if (row.text("market", Market) != Market) continue;
    episode.rows.push_back(readRow(row, episode));
    row.complainOfUnread();
  }
  return episode;
}

}  // namespace

bool Episode::isDue(const Prefs& prefs, int today, StoryMoment now) const {
  if (moment != now || chapter != prefs.getInt(keys::Chapter) || (day && day != today)) return false;
  if (team && prefs.getString(keys::TeamType) != nameOf(*team)) return false;
  // For a prompt of 2 the count may be 0 or 1. At 2, or once the review flag is set, the episode
  // is no longer due.
  if (prompt && (prefs.getFlag(keys::Review_YN) || prefs.getInt(keys::Review_Count) >= *prompt)) return false;
  // The clear count must match exactly, and `cleared` has no effect without a dungeon.
  return !dungeon || (prefs.getString(keys::DungeonType) == nameOf(*dungeon) &&
                      prefs.getInt(keys::clearCount(*dungeon)) == cleared);
}

Script Episode::script(const Words& words) const {
  Script entries;
  for (const Row& row : rows) entries.push_back(row.word.empty() ? row.head : row.head + words.text(row.word));
  return entries;
}

const Scenario& Scenario::of(Resources& resources) {
  return resources.cached<Scenario>(kResource, [&] {
    Scenario scenario;
    for (const pugi::xml_node element : resources.document(kResource).children("script")) {
      scenario.episodes_.push_back(readEpisode(element, resources.trouble()));
    }
    return scenario;
  });
}

// Document order is the priority: an episode with few conditions hides a narrower one that stands
// after it.
const Episode* Scenario::choose(const Prefs& prefs, int day, StoryMoment moment) const {
  return findIf(episodes_, [&](const Episode& one) { return one.isDue(prefs, day, moment); });
}

}  // namespace qv
