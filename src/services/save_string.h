// The one text in which progress leaves the device and comes back: records of the form "Int^Gold^150*".
#pragma once

#include <string>
#include <string_view>

namespace qv {

class Prefs;

// Always the same 746 records in the same order; a missing key travels as "" or 0.
std::string getDataString(const Prefs& prefs);

enum class LoadResult { Loaded, Empty, Damaged };

// Writes every record of the text, or none unless it is Loaded: a text cut short anywhere, so that it lacks the record
// that every writer puts last, is Damaged. Blanks and line breaks between records are read past. Keys that the text
// does not carry are left alone.
LoadResult loadDataString(Prefs& prefs, std::string_view text);

}  // namespace qv
