// What sorts of item there are: grades, kinds, and the slots they are worn in.
#pragma once

#include "data/enums.h"
#include "engine/core/geometry.h"

namespace qv {

enum class Grade { Normal, Magic, Rare, Epic, Legend, Artifact };

// Which sets have which grade is told by the sets themselves (content/items/sets.xml), and the catalog knows it.
struct GradeRow {
  std::string_view name;
  Color color;
  int lastUpgradeLevel;  // the upgrade levels up to this one are shown in its colour
};

// clang-format off
inline constexpr GradeRow kGrades[] = {
    {"Normal",   {0.7f, 0.7f, 0.7f}, 4},
    {"Magic",    {0, 1, 0},          8},
    {"Rare",     {0, 0.5f, 1},       12},
    {"Epic",     {0.8f, 0, 1},       16},
    {"Legend",   {1, 0.5f, 0},       19},
    {"Artifact", {1, 0, 0},          20},
};

// An item's Type1. The kinds that sets have come in the order in which the set windows list them.
enum class ItemKind {
  None,
  Helmet, Armor, Belt, Coat, Gloves, Necklace, Ring, Shoes, Shield,
  Axe, GreatSword, SniperGun, Hammer, Sword, Staff, Scythe, Spear, Claw, Dagger,
  Lancer, Box, Material, SkillBook, Princess,
};

// A weapon's value adds to attack, an armour's to defence.
enum class ItemGroup { Other, Weapon, Armour };

struct ItemKindRow {
  std::string_view name;
  ItemGroup group = ItemGroup::Other;
  std::string_view label;   // on the info window, in every language
  std::string_view suffix;  // a set's piece of this kind has the code "Set07" + suffix
  std::string_view word;    // the word key that names such a piece
};

inline constexpr ItemKindRow kItemKinds[] = {
    {""},
    {"Helmet",     ItemGroup::Armour, "Helmet",     "_helmet",      "HELMET"},
    {"Armor",      ItemGroup::Armour, "Armor",      "_armor",       "ARMOR"},
    {"Belt",       ItemGroup::Armour, "Belt",       "_belt",        "BELT"},
    {"Coat",       ItemGroup::Armour, "Coat",       "_coat",        "COAT"},
    {"Gloves",     ItemGroup::Armour, "Gloves",     "_gloves",      "GLOVES"},
    {"Necklace",   ItemGroup::Armour, "Necklace",   "_necklace",    "NECKLACE"},
    {"Ring",       ItemGroup::Armour, "Ring",       "_ring",        "RING"},
    {"Shoes",      ItemGroup::Armour, "Shoes",      "_boots",       "BOOTS"},
    {"Shield",     ItemGroup::Armour, "Shield",     "_shield",      "SHIELD"},
    {"Axe",        ItemGroup::Weapon, "Axe",        "_axe",         "AXE"},
    {"GreatSword", ItemGroup::Weapon, "GreatSword", "_great_sword", "GREAT_SWORD"},
    {"SniperGun",  ItemGroup::Weapon, "Gun",        "_gun",         "GUN"},
    {"Hammer",     ItemGroup::Weapon, "Hammer",     "_hammer",      "HAMMER"},
    {"Sword",      ItemGroup::Weapon, "Sword",      "_sword",       "SWORD"},
    {"Staff",      ItemGroup::Weapon, "Staff",      "_staff",       "STAFF"},
    {"Scythe",     ItemGroup::Weapon, "Scythe",     "_scythe",      "SCYTHE"},
    {"Spear",      ItemGroup::Weapon, "Spear",      "_spear",       "SPEAR"},
    {"Claw",       ItemGroup::Weapon, "Claw"},
    {"Dagger",     ItemGroup::Weapon, "Dagger"},
    {"Lancer",     ItemGroup::Other,  "Lancer"},
    {"Box"},
    {"Material"},
    {"SkillBook"},
    {"Princess"},
};

enum class EquipSlot { Ring, Necklace, Coat, SubWeapon, Weapon, Helmet, Gloves, Armor, Belt, Shoes };

struct EquipSlotRow {
  std::string_view name;  // of the slot's object, and the start of its stored key
  ItemKind takes;         // None for the two hands, which depend on the princess: see kindWorn
};

inline constexpr EquipSlotRow kEquipSlots[] = {
    {"InvPrincessRing_1",      ItemKind::Ring},
    {"InvPrincessNecklace_1",  ItemKind::Necklace},
    {"InvPrincessCoat_1",      ItemKind::Coat},
    {"InvPrincessSubWeapon_1", ItemKind::None},
    {"InvPrincessWeapon_1",    ItemKind::None},
    {"InvPrincessHelmet_1",    ItemKind::Helmet},
    {"InvPrincessGloves_1",    ItemKind::Gloves},
    {"InvPrincessArmor_1",     ItemKind::Armor},
    {"InvPrincessBelt_1",      ItemKind::Belt},
    {"InvPrincessShoes_1",     ItemKind::Shoes},
};
// clang-format on

constexpr const auto& rowsOf(Grade) { return kGrades; }
constexpr const auto& rowsOf(ItemKind) { return kItemKinds; }
constexpr const auto& rowsOf(EquipSlot) { return kEquipSlots; }
static_assert(rowOf(ItemKind::Princess).name == "Princess");

inline constexpr auto ItemSlotType = allOf<EquipSlot>();

constexpr bool isWeapon(ItemKind kind) { return rowOf(kind).group == ItemGroup::Weapon; }
constexpr bool isArmour(ItemKind kind) { return rowOf(kind).group == ItemGroup::Armour; }

}  // namespace qv
