/*
 * Turns the text of single fields into typed values, and whole records into pairs and back. The
 * reader cuts the record up once, when constructed, and searches those pairs for each field; the
 * writer's typed overloads end in the one that appends text.
 */
#include "data/record.h"

#include "engine/core/numbers.h"
#include "engine/core/strings.h"

namespace qv {
namespace {

template <class Number>
bool take(std::optional<Number> number, Number& field) {
  field = number.value_or(field);
  return number.has_value();
}

}  // namespace

bool readField(std::string_view text, std::string& field) {
  field = text;
  return true;
}

bool readField(std::string_view text, int& field) { return take(parseInt(text), field); }

bool readField(std::string_view text, float& field) { return take(parseFloat(text), field); }

bool readField(std::string_view text, Flag& field) {
  // Any text but "Y" is a set no, even "y"; only empty text gives the unset state.
  field = text.empty() ? Flag() : Flag(text == "Y");
  return true;
}

RecordReader::RecordReader(std::string_view record, EmptyValues emptyValues) {
  for (const std::string_view piece : split(record, '|')) {
    const size_t colon = piece.find(':');
    // A piece without a colon is a key with an empty value, and "a:b:c" has the value "b".
    const std::string_view rest = colon == std::string_view::npos ? "" : piece.substr(colon + 1);
    const std::string_view value = rest.substr(0, rest.find(':'));
    if (!value.empty() || emptyValues == EmptyValues::Read) pairs_.emplace_back(piece.substr(0, colon), value);
  }
}

void RecordWriter::operator()(std::string_view key, std::string_view value) {
  text_.append(key).append(":").append(value).append("|");
}

void RecordWriter::operator()(std::string_view key, int value) { (*this)(key, std::to_string(value)); }

void RecordWriter::operator()(std::string_view key, float value) { (*this)(key, floatText(value)); }

void RecordWriter::operator()(std::string_view key, Flag value) {
  // A view, because a bare literal would convert to Flag as readily as to text and make the call
  // ambiguous.
  const std::string_view letter = value ? "Y" : "N";
  (*this)(key, value.isSet() ? letter : "");
}

}  // namespace qv
