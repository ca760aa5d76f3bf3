// The shape that the enemy file and the item catalog share: a root with one element per record, data in attributes.
#pragma once

#include <functional>
#include <pugixml.hpp>
#include <string>
#include <string_view>

#include "data/record.h"

namespace qv {

// Fills fields from the attributes of one element. A missing attribute is an empty text, which is no number.
class XmlRow {
 public:
  explicit XmlRow(pugi::xml_node element) : element_(element) {}

  template <class Field>
  void operator()(std::string_view key, Field& field) {
    const std::string name(key);
    if (!readField(element_.attribute(name.c_str()).value(), field)) fault_ = name + " is not a number";
  }

  // A field of a form of its own: `read(text, field)` fills it and returns what is wrong, or "".
  template <class Field, class Read>
  void operator()(std::string_view key, Field& field, const Read& read) {
    const std::string name(key);
    if (std::string fault = read(element_.attribute(name.c_str()).value(), field); !fault.empty()) {
      fault_ = name + ": " + fault;
    }
  }

  // Adds `record` to `table` under its Code, unless the row is faulty or the code is taken.
  template <class Table, class Record>
  void addTo(Table& table, const Record& record) {
    if (fault_.empty() && !table.try_emplace(record.Code, record).second) fault_ = record.Code + " comes twice";
  }

  const std::string& fault() const { return fault_; }

 private:
  pugi::xml_node element_;
  std::string fault_;
};

// Hands each child of the root to `read`, and stops at the first faulty one. Returns what was wrong, or "".
std::string readXmlRows(std::string_view xml, const char* root, const std::function<void(XmlRow&)>& read);

}  // namespace qv
