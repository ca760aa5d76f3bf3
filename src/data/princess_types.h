// The twelve princesses, one row each, and where a princess can stand in a team.
#pragma once

#include <span>

#include "data/constants.h"
#include "data/item_kinds.h"

namespace qv {

enum class PrincessType { A, B, C, D, E, F, G, H, I, J, K, L };

// What her buttons on the pad do when she stands in the support position.
enum class SupportMenu {
  None,
  Aims,   // each goes through the team's queue, which asks for a target; she calls out her shots
  Casts,  // each is cast at once
};

struct PrincessRow {
  std::string_view name;  // her letter
  std::string_view weaponClass;
  ItemKind weapon;
  ItemKind subWeapon;
  bool ranged;  // she fights from the support position
  int maxBehavior;
  std::array<int, kSkillSlots> skillCost;  // in behaviour points
  std::array<int, kSkillSlots> bookCost;   // of one skill-up
  // Her ways in battle.
  SupportMenu support;
  int pointsPerAction;     // that an action without a target costs
  bool stepsToStrike;      // she walks up to the front for a plain attack
  bool stunsHard;          // her stunning skills leave the enemy no resistance to the next
  bool fromTheStart;       // she is in a new player's team
  std::string_view skins;  // the numbers of the skins made for her, besides her own dress (0)
};

// clang-format off
inline constexpr PrincessRow kPrincesses[] = {
    //    class          weapon                sub-weapon           ranged  max  skill cost       book cost        support             points  steps  stuns  first  skins
    {"A", "BigSword",    ItemKind::GreatSword, ItemKind::None,      false,  5,   {1, 1, 2, 3, 2}, {3, 3, 4, 5, 4}, SupportMenu::None,  1,      true,  false, true,  "12"},
    {"B", "Sword",       ItemKind::Sword,      ItemKind::None,      false,  5,   {1, 1, 3, 2, 4}, {3, 3, 5, 4, 6}, SupportMenu::None,  1,      true,  false, false, "12"},
    {"C", "Sniper",      ItemKind::SniperGun,  ItemKind::None,      true,   5,   {1, 1, 2, 2, 3}, {3, 3, 4, 4, 5}, SupportMenu::Aims,  1,      true,  true,  true,  "12"},
    {"D", "Scythe",      ItemKind::Scythe,     ItemKind::None,      false,  5,   {1, 2, 2, 4, 3}, {3, 4, 4, 6, 5}, SupportMenu::None,  1,      true,  false, false, "12"},
    {"E", "Axe",         ItemKind::Axe,        ItemKind::None,      false,  5,   {1, 1, 3, 2, 4}, {3, 3, 5, 4, 7}, SupportMenu::None,  1,      true,  true,  false, "12"},
    {"F", "Hammer",      ItemKind::Hammer,     ItemKind::None,      false,  6,   {1, 2, 2, 3, 4}, {3, 3, 4, 5, 7}, SupportMenu::None,  1,      true,  false, false, "12"},
    {"G", "Shield",      ItemKind::Sword,      ItemKind::Shield,    false,  6,   {1, 0, 2, 3, 5}, {3, 3, 4, 5, 8}, SupportMenu::None,  1,      true,  false, false, "12"},
    {"H", "Staff",       ItemKind::Staff,      ItemKind::None,      false,  6,   {1, 2, 2, 3, 2}, {3, 3, 4, 5, 4}, SupportMenu::None,  1,      true,  false, false, "12"},
    {"I", "WhiteMagic",  ItemKind::Staff,      ItemKind::None,      true,   6,   {3, 3, 3, 3, 3}, {6, 4, 6, 4, 5}, SupportMenu::Casts, 1,      true,  false, false, "2"},
    {"J", "DoubleSword", ItemKind::Sword,      ItemKind::Sword,     false,  6,   {1, 1, 3, 2, 3}, {3, 4, 7, 5, 5}, SupportMenu::None,  1,      true,  false, false, "2"},
    {"K", "DoubleGun",   ItemKind::SniperGun,  ItemKind::SniperGun, false,  6,   {2, 3, 2, 3, 3}, {4, 7, 4, 5, 4}, SupportMenu::None,  2,      false, false, false, "2"},
    {"L", "Lancer",      ItemKind::Spear,      ItemKind::Shield,    false,  6,   {1, 0, 2, 3, 2}, {3, 3, 7, 7, 5}, SupportMenu::None,  1,      true,  false, false, ""},
};
// clang-format on
constexpr const auto& rowsOf(PrincessType) { return kPrincesses; }
static_assert(kCountOf<PrincessType> == TotalPrincessCount);

// Who leads a new player's team.
inline constexpr PrincessType kFirstLeader = PrincessType::A;

inline constexpr auto PrincessTypes = allOf<PrincessType>();

inline constexpr auto PrincesSClassTypes = [] {
  std::array<std::string_view, TotalPrincessCount> classes;
  for (const PrincessType type : PrincessTypes) classes[indexOf(type)] = rowOf(type).weaponClass;
  return classes;
}();

// Each class belongs to one princess, so her type also stands for her class and her skill books.
inline constexpr std::span<const PrincessType> Chapter1SkillBookTypes{PrincessTypes.data(), 8};
inline constexpr std::span<const PrincessType> Chapter2SkillBookTypes{PrincessTypes};

inline std::string classOf(PrincessType type) { return std::string(rowOf(type).weaponClass); }

constexpr std::optional<PrincessType> princessOfClass(std::string_view weaponClass) {
  for (const PrincessType type : PrincessTypes) {
    if (rowOf(type).weaponClass == weaponClass) return type;
  }
  return std::nullopt;
}

// The kind of item that she wears in a slot; None for a sub-weapon slot that she does not have.
constexpr ItemKind kindWorn(PrincessType type, EquipSlot slot) {
  if (slot == EquipSlot::Weapon) return rowOf(type).weapon;
  return slot == EquipSlot::SubWeapon ? rowOf(type).subWeapon : rowOf(slot).takes;
}

constexpr bool isSkillSlot(int slot) { return slot >= 0 && slot < kSkillSlots; }

// The five places of a team, in the order of its stored slots. Enemies use the first four.
enum class BattlePosition { Front, Middle, Back, Support, Tag };
inline constexpr NameRow kBattlePositions[] = {{"Front"}, {"Middle"}, {"Back"}, {"Support"}, {"Tag"}};
constexpr const auto& rowsOf(BattlePosition) { return kBattlePositions; }

// In chapter 2 every floor is fought by team A and then by team B.
enum class TeamType { A, B };
inline constexpr NameRow kTeamTypes[] = {{"A"}, {"B"}};
constexpr const auto& rowsOf(TeamType) { return kTeamTypes; }

inline constexpr int kTeamSize = kCountOf<BattlePosition>;
inline constexpr int kTeamSlots = 2 * kTeamSize;

}  // namespace qv
