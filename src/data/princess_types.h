// The twelve princesses, one row each with a row for each of her skill slots, and where a princess can stand in a team.
#pragma once

#include <algorithm>
#include <optional>
#include <span>

#include "data/constants.h"
#include "data/item_kinds.h"
#include "data/stats.h"
#include "engine/core/geometry.h"

namespace qv {

enum class PrincessType { A, B, C, D, E, F, G, H, I, J, K, L };

// The five places of a team, in the order of its stored slots. Enemies use the first four.
enum class BattlePosition { Front, Middle, Back, Support, Tag };
inline constexpr NameRow kBattlePositions[] = {{"Front"}, {"Middle"}, {"Back"}, {"Support"}, {"Tag"}};
constexpr const auto& rowsOf(BattlePosition) { return kBattlePositions; }

// What her buttons on the pad do when she stands in the support position.
enum class SupportMenu {
  None,
  Aims,   // each goes through the team's queue, which asks for a target; she calls out her shots
  Casts,  // each is cast at once
};

// A number in a skill's description, which grows with its level.
struct Figure {
  float perLevel;
  float base;
};

// The percentage of an attack that gains the usual damage per level `times` over.
constexpr Figure damage(float times, float base) { return {DamageUpBySkillLevel * 100 * times, base}; }

// In the pattern, "w" is the description's next word, "N" and "M" are the two figures, and the rest stands as it is.
struct SkillText {
  std::string_view pattern;
  Figure n = {};
  Figure m = {};
};

// The skill clip that a button plays through `Skill`, if it plays one.
struct SkillClip {
  int number = 0;         // of "skill_1" or "skill_2"; 0 for none
  bool staysPut = false;  // she plays it where she stands, instead of stepping to the front
  float lockSeconds = 0;  // after which she gives the lock back; 0 for when she stands again
};

// One skill slot of a princess. Slot 0 is her plain attack; the buttons are bound in her template.
struct SkillSlot {
  int cost;               // in behaviour points
  int bookCost;           // of one skill-up
  std::string_view icon;  // under "Sprite/Item/Skill/"
  SkillText text;
  SkillClip clip = {};
  std::string_view supportAction = {};  // of her button on the support menu: a command, or what she casts
  std::optional<int> chargedAs = {};    // the slot whose cost her button takes, when it is not its own
};

// Where she gets a tenth more out of an attribute than the others do: the rate of the stat that it gives her.
struct Talent {
  Stat stat;
  float rate;
};

// Which of the kinds that she holds in her hands no drop brings until she has joined.
enum class HeldBack { Nothing, Weapon, BothHands };

// What is made before a battle that she fights in, so that its first use does not stall it.
struct WarmUps {
  std::string_view effects;  // the effects that her skills show, by name
  bool padNumbers = false;   // the numbers that her pad panel shows
};

// One of her looks: her own dress (0) or a skin that the shop sells, with the rectangle of her figure on the dais of
// its preview. A princess without skins has no preview of her dress either.
struct Look {
  Vec2 size = {};  // none for a skin that was not made for her
  Vec2 position = {};
  std::string_view nameWord = {};  // of a skin, in the shop
  bool waitsForHer = false;        // the shop sells the skin only once she has joined

