// The fixed numbers of the game, and the switches of this edition.
#pragma once

#include <string_view>

namespace qv {

inline constexpr std::string_view Market = "G";  // "G": the edition with game services
inline constexpr bool Free = false;              // the edition with adverts
inline constexpr bool KeyOnOff = false;          // entering a dungeon costs a key

inline constexpr int KeyTime = 300;  // seconds from one regenerated dungeon key to the next
inline constexpr int KeyMax = 10;
inline constexpr int InvCommonSize = 100;  // bag slots
inline constexpr int InvBatchSize = 15;    // bench slots
inline constexpr int SetCount = 46;
inline constexpr float DamageUpBySkillLevel = 0.05f;
inline constexpr int MaxSkillLevel = 30;
inline constexpr int MaxPrincessLevel = 150;
inline constexpr int TotalChapterCount = 2;
inline constexpr int Max_Rank_Dungeon_Mode = 4;
inline constexpr int Max_Multy_Count = 3;
inline constexpr int MaxStage = 50;  // floors of a chapter-1 dungeon
inline constexpr int UNLIMITEDStage = 500;

inline constexpr int kSkillSlots = 5;    // 0 is the basic attack, 1 to 4 the skills
inline constexpr int kDifficulties = 6;  // 0 to 5
inline constexpr int kSkins = 2;         // 1 and 2; 0 is her own dress

}  // namespace qv
