// Data files never change while the game runs, so each is read once, by whoever needs it first.
#pragma once

#include <fmt/core.h>

#include "engine/core/trouble.h"
#include "engine/scene/resources.h"

namespace qv {

// `Table::load` takes the file's text and returns its fault. A faulty file is reported and gives what could be read.
template <class Table>
const Table& loadedTable(Resources& resources, std::string_view path) {
  return resources.cached<Table>(path, [&] {
    Table table;
    const std::string fault = table.load(resources.text(path));
    if (!fault.empty()) resources.trouble().missing(fmt::format("the rest of {} ({})", path, fault));
    return table;
  });
}

}  // namespace qv