  constexpr bool made() const { return size.x > 0; }
};

struct PrincessRow {
  std::string_view name;  // her letter
  std::string_view weaponClass;
  ItemKind weapon;
  ItemKind subWeapon;
  bool ranged;  // she fights from the support position
  int maxBehavior;
  // Her ways in battle.
  SupportMenu support;
  int pointsPerAction;  // that an action without a target costs
  bool stepsToStrike;   // she walks up to the front for a plain attack
  bool stunsHard;       // her stunning skills leave the enemy no resistance to the next
  // Her place in the game.
  bool fromTheStart;  // she is in a new player's team
  // She came after the others: at every start, a save whose best clear has gone past the battle in which the story
  // brings her in gets her.
  bool catchesUp;
  int chapter;  // that she joins in; the drops of chapter 1 bring no books for chapter 2's princesses
  std::optional<BattlePosition> firstPlace;  // waiting for her in team A, unless the player has filled or emptied it
  std::array<Look, kSkins + 1> looks;        // by the skin's number
  // What is hers alone.
  std::array<std::optional<Talent>, 2> talents;
  HeldBack heldBack;
  WarmUps warmUps;
  std::array<SkillSlot, kSkillSlots> skills;
};

// clang-format off
inline constexpr PrincessRow kPrincesses[] = {
    // class, weapon, sub-weapon, ranged, most points; support menu, points an action, steps to strike, stuns hard;
    // from the start, catches up, chapter, first place; her looks by skin (size and place on the dais; a skin's name, and
    // whether it waits for her); talents, what she holds back, what she warms up;
    // and each slot: cost, book cost, icon, description, clip, support action, cost taken
    {"A", "BigSword", ItemKind::GreatSword, ItemKind::None, false, 5, SupportMenu::None, 1, true, false, true, false, 1, BattlePosition::Front,
     {{{{2369, 1656}, {-490.09f, 30.4f}}, {{2610.5f, 1955}, {-413.4f, 22}, "DEMON_SKIN", false}, {{2442, 1728}, {-488, 54}, "SCHOOL_SKIN", false}}},
     {{Talent{Stat::Max_HP, 3.3f}}}, HeldBack::Nothing, {"Laser Mine Attack_Up CriticalUp_Blue"}, {{
         {1, 3, "Skill_164", {"wN% w", damage(1, 100)}},
         {1, 3, "Skill_162", {"ww N% w", {1, 20}}},
         {2, 4, "Skill_104", {"ww N% w", damage(1, 120)}, {1}},
         {3, 5, "Skill_035", {"wN% w M% w", damage(1, 100), {1, 50}}, {2}},
         {2, 4, "Skill_121", {"ww N% w", {1, 20}}},
     }}},
    {"B", "Sword", ItemKind::Sword, ItemKind::None, false, 5, SupportMenu::None, 1, true, false, false, false, 1, BattlePosition::Middle,
     {{{{1452, 1551}, {139.6f, -19.4f}}, {{1562, 1694}, {186.7f, 79.4f}, "DEMON_SKIN", true}, {{1469, 1593}, {93.9f, 7.6f}, "SCHOOL_SKIN", true}}},
     {{Talent{Stat::Critical_Percent, 0.11f}}}, HeldBack::Weapon, {"Attack_Up_Red Slash Damage_Bounce RedFlame"}, {{
         {1, 3, "Skill_164", {"wN% w", damage(1, 100)}},
         {1, 3, "Skill_034", {"ww N% w", {1, 50}}},
         {3, 5, "Skill_046", {"ww N% w", damage(3, 150)}, {1}},
         {2, 4, "Skill_156", {"ww N% w", {1, 20}}},
         {4, 6, "Skill_085", {"ww N%,M% w", damage(5, 400), damage(5, 200)}},
     }}},
    {"C", "Sniper", ItemKind::SniperGun, ItemKind::None, true, 5, SupportMenu::Aims, 1, true, true, true, false, 1, BattlePosition::Support,
     {{{{1694, 1540}, {151.6f, -4.4f}}, {{1936, 1639}, {74.4f, 29.6f}, "DEMON_SKIN", false}, {{1694, 1540}, {88, -4.4f}, "SCHOOL_SKIN", true}}},
     {{Talent{Stat::Critical_Damage, 0.11f}}}, HeldBack::Nothing, {"PowerShot Treatment Weakness_Analysis", true}, {{
         {1, 3, "Skill_154", {"wN% w", damage(1, 100), {}}, {}, "AttackTargetEnemy"},
         {1, 3, "Skill_020", {"ww N% w", {1, 20}, {}}, {}, "TargetHeal"},
         {2, 4, "Skill_153", {"ww N% w", {1, 30}, {}}, {}, "TargetConcentration"},
         {2, 4, "Skill_161", {"wN% w", damage(3, 240), {}}, {}, "AttackTarget3Shot"},
         {3, 5, "Skill_029", {"ww N% w N% w", damage(1, 100), {}}, {}, "AttackTargetPowerShot"},
     }}},
    {"D", "Scythe", ItemKind::Scythe, ItemKind::None, false, 5, SupportMenu::None, 1, true, false, false, false, 1, BattlePosition::Back,
     {{{{2560, 2560}, {35, 464}}, {{2560, 2560}, {35, 464}, "DEMON_SKIN", true}, {{2560, 2560}, {35, 464}, "SCHOOL_SKIN", true}}},
     {{Talent{Stat::Blood_Percent, 0.11f}, Talent{Stat::Blood_Damage, 0.11f}}}, HeldBack::Weapon, {"Speed_Up Speed_Up_Pink Slash_2"}, {{
         {1, 3, "Skill_164", {"wN % w", damage(1, 100)}},
         {2, 4, "Skill_140", {"ww N% w", {1, 20}}},
         {2, 4, "Skill_049", {"ww N% w", damage(1, 100)}, {1}},
         {4, 6, "Skill_039", {"ww N% w", {1, 20}}},
         {3, 5, "Skill_163", {"wN% w", damage(5, 500)}, {2, false, 0.7f}},
     }}},
    {"E", "Axe", ItemKind::Axe, ItemKind::None, false, 5, SupportMenu::None, 1, true, true, false, false, 1, BattlePosition::Tag,
     {{{{1680, 1930}, {-57.5f, 144.87f}}, {{1840, 1960}, {-127.1f, 175.5f}, "DEMON_SKIN", true}, {{1680, 1930}, {-57.5f, 144.87f}, "SCHOOL_SKIN", true}}},
     {{Talent{Stat::Boss_Add_Damage, 0.11f}, Talent{Stat::Stun_Reg, 0.11f}}}, HeldBack::Weapon, {"EarthQuake FlameBall Damage_Bounce_Pink"}, {{
         {1, 3, "Skill_164", {"wN% w", damage(1, 100)}},
         {1, 3, "Skill_044", {"w N% w", {-1, 40}}},
         {3, 5, "Skill_069", {"ww N% w", damage(1, 150)}, {1}},
         {2, 4, "DEFUP", {"ww N% w", {1, 50}}},
         {4, 7, "Skill_081", {"ww N% w", damage(5, 300)}},
     }}},
    {"F", "Hammer", ItemKind::Hammer, ItemKind::None, false, 6, SupportMenu::None, 1, true, false, false, false, 1, std::nullopt,
     {{{{1900, 1810}, {-309.92f, -22.4f}}, {{2220, 1870}, {-115, 7.3f}, "DEMON_SKIN", true}, {{1900, 1810}, {-309.92f, -22.4f}, "SCHOOL_SKIN", true}}},
     {{Talent{Stat::Avoid_Percent, 0.11f}}}, HeldBack::Weapon, {"Attack_Up_White Cyclone Recovery Shock_Blue"}, {{
         {1, 3, "Skill_164", {"wN% w", damage(1, 100)}},
         {2, 3, "Skill_053", {"wN% w", damage(1, 200)}, {1}},
         {2, 4, "Skill_134", {"ww N% w", {1, 30}}},
         {3, 5, "Skill_165", {"ww N % w N% w", {1, 20}}},
         {4, 7, "Skill_100", {"ww N%,M% w", damage(5, 250), damage(5, 500)}, {2}},
     }}},
    {"G", "Shield", ItemKind::Sword, ItemKind::Shield, false, 6, SupportMenu::None, 1, true, false, false, false, 1, std::nullopt,
     {{{{2160, 1900}, {434.63f, 153}}, {{2160, 1900}, {434.63f, 153}, "SKIN_DEVIL_G", true}, {{2160, 1900}, {342.1f, 159.9f}, "SCHOOL_SKIN", true}}},
     {{Talent{Stat::Physics_Defence, 1.1f}, Talent{Stat::HP_Regen, 0.11f}}}, HeldBack::BothHands, {"WindAttack DefenceByShield Orbital_No_Sound Invincible"}, {{
         {1, 3, "Skill_164", {"wN% w", damage(1, 100)}},
         {0, 3, "DefenceStart", {"ww N% w", {1, 30}}},
         {2, 4, "Skill_096", {"ww N% w", damage(2, 120)}, {1}},
         {3, 5, "Skill_034_2", {"w Nw", {1, 2}}},
         {5, 8, "Skill_098", {"ww N% w", damage(7, 420)}},
     }}},
    {"H", "Staff", ItemKind::Staff, ItemKind::None, false, 6, SupportMenu::None, 1, true, false, false, false, 1, std::nullopt,
     {{{{1520, 2400}, {-119, 428}}, {{1520, 2400}, {-119, 428}, "DEMON_SKIN", true}, {{1520, 2400}, {-119, 428}, "SCHOOL_SKIN", true}}},
     {{Talent{Stat::Physics_Damage, 1.1f}}}, HeldBack::Weapon, {"Attack_Up_Black CriticalUp_Black ShockWave Shock PoisonSnake"}, {{
         {1, 3, "Skill_164", {"wN% w", damage(1, 100)}},
         {2, 3, "Skill_053", {"wN% w", damage(1, 200)}, {1}},
         {2, 4, "Skill_144", {"wN% w", damage(5, 100)}},
         {3, 5, "Skill_102", {"ww N% w", damage(5, 150)}},
         {2, 4, "Skill_126", {"ww N% w", {1, 30}}},
     }}},
    {"I", "WhiteMagic", ItemKind::Staff, ItemKind::None, true, 6, SupportMenu::Casts, 1, true, false, false, false, 2, std::nullopt,
     {{{{1710, 1880}, {336.85f, 183.2f}}, {}, {{1710, 1880}, {336.85f, 183.2f}, "SCHOOL_SKIN", true}}},
     {}, HeldBack::Nothing, {"BloodFloor SmokeFloor EnergyFloor YellowSmokeFloor HealFloor DefenceBySand"}, {{
         {3, 6, "Skill_048", {"w N% w", {0.5f, 10}, {}}, {}, "BloodFloor"},
         {3, 4, "Skill_097", {"w N% w", {0.5f, 5}, {}}, {}, "SmokeFloor"},
         {3, 6, "Skill_070", {"w N% w", {1, 10}, {}}, {}, "EnergyFloor"},
         {3, 4, "Skill_042", {"w N% w", {1, 10}, {}}, {}, "YellowSmokeFloor"},
         {3, 5, "Skill_018", {"ww N% w", {0.5f, 5}, {}}, {}, "HealFloor"},
     }}},
    {"J", "DoubleSword", ItemKind::Sword, ItemKind::Sword, false, 6, SupportMenu::None, 1, true, false, false, false, 2, std::nullopt,
     {{{{1840, 1660}, {-242.3f, 16.1f}}, {}, {{1840, 1660}, {-242.3f, 16.1f}, "SCHOOL_SKIN", true}}},
     {}, HeldBack::Nothing, {"IceFloor BlackFloor RemoveBuff WindBlade"}, {{
         {1, 3, "Skill_164", {"wN% w", damage(1, 100)}},
         {1, 4, "Skill_172", {"w"}, {}, {}, 3},
         {3, 7, "Skill_155", {"ww N% w", damage(10, 100)}, {1, true}},
         {2, 5, "Skill_045", {"w N w", {2, 10}}},
         {3, 5, "Skill_015", {"w N% w", {0.1f, 3}}},
     }}},
    {"K", "DoubleGun", ItemKind::SniperGun, ItemKind::SniperGun, false, 6, SupportMenu::None, 2, false, false, false, false, 2, std::nullopt,
     {{{{2046, 1683}, {232.1f, 30.5f}}, {}, {{2046, 1683}, {232.1f, 30.5f}, "SCHOOL_SKIN", true}}},
     {}, HeldBack::Nothing, {"RemoveBehavior BloodShot TargetFloor"}, {{
         {2, 4, "Skill_154", {"wN% w", damage(4, 80)}},
         {3, 7, "Skill_092", {"ww N% w", damage(12, 240)}, {1, true}},
         {2, 4, "Skill_076", {"ww N% w", damage(1, 100)}, {2, true}},
         {3, 5, "Skill_171", {"w N w", {1, 1}}},
         {3, 4, "Skill_173", {"ww N% w", {0.5f, 5}}},
     }}},
    {"L", "Lancer", ItemKind::Spear, ItemKind::Shield, false, 6, SupportMenu::None, 1, true, false, false, true, 2, std::nullopt,
     {},
     {}, HeldBack::Weapon, {"HurtByFloor ColdWind IceSpear"}, {{
         {1, 3, "Skill_164", {"wN% w", damage(1, 100)}},
         {0, 3, "DefenceStart", {"ww N% w", {1, 30}}},
         {2, 7, "Skill_212", {"wN% w", damage(10, 100)}, {1}},
         {3, 7, "Skill_213", {"ww N% w", damage(10, 100)}},
         {2, 5, "HurtBy", {"ww N% w", {1, 50}}},
     }}},
};
// clang-format on
constexpr const auto& rowsOf(PrincessType) { return kPrincesses; }
inline constexpr int TotalPrincessCount = static_cast<int>(kCountOf<PrincessType>);
// Her row stands at her letter.
static_assert(std::ranges::all_of(allOf<PrincessType>(), [](PrincessType type) {
  return rowOf(type).name.size() == 1 && rowOf(type).name[0] == static_cast<char>('A' + indexOf(type));
}));

// Whether that skin was made for her; her own dress always was.
constexpr bool madeFor(PrincessType type, int skin) {
  return skin == 0 || (skin >= 1 && skin <= kSkins && rowOf(type).looks[static_cast<size_t>(skin)].made());
}
// Whether any skin besides her own dress was made for her.
constexpr bool hasSkins(PrincessType type) {
  for (int skin = 1; skin <= kSkins; ++skin) {
    if (madeFor(type, skin)) return true;
  }
  return false;
}
// Her dress has a preview once she has skins to compare it with.
static_assert(std::ranges::all_of(allOf<PrincessType>(),
                                  [](PrincessType type) { return rowOf(type).looks[0].made() == hasSkins(type); }));

// Who leads a new player's team.
inline constexpr PrincessType kFirstLeader = PrincessType::A;
// Who speaks for the hall, whoever leads the team: its warnings and refusals, and a story line that names nobody.
inline constexpr PrincessType kHallSpeaker = PrincessType::A;

inline constexpr auto PrincessTypes = allOf<PrincessType>();

inline constexpr auto PrincesSClassTypes = [] {
  std::array<std::string_view, TotalPrincessCount> classes;
  for (const PrincessType type : PrincessTypes) classes[indexOf(type)] = rowOf(type).weaponClass;
  return classes;
}();

// Each class belongs to one princess, so her type also stands for her class and her skill books.
inline constexpr auto kChapter1Princesses = [] {
  constexpr auto joinsInChapter1 = [](PrincessType type) { return rowOf(type).chapter == 1; };
  std::array<PrincessType, std::ranges::count_if(PrincessTypes, joinsInChapter1)> types{};
  std::ranges::copy_if(PrincessTypes, types.begin(), joinsInChapter1);
  return types;
}();
inline constexpr std::span<const PrincessType> Chapter1SkillBookTypes{kChapter1Princesses};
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

// Whether no drop brings that kind until she has joined; it comes once one of those who hold it back has.
constexpr bool holdsBack(PrincessType type, ItemKind kind) {
  const PrincessRow& row = rowOf(type);
  if (kind == ItemKind::None || row.heldBack == HeldBack::Nothing) return false;
  return kind == row.weapon || (row.heldBack == HeldBack::BothHands && kind == row.subWeapon);
}

constexpr bool isSkillSlot(int slot) { return slot >= 0 && slot < kSkillSlots; }

// In chapter 2 every floor is fought by team A and then by team B.
enum class TeamType { A, B };
inline constexpr NameRow kTeamTypes[] = {{"A"}, {"B"}};
constexpr const auto& rowsOf(TeamType) { return kTeamTypes; }

inline constexpr int kTeamSize = kCountOf<BattlePosition>;
inline constexpr int kTeamSlots = 2 * kTeamSize;

}  // namespace qv
