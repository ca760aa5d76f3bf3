// The 21 dungeons, one row each, and the sortie that the player has chosen.
#pragma once

#include <span>

#include "data/constants.h"
#include "data/item_kinds.h"

namespace qv {

class Prefs;

enum class Dungeon { A, B, C, D, E, F, G, H, I, Z, UNLIMITED, J, K, L, M, N, O, P, Q, R, S };

struct DungeonRow {
  std::string_view name;  // its letter
  int chapter;            // as stored: 0 for chapter 1, 1 for chapter 2
  int tier;               // scales its enemies; the endless dungeon adds the wave
  int floors;
  std::optional<Dungeon> after;      // the dungeon that unlocks it
  std::array<int, 3> startBehavior;  // of its enemies, at difficulty 0-1, 2-4 and 5
  int lootTier;                      // raises the percentage rolls of items
  std::array<Grade, kDifficulties> rewardGrade;
  bool inTheHall = false;  // it is fought before the hall's backdrop and air instead of pictures of its own
};

inline constexpr auto kDungeons = [] {
  using enum Dungeon;
  constexpr Grade nor = Grade::Normal, mag = Grade::Magic, rar = Grade::Rare;
  constexpr Grade epi = Grade::Epic, leg = Grade::Legend, art = Grade::Artifact;
  // clang-format off
  return std::to_array<DungeonRow>({
      //    chapter tier floors    after  start     loot  reward grade by difficulty          in the hall
      {"A", 0,      1,   MaxStage, {},    {0, 1, 1}, 0,   {nor, nor, nor, mag, mag, mag}},
      {"B", 0,      2,   MaxStage, A,     {0, 1, 1}, 2,   {nor, nor, nor, mag, mag, rar}},
      {"C", 0,      3,   MaxStage, B,     {0, 1, 1}, 4,   {mag, mag, mag, rar, rar, rar}},
      {"D", 0,      4,   MaxStage, C,     {1, 2, 2}, 6,   {mag, mag, mag, rar, rar, epi}},
      {"E", 0,      5,   MaxStage, D,     {1, 2, 2}, 8,   {rar, rar, rar, epi, epi, epi}},
      {"F", 0,      6,   MaxStage, E,     {1, 2, 2}, 10,  {rar, rar, rar, epi, epi, epi}},
      {"G", 0,      7,   MaxStage, F,     {1, 2, 2}, 12,  {epi, epi, epi, epi, epi, leg}},
      {"H", 0,      8,   MaxStage, G,     {1, 2, 2}, 14,  {epi, epi, epi, leg, leg, leg}},
      {"I", 0,      9,   MaxStage, H,     {2, 3, 3}, 16,  {leg, leg, leg, leg, leg, leg}},
      {"Z", 0,      10,  MaxStage, I,     {2, 3, 3}, 18,  {leg, leg, leg, leg, leg, leg}, true},
      {"UNLIMITED",
            0,      20,  UNLIMITEDStage, {}, {1, 1, 1}, 0, {leg, leg, leg, leg, leg, leg}, true},
      {"J", 1,      10,  100,      {},    {0, 1, 2}, 25,  {art, art, art, art, art, art}},
      {"K", 1,      20,  200,      J,     {0, 1, 2}, 30,  {art, art, art, art, art, art}},
      {"L", 1,      30,  300,      K,     {0, 1, 2}, 35,  {art, art, art, art, art, art}},
      {"M", 1,      50,  400,      L,     {1, 2, 3}, 40,  {art, art, art, art, art, art}},
      {"N", 1,      70,  500,      M,     {1, 2, 3}, 45,  {art, art, art, art, art, art}},
      {"O", 1,      90,  600,      N,     {2, 3, 4}, 50,  {art, art, art, art, art, art}},
      {"P", 1,      120, 700,      O,     {2, 3, 4}, 55,  {art, art, art, art, art, art}},
      {"Q", 1,      150, 800,      P,     {2, 3, 4}, 60,  {art, art, art, art, art, art}},
      {"R", 1,      180, 900,      Q,     {1, 1, 1}, 65,  {art, art, art, art, art, art}},
      {"S", 1,      250, 1000,     R,     {1, 1, 1}, 70,  {art, art, art, art, art, art}},
  });
  // clang-format on
}();
constexpr const auto& rowsOf(Dungeon) { return kDungeons; }
static_assert(rowOf(Dungeon::S).name == "S");

inline constexpr auto kEveryDungeon = allOf<Dungeon>();
inline constexpr std::span<const Dungeon> BossTypes = std::span(kEveryDungeon).first(indexOf(Dungeon::J));
inline constexpr std::span<const Dungeon> BossTypes_Chapter_2 = std::span(kEveryDungeon).subspan(indexOf(Dungeon::J));

// What the dungeon map has stored for the coming battle.
struct Sortie {
  std::optional<Dungeon> dungeon;  // none when the store names no dungeon
  int chapter = 0;                 // the page of the map: 0 or 1
  int difficulty = 0;
  int clearCount = 0;  // floors cleared, and so the index of the next; never negative
  int mode = 0;        // 1 to 4 in the timed modes; always 0 outside the endless dungeon
  int multiplier = 0;

  static Sortie stored(const Prefs& prefs);
};

// How many of each of its two books, and of each of its two stones, a won sortie pays.
int booksEarned(const Sortie& sortie);
int stonesEarned(const Sortie& sortie);

}  // namespace qv
