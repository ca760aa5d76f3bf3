// Turns a content file, with its macros, includes, repeats and overrides, into plain XML. See docs/content.md.
#pragma once

#include <filesystem>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>

namespace qv::bake {

// A fault in the content. Its text starts with "file:line: ".
struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
  // Takes the place from an element that expand() made.
  ContentError(pugi::xml_node where, const std::string& what);
};

// Every element of the result carries this attribute: the "file:line" that it came from.
inline constexpr const char* kSourceAttribute = "_src";

// `file` lies under the content folder `root`. Throws ContentError.
pugi::xml_document expand(const std::filesystem::path& root, const std::filesystem::path& file);

// The element as text. Without sources, the text changes only when the content does.
enum class Sources { Keep, Drop };
std::string serialize(pugi::xml_node element, Sources sources);

}  // namespace qv::bake
