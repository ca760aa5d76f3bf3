#include "services/local/service_file.h"

#include <fmt/core.h>

namespace qv {

bool ServiceFile::attempt(const std::function<void(Database&)>& work) {
  if (!device_.servicesUp()) return false;
  try {
    Database& database = database_ ? *database_ : open();
    database.transaction([&] { work(database); });
    return true;
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}: {}\n", path_.string(), error.what());
    database_.reset();
    return false;
  }
}

Database& ServiceFile::open() {
  Database& database = database_.emplace(path_);
  // Reports come in the middle of a battle, which must not wait for the disk.
  database.run("PRAGMA journal_mode = WAL");
  database.run("PRAGMA synchronous = NORMAL");
  for (const std::string& table : tables_) database.run("CREATE TABLE IF NOT EXISTS " + table);
  return database;
}

}  // namespace qv
