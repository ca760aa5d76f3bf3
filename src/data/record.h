// The one stored form of princesses, items and team tokens: "Key:value|Key:value|".
// A record type lists its fields once, as calls of field(key, member); that list serves both directions.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "data/enums.h"

namespace qv {

// A bool that is stored as "Y" or "N", or as nothing while it has never been set.
class Flag {
 public:
  constexpr Flag() = default;
  constexpr Flag(bool on) : set_(true), on_(on) {}
  constexpr operator bool() const { return on_; }
  constexpr bool isSet() const { return set_; }

 private:
  bool set_ = false;
  bool on_ = false;
};

// A field from its text. A number that is none gives false and leaves the field alone.
bool readField(std::string_view text, std::string& field);
bool readField(std::string_view text, int& field);
bool readField(std::string_view text, float& field);
bool readField(std::string_view text, Flag& field);

template <Tabled Enum>
bool readField(std::string_view text, std::optional<Enum>& field) {
  field = named<Enum>(text);
  return true;
}

template <Tabled Enum>
bool readField(std::string_view text, Enum& field) {
  field = named<Enum>(text).value_or(Enum{});
  return true;
}

// Fills fields from a record. Unknown keys are skipped, and of two pairs with one key the later wins.
class RecordReader {
 public:
  enum class EmptyValues { Read, Skipped };

  // `record` must outlive the reader.
  RecordReader(std::string_view record, EmptyValues emptyValues);

  template <class Field>
  void operator()(std::string_view key, Field& field) {
    for (const auto& [pairKey, value] : pairs_) {
      if (pairKey == key && !readField(value, field)) damaged_ = true;
    }
  }

  // Some field that was asked for held no number where it should.
  bool damaged() const { return damaged_; }

 private:
  std::vector<std::pair<std::string_view, std::string_view>> pairs_;
  bool damaged_ = false;
};

class RecordWriter {
 public:
  void operator()(std::string_view key, std::string_view value);
  void operator()(std::string_view key, int value);
  void operator()(std::string_view key, float value);
  void operator()(std::string_view key, Flag value);

  template <Tabled Enum>
  void operator()(std::string_view key, Enum value) {
    (*this)(key, rowOf(value).name);
  }

  template <Tabled Enum>
  void operator()(std::string_view key, std::optional<Enum> value) {
    (*this)(key, value ? rowOf(*value).name : "");
  }

  const std::string& withLastBar() const { return text_; }
  std::string withoutLastBar() const { return text_.substr(0, text_.size() - 1); }

 private:
  std::string text_;
};

}  // namespace qv
