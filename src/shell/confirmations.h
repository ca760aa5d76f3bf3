// Everything that asks before it acts: the question, and who is told on "yes".
#pragma once

#include "data/enums.h"

namespace qv {

// Ties each confirmation to a row of text: its name, the word key of the question, and the object
// and second step that belong to it. Enumerators and rows stand in the same order, so ThrowAll,
// with the value 5, matches the row at index 5, and a new entry belongs at the same place in both.
// rowsOf leads from the enum type to the table and ignores the value that it is given.
enum class Confirmation {
  ExpPotion,
  BehaviorPotion,
  Skin,
  ThrowItem,
  ThrowItem_Princess,
  ThrowAll,
  StatReset,
  ResetDungeon,
  LoadFromCloud,
  SaveToCloud,
  SaveToServer,
  LoadFromServer,
};

struct ConfirmationRow {
  std::string_view name;
  std::string_view question;  // a word key
  // Owner and second step are plain text, so the compiler does not notice when either is renamed
  // elsewhere.
  std::string_view owner;
  std::string_view secondStep;
};

// clang-format off
inline constexpr ConfirmationRow kConfirmations[] = {
    {"ExpPotion",          "CONFIRM_BUY",           "Inventory_Manager", "BuyProduct_Step_2"},
    {"BehaviorPotion",     "CONFIRM_BUY",           "Inventory_Manager", "BuyProduct_Step_2"},
    {"Skin",               "CONFIRM_BUY_SHORT",     "Inventory_Manager", "BuyProduct_Step_2"},
    {"ThrowItem",          "CONFIRM_THROW",         "Inventory_Manager", "ThrowItem_Step_2"},
    {"ThrowItem_Princess", "CONFIRM_THROW",         "Inventory_Manager", "ThrowItem_Princess_Step_2"},
    {"ThrowAll",           "CONFIRM_THROW_ALL",     "Inventory_Manager", "ThrowAll_Step_2"},
    {"StatReset",          "CONFIRM_STAT_RESET",    "Inventory_Manager", "StatReset_Step_2"},
    {"ResetDungeon",       "CONFIRM_DUNGEON_RESET", "Select_Manager",    "ResetDungeon_Step_2"},
    {"LoadFromCloud",      "CONFIRM_DATA_LOAD",     "GPGS",              "LoadFromCloud_Step_2"},
    {"SaveToCloud",        "CONFIRM_DATA_SAVE",     "GPGS",              "SaveToCloud_Step_2"},
    {"SaveToServer",       "SAVINGTOSERVER",        "Server_Manager",    "SaveGameToMyServer_Step_2"},
    {"LoadFromServer",     "LOADINGFROMSERVER",     "Server_Manager",    "LoadGameFromMyServer_Step_2"},
};
// clang-format on
constexpr const auto& rowsOf(Confirmation) { return kConfirmations; }

}  // namespace qv
