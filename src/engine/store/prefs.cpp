/*
 * Changes the values in memory and notes each changed key in unsaved_, from which PrefsFile later
 * writes or deletes rows.
 */
#include "engine/store/prefs.h"

#include <algorithm>
#include <cstdint>

#include "engine/core/lookup.h"

namespace qv {

bool Prefs::getFlag(std::string_view key) const {
  const auto* text = std::get_if<std::string>(find(key));
  return text && *text == "Y";
}

void Prefs::addInt(std::string_view key, int amount) {
  // Summed in 64 bits, so 2147483647 plus 1 is clamped back to 2147483647 instead of overflowing.
  setInt(key, static_cast<int>(std::clamp<int64_t>(int64_t{getInt(key)} + amount, INT32_MIN, INT32_MAX)));
}

void Prefs::set(std::string_view key, Value value) {
  // An equal value of the same type costs no write; int 1 and float 1.0 differ.
  if (const Value* old = find(key); old && *old == value) return;
  unsaved_.emplace(key);
  values_.insert_or_assign(std::string(key), std::move(value));
}

const Prefs::Value* Prefs::find(std::string_view key) const { return findValue(values_, key); }

void Prefs::erase(std::string_view key) {
  const auto found = values_.find(key);
  if (found == values_.end()) return;
  // Kept after the value is gone: an unsaved key without a value is what makes PrefsFile delete
  // its row.
  unsaved_.emplace(key);
  values_.erase(found);
}

void Prefs::eraseAll() {
  for (const auto& [key, value] : values_) unsaved_.insert(key);
  values_.clear();
}

}  // namespace qv
