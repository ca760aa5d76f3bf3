/*
 * Parses an XML text and hands the root's children on in order; rows before a faulty one have
 * already been read by the time its message comes back.
 */
#include "data/xml_rows.h"

#include <fmt/core.h>

namespace qv {

std::string readXmlRows(std::string_view xml, const char* root, const std::function<void(XmlRow&)>& read) {
  pugi::xml_document document;
  // Comments are kept as nodes, so that one among the rows is refused below instead of silently
  // skipped.
  const auto parsed = document.load_buffer(xml.data(), xml.size(), pugi::parse_default | pugi::parse_comments);
  if (!parsed) return parsed.description();
  if (!document.child(root)) return fmt::format("there is no <{}>", root);
  int number = 0;
  for (const pugi::xml_node child : document.child(root).children()) {
    ++number;
    if (child.type() != pugi::node_element) return fmt::format("entry {} is not an element", number);
    XmlRow row(child);
    read(row);
    if (!row.fault().empty()) return fmt::format("entry {}: {}", number, row.fault());
  }
  return "";
}

}  // namespace qv
