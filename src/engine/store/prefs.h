// The preferences store as the game sees it: typed values by key, all in memory. PrefsFile carries it to disk.
#pragma once

#include <set>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/strings.h"

namespace qv {

class Prefs {
 public:
  using Value = std::variant<int, float, std::string>;

  // A key that is missing, or holds another type, reads as 0, 0.0 or "".
  int getInt(std::string_view key) const { return get<int>(key); }
  float getFloat(std::string_view key) const { return get<float>(key); }
  std::string getString(std::string_view key) const { return get<std::string>(key); }
  // Flags are stored as "Y" and "N".
  bool getFlag(std::string_view key) const;

  void setInt(std::string_view key, int value) { set(key, value); }
  void setFloat(std::string_view key, float value) { set(key, value); }
  void setString(std::string_view key, std::string_view value) { set(key, std::string(value)); }
  void setFlag(std::string_view key, bool value) { setString(key, value ? "Y" : "N"); }
  // Stops at the ends of the range.
  void addInt(std::string_view key, int amount);
  void set(std::string_view key, Value value);

  bool has(std::string_view key) const { return values_.contains(key); }
  const Value* find(std::string_view key) const;
  const StringMap<Value>& all() const { return values_; }

  void erase(std::string_view key);
  void eraseAll();

  // The keys written or erased since the last markSaved().
  const std::set<std::string>& unsaved() const { return unsaved_; }
  void markSaved() { unsaved_.clear(); }
  // Takes a value from the file, unless the key has an unsaved change.
  void restore(std::string key, Value value) {
    if (!unsaved_.contains(key)) values_.insert_or_assign(std::move(key), std::move(value));
  }

 private:
  template <class Type>
  Type get(std::string_view key) const {
    const Type* value = std::get_if<Type>(find(key));
    return value ? *value : Type{};
  }

  StringMap<Value> values_;
  std::set<std::string> unsaved_;
};

}  // namespace qv
