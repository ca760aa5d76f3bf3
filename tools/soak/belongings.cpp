/*
 * Compares what the prefs hold now with what they held at the last check. Between two checks, hear
 * notes the calls that may explain a difference; check then weighs the difference against them and
 * clears them, so that no allowance is carried over. Items are compared as multisets of reduced
 * records, so moving one to another slot is no change.
 */
#include "soak/belongings.h"

#include <algorithm>
#include <utility>

#include "data/keys.h"
#include "playtest/driver.h"

namespace qv::soak {
namespace {

using playtest::Failure;

constexpr int kItemsOfAWin = 2;

// The bag's keys must come first: checkItems takes each index from InvCommonSize on for something
// worn.
std::vector<std::string> itemKeys() {
  std::vector<std::string> all;
  for (int slot = 1; slot <= InvCommonSize; ++slot) all.push_back(keys::bag(slot));
  for (const PrincessType type : PrincessTypes) {
    for (const EquipSlot slot : allOf<EquipSlot>()) all.push_back(keys::equipment(type, slot));
  }
  return all;
}

const std::vector<std::string> kItemKeys = itemKeys();

std::string identityOf(const std::string& record) {
  Item item = Item::fromRecord(record);
  item.Lock_YN = item.New_YN = Flag();
  item.UpgradeValue = 0;
  item.UpgradeCanCount = item.UpgradeLevel = 0;
  return item.GetItemInfoByString();
}

// Copies count one by one: {a, a, b} without {a} is {a, b}. Both sides must be sorted, as a
// multiset is.
std::vector<std::string> without(const Items& all, const Items& some) {
  std::vector<std::string> rest;
  std::ranges::set_difference(all, some, std::back_inserter(rest));
  return rest;
}

void checkCards(const Prefs& prefs) {
  EnumArray<PrincessType, int> cards{};
  const auto count = [&](const std::string& key) {
    if (const auto type = prefs.getString(key).empty() ? std::nullopt : Item::stored(prefs, key).princess())
      ++cards[*type];
  };
  for (int slot = 1; slot <= kTeamSlots; ++slot) count(keys::teamSlot(slot));
  for (int slot = 1; slot <= InvBatchSize; ++slot) count(keys::bench(slot));
  for (const PrincessType type : PrincessTypes) {
    // The flag counts as 1 or 0, so a princess who is not owned must have no card at all.
    if (cards[type] != prefs.getFlag(keys::owned(type)))
      throw Failure(fmt::format("there are {} cards of princess {}", cards[type], nameOf(type)));
  }
}

}  // namespace

Items itemsIn(const Prefs& prefs) {
  Items items;
  for (const std::string& key : kItemKeys) {
    if (const std::string record = prefs.getString(key); !record.empty()) items.insert(identityOf(record));
  }
  return items;
}

void Belongings::hear(std::string_view operation) {
  discards_ += operation.starts_with("ThrowItem") && operation.ends_with("Step_2");
  gifts_ += operation == "GetItemBox";
  bulkDiscard_ = bulkDiscard_ || operation == "ThrowAll_Step_2";
  replaced_ = replaced_ || (operation.starts_with("Load") && operation.ends_with("Step_2"));
}

void Belongings::check(const Prefs& prefs) {
  checkCards(prefs);
  std::vector<std::string> slots;
  slots.reserve(kItemKeys.size());
  for (const std::string& key : kItemKeys) slots.push_back(prefs.getString(key));
  // Must run before slots_ and day_ are overwritten, as checkItems reads the old values of both.
  if (slots != slots_) checkItems(prefs);
  slots_ = std::move(slots);
  day_ = prefs.getInt(keys::Day);
  discards_ = gifts_ = 0;
  bulkDiscard_ = replaced_ = false;
}

void Belongings::checkItems(const Prefs& prefs) {
  const Items before = std::exchange(items_, itemsIn(prefs));
  // The new items are already taken over here, so a loaded save, or the first look, becomes the
  // basis for the next check.
  if (replaced_) return;
  Items spared;  // by a bulk discard
  for (size_t slot = 0; slot < slots_.size(); ++slot) {
    // Worn or locked before the discard, so a bulk discard does not excuse its loss.
    if (slot >= InvCommonSize || Item::fromRecord(slots_[slot]).Lock_YN) spared.insert(identityOf(slots_[slot]));
  }
  int mayGo = discards_, mayCome = gifts_ + (prefs.getInt(keys::Day) != day_ ? kItemsOfAWin : 0);
  const std::vector<std::string> come = without(items_, before);
  for (const std::string& gone : without(before, items_)) {
    // A box that goes while something comes counts as opened and allows one more arrival;
    // otherwise it needs a discard like any other item.
    if (Item::fromRecord(gone).Type1 == ItemKind::Box && !come.empty()) {
      ++mayCome;
    } else if (!(bulkDiscard_ && items_.count(gone) >= spared.count(gone)) && --mayGo < 0) {
      throw Failure("an item is lost: " + gone);
    }
  }
  if (std::ssize(come) > mayCome) throw Failure("an item has come from nowhere: " + come.front());
}

}  // namespace qv::soak
