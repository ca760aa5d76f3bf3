// Every key of the store that more than one part of the game touches. Nobody joins a key by hand.
#pragma once

#include <string>
#include <string_view>

#include "data/dungeons.h"
#include "data/princess_types.h"

namespace qv::keys {

// Progress
inline constexpr std::string_view Day = "Day";                          // int
inline constexpr std::string_view DayReward = "DayReward";              // int: the day whose rewards have been rolled
inline constexpr std::string_view DayUnConnect = "DayUnConnect";        // int
inline constexpr std::string_view DayPractice = "DayPractice";          // int
inline constexpr std::string_view Chapter = "Chapter";                  // int: 1 once chapter 1 has ended
inline constexpr std::string_view SelectedChapter = "SelectedChapter";  // int
inline constexpr std::string_view Start_Princess = "Start_Princess";    // text: a letter

// The coming battle (see Sortie)
inline constexpr std::string_view DungeonType = "DungeonType";              // text: a letter
inline constexpr std::string_view DungeonChapter = "DungeonChapter";        // int: 0 or 1
inline constexpr std::string_view Rank_Dungeon_Mode = "Rank_Dungeon_Mode";  // int: 0 to 4
inline constexpr std::string_view Multy_Count = "Multy_Count";              // int: 1 to 3
inline constexpr std::string_view TeamType = "TeamType";                    // text: "A" or "B"
inline constexpr std::string_view TargetScene = "TargetScene";              // text

// Purse and potions
inline constexpr std::string_view Gold = "Gold";                          // int
inline constexpr std::string_view FreeReward = "FreeReward";              // flag: the gift of gold has been given
inline constexpr std::string_view Key = "Key";                            // int
inline constexpr std::string_view KeyTime = "KeyTime";                    // int: seconds
inline constexpr std::string_view ExpBuffType = "ExpBuffType";            // text: a potion code
inline constexpr std::string_view ExpBuffTime = "ExpBuffTime";            // int: seconds
inline constexpr std::string_view BehaviorBuffType = "BehaviorBuffType";  // text: a potion code
inline constexpr std::string_view BehaviorBuffTime = "BehaviorBuffTime";  // int: seconds

// Options and services
inline constexpr std::string_view Lang = "Lang";                  // text: one of kLanguageColumns
inline constexpr std::string_view MusicVolume = "MusicVolume";    // float
inline constexpr std::string_view EffectVolume = "EffectVolume";  // float
inline constexpr std::string_view ZoomVolume = "ZoomVolume";      // float
inline constexpr std::string_view OptionDetail_Floor_Effect_YN = "OptionDetail_Floor_Effect_YN";  // flag
inline constexpr std::string_view Review_YN = "Review_YN";                                        // flag
inline constexpr std::string_view Review_Count = "Review_Count";                                  // int
inline constexpr std::string_view BackendId = "BackendId";                                        // text

// Princesses
std::string princess(PrincessType type);               // her record
std::string owned(PrincessType type);                  // flag
std::string online(PrincessType type);                 // flag: she may be put in a team
std::string skin(PrincessType type);                   // int: the skin she wears
std::string skinOwned(PrincessType type, int number);  // flag; skin 1 or 2

// Slots, numbered from 1. Each holds an item record or a team token, or nothing.
std::string bag(int number);
std::string equipment(PrincessType type, EquipSlot slot);
std::string bench(int number);
std::string teamSlot(int number);  // 1 to 5 are team A, 6 to 10 team B
std::string teamSlot(qv::TeamType team, BattlePosition position);

// Counts (int)
std::string skillBooks(PrincessType type);
std::string stones(int setNo);

// Dungeons (int)
std::string difficulty(Dungeon dungeon);
std::string clearCount(Dungeon dungeon);
std::string bestClearCount(Dungeon dungeon);
std::string bestDamage(int mode);
std::string bossKills(std::string_view enemyType);  // "Boss_A" gives "Boss_A_KillCount"

// The day's rewards, each an item record.
std::string rewardItem(int slot, Dungeon dungeon, int difficulty);      // slots 1 and 2
std::string rewardMaterial(int slot, Dungeon dungeon, int difficulty);  // 1 and 2 hold books, 3 and 4 stones

std::string trash(Grade grade);  // flag: ticked for the bulk discard

}  // namespace qv::keys
