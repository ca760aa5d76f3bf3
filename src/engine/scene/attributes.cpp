/*
 * Copies an element's attributes into a fixed table once and answers lookups from it. The typed
 * readers go through parsed, and so through text, which marks what it finds as read;
 * complainOfUnread therefore belongs after the last reader. The table points into the XML
 * document, which must outlive it.
 */
#include "engine/scene/attributes.h"

#include <fmt/core.h>

#include <cstring>
#include <span>

#include "engine/core/numbers.h"
#include "engine/core/strings.h"
#include "engine/core/trouble.h"

namespace qv {

// Each element is asked for dozens of attributes that it lacks, so its few are listed once.
Attributes::Attributes(pugi::xml_node element, Trouble& trouble) : element_(element), trouble_(trouble) {
  for (const pugi::xml_attribute attribute : element.attributes()) {
    // What exceeds the table is left out, after a single complaint, and reads as absent.
    if (count_ == given_.size()) {
      complain("too many attributes");
      break;
    }
    given_[count_++] = {attribute.name(), attribute.value(), false};
  }
}

std::string_view Attributes::text(const char* name, std::string_view fallback) {
  for (Given& given : std::span(given_).first(count_)) {
    // Comparing first letters spares most misses the call.
    if (given.name[0] != name[0] || std::strcmp(given.name, name) != 0) continue;
    given.read = true;
    return *given.value ? given.value : fallback;
  }
  return fallback;
}

template <class Value, class Parse>
Value Attributes::parsed(const char* name, Value fallback, Parse parse) {
  const std::string_view given = text(name);
  // Absent and empty are the same here and pass silently; only a value that cannot be read is
  // reported, and it too yields the fallback.
  if (given.empty()) return fallback;
  const std::optional<Value> value = parse(given);
  if (!value) complainAbout(name);
  return value.value_or(fallback);
}

float Attributes::number(const char* name, float fallback) { return parsed(name, fallback, parseFloat); }

int Attributes::whole(const char* name, int fallback) { return parsed(name, fallback, parseInt); }

Color Attributes::color(const char* name, Color fallback) { return parsed(name, fallback, parseColor); }

bool Attributes::flag(const char* name, bool fallback) {
  return parsed(name, fallback, [](std::string_view given) -> std::optional<bool> {
    if (given == "true" || given == "1") return true;
    if (given == "false" || given == "0") return false;
    return std::nullopt;
  });
}

Vec2 Attributes::pair(const char* name, Vec2 fallback) {
  return parsed(name, fallback, [](std::string_view given) -> std::optional<Vec2> {
    given = trim(given);
    const size_t blank = given.find(' ');
    const auto x = parseFloat(given.substr(0, blank));
    // "3" gives (3, 3), as does a lone number with blanks around it. For "3 4" the second part is
    // " 4", so parseFloat has to accept the leading blank.
    const auto y = blank == std::string_view::npos ? x : parseFloat(given.substr(blank));
    return x && y ? std::optional(Vec2{*x, *y}) : std::nullopt;
  });
}

void Attributes::complain(std::string_view what) const { trouble_.missing(fmt::format("{}: {}", source(), what)); }

void Attributes::complainAbout(const char* name) const {
  complain(fmt::format("cannot read {}=\"{}\"", name, element_.attribute(name).value()));
}

void Attributes::complainOfUnread() const {
  for (const Given& given : std::span(given_).first(count_)) {
    // Names with a leading underscore, such as _src, are not the content's own.
    if (!given.read && given.name[0] != '_' && *given.value) {
      complain(fmt::format("<{}> has no attribute {}", element_.name(), given.name));
    }
  }
}

}  // namespace qv
