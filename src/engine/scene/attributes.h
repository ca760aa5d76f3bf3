// Reads the attributes of one element of a content file, and reports those that are wrong or that nobody read.
#pragma once

#include <array>
#include <initializer_list>
#include <pugixml.hpp>
#include <string>
#include <utility>

#include "engine/core/geometry.h"

namespace qv {

class Trouble;

class Attributes {
 public:
  Attributes(pugi::xml_node element, Trouble& trouble);

  bool has(const char* name) const { return !element_.attribute(name).empty(); }
  // An attribute that is absent or empty gives the fallback.
  std::string_view text(const char* name, std::string_view fallback = {});
  float number(const char* name, float fallback = 0);
  int whole(const char* name, int fallback = 0);
  bool flag(const char* name, bool fallback = false);
  // "x y", or one number for both.
  Vec2 pair(const char* name, Vec2 fallback = Vec2{0});
  Color color(const char* name, Color fallback = kWhite);

  // One of the listed words; the first is the default.
  template <class Value>
  Value choice(const char* name, std::initializer_list<std::pair<std::string_view, Value>> choices) {
    const std::string_view given = text(name, choices.begin()->first);
    for (const auto& [word, value] : choices) {
      if (word == given) return value;
    }
    complainAbout(name);
    return choices.begin()->second;
  }

  pugi::xml_node element() const { return element_; }
  // "file:line" in the content folder.
  std::string_view source() const { return element_.attribute("_src").value(); }
  void complain(std::string_view what) const;
  void complainOfUnread() const;

 private:
  void complainAbout(const char* name) const;
  template <class Value, class Parse>
  Value parsed(const char* name, Value fallback, Parse parse);

  pugi::xml_node element_;
  Trouble& trouble_;
  struct Given {
    const char* name;
    const char* value;
    bool read;
  };
  std::array<Given, 40> given_;
  size_t count_ = 0;
};

}  // namespace qv
