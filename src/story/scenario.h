// The story as data: which script belongs to which moment of the game, and what it brings about.
#pragma once

#include <optional>

#include "data/dungeons.h"
#include "engine/core/strings.h"
#include "story/script.h"

namespace qv {

class Prefs;
class Resources;
class Words;

enum class StoryMoment { Lobby, Battle, BattleEnd };
inline constexpr NameRow kStoryMoments[] = {{"Lobby"}, {"Battle"}, {"BattleEnd"}};
constexpr const auto& rowsOf(StoryMoment) { return kStoryMoments; }

// One <script> of content/story/.
struct Episode {
  // A condition that is none holds always.
  int chapter = 0;
  StoryMoment moment = StoryMoment::Lobby;
  std::optional<int> day;
  std::optional<Dungeon> dungeon;
  int cleared = 0;  // floors of that dungeon
  std::optional<TeamType> team;
  std::optional<int> prompt;  // it is the nth request for a rating, and plays until n have been made

  std::optional<PrincessType> joins;
  bool endsChapter = false;

  // An entry is its head followed by the text of its word, if it has one.
  struct Row {
    std::string head;
    std::string word;
  };
  std::vector<Row> rows;
  StringMap<StoryCast> casts;  // by the command that brings each on

  bool isDue(const Prefs& prefs, int today, StoryMoment now) const;
  Script script(const Words& words) const;
};

class Scenario {
 public:
  // Read once a game.
  static const Scenario& of(Resources& resources);

  // The first episode that is due, if any.
  const Episode* choose(const Prefs& prefs, int day, StoryMoment moment) const;
  const std::vector<Episode>& episodes() const { return episodes_; }

 private:
  std::vector<Episode> episodes_;
};

}  // namespace qv
