// The rule tables and display helpers that every screen shares. Nothing here fails or keeps state.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/dungeons.h"
#include "data/princess_types.h"

namespace qv {
class Prefs;
class Words;
}  // namespace qv

namespace qv::Common {

// ---- Rules

// What a skill slot costs in behaviour points; 0 outside the five slots.
int getSkillBehaviorCount(PrincessType type, int slot);
// What the skill of that slot charges when it is cast, as its button shows: the cost of the slot that her row says it
// takes, or else its own. J's strip is chosen at the price of its slot but cast at that of her third.
int getSkillChargedCount(PrincessType type, int slot);
// How much of the slot's button one behaviour point fills.
float getSkillFillFactor(PrincessType type, int slot);
// The books that one skill-up costs; 100 outside the five slots.
int getSkillBookCount(PrincessType type, int slot);
// The experience needed to leave a level.
int getExpMaxValue(int level);
// The bonus of a running potion, as a fraction; 0 for anything but "p_1" to "p_10".
float getPotionBuffNo(std::string_view potion);

int getMaxStage(std::optional<Dungeon> dungeon);
bool getDungeonOpenYN(const Prefs& prefs, Dungeon dungeon);
int getEnemyBehaviorCountByDungeonType(const Sortie& sortie);

// 1 for Normal (or no grade) to 6 for Artifact.
int getUpgradeNo(std::optional<Grade> grade);

// ---- Numbers as text

std::string ChangeToStringNumber(int number, int length);  // "07", "042"; length 2 or 3
std::string ChangeFloatTostring(float number);             // rounded up: "12.4", "7"
std::string ChangeFloatTostring2(float number);            // rounded up: "12.30", "30"
std::string ChangeToMoney(double money);                   // "1,234,567"
std::string minutesAndSeconds(int seconds);                // "4 : 5"

// ---- Names and descriptions, in the player's language

std::string getPrincessName(const Words& words, PrincessType type);
std::string getPrincessClassName(const Words& words, PrincessType type);
// The word of her level band, in its colour tags.
std::string getPrincessLevelName(const Words& words, int level);
std::string getSkillName(const Words& words, PrincessType type, int slot);
// At the level that her equipment gives her, plus `plusLevels`.
std::string getSkillDesc(const Words& words, const Prefs& prefs, PrincessType type, int slot, int plusLevels);
std::string getSetItemFirstName(const Words& words, int setNo);
std::string getSetItemFirstNameForSetApply(const Words& words, int setNo);
// A name that is no known option comes back unchanged.
std::string getOptionName(const Words& words, std::string_view option);
std::string getOptionValue(std::string_view option, float value);
std::string getItemType1Name(ItemKind kind);
std::string getOpenDungeonCondition(const Words& words, Dungeon dungeon);

// ---- Colours; transparent for no grade and for a level outside 1 to 20

Color getItemClassColorTextAndBorder(std::optional<Grade> grade);
Color getItemClassColorBackLight(std::optional<Grade> grade);
Color getItemUpgradeassColorText(int upgradeLevel);

}  // namespace qv::Common
