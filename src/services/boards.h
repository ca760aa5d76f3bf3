// The 13 leaderboards.
#pragma once

#include "data/princess_types.h"

namespace qv {

enum class Board {
  Endless,
  Damage_1,
  Damage_2,
  Damage_3,
  Damage_4,
  Level_A,
  Level_B,
  Level_C,
  Level_D,
  Level_E,
  Level_F,
  Level_G,
  Level_H,
};

struct BoardRow {
  std::string_view name;
  std::string_view title;  // a word key; {0} in the word is the princess or the seconds
  std::optional<PrincessType> princess = {};
  int seconds = 0;
};

// clang-format off
inline constexpr BoardRow kBoards[] = {
    {"Endless",  "BOARD_ENDLESS"},
    {"Damage_1", "BOARD_SINGLE", {}, 30},
    {"Damage_2", "BOARD_SINGLE", {}, 60},
    {"Damage_3", "BOARD_GROUP",  {}, 30},
    {"Damage_4", "BOARD_GROUP",  {}, 60},
    {"Level_A",  "BOARD_LEVEL",  PrincessType::A},
    {"Level_B",  "BOARD_LEVEL",  PrincessType::B},
    {"Level_C",  "BOARD_LEVEL",  PrincessType::C},
    {"Level_D",  "BOARD_LEVEL",  PrincessType::D},
    {"Level_E",  "BOARD_LEVEL",  PrincessType::E},
    {"Level_F",  "BOARD_LEVEL",  PrincessType::F},
    {"Level_G",  "BOARD_LEVEL",  PrincessType::G},
    {"Level_H",  "BOARD_LEVEL",  PrincessType::H},
};
// clang-format on
constexpr const auto& rowsOf(Board) { return kBoards; }

// None for the princesses of chapter 2, and outside the timed modes.
inline std::optional<Board> levelBoard(PrincessType type) { return named<Board>("Level_" + nameOf(type)); }
inline std::optional<Board> damageBoard(int mode) { return named<Board>("Damage_" + std::to_string(mode)); }

struct ScoreReport {
  int Score = 0;
  std::optional<Board> BoardID;  // without one, nothing is reported
};

}  // namespace qv
