#include "engine/store/prefs_file.h"

#include <fmt/core.h>

#include <bit>
#include <utility>

namespace qv {
namespace {

namespace fs = std::filesystem;
using Blob = Database::Blob;

constexpr const char* kLogEnding = "-wal";
constexpr size_t kSmallestPage = 512;

// An entry is the key's length, a letter for the type, the key and the value. Floats go by their bits.
std::string encode(const std::string& key, const Prefs::Value& value) {
  if (const auto* text = std::get_if<std::string>(&value)) return fmt::format("{}s{}{}", key.size(), key, *text);
  if (const auto* number = std::get_if<int>(&value)) return fmt::format("{}i{}{}", key.size(), key, *number);
  return fmt::format("{}f{}{}", key.size(), key, std::bit_cast<int>(std::get<float>(value)));
}

std::pair<std::string, Prefs::Value> decode(const std::string& entry) {
  size_t typeAt = 0;
  const size_t keySize = std::stoul(entry, &typeAt);
  const char type = entry.at(typeAt);
  const std::string key = entry.substr(typeAt + 1, keySize), value = entry.substr(typeAt + 1 + keySize);
  if (type == 's') return {key, value};
  if (type == 'i') return {key, std::stoi(value)};
  return {key, std::bit_cast<float>(std::stoi(value))};
}

}  // namespace

PrefsFile::PrefsFile(fs::path file, Prefs& prefs, Alert alert)
    : file_(std::move(file)), prefs_(prefs), alert_(std::move(alert)) {
  commit();
}

void PrefsFile::commit() {
  if (database_ && prefs_.unsaved().empty()) return;
  try {
    if (!database_) open();
    write();
    failing_ = false;
  } catch (const std::exception& error) {
    if (!failing_ && dynamic_cast<const DatabaseBusy*>(&error)) throw StoreInUse(file_.string());
    if (std::exchange(failing_, true)) return;
    alert_("STORE_NOT_WRITTEN", fmt::format("{} ({})", file_.string(), error.what()));
  }
}

void PrefsFile::open() {
  if (fs::exists(file_)) {
    try {
      return load();
    } catch (const DatabaseBusy&) {
      throw;
    } catch (const std::exception& error) {
      setAside(error.what());
    }
  }
  create();
  load();
}

void PrefsFile::load() {
  // SQLite would take an emptied file for a new one, and delete its log.
  if (fs::file_size(file_) == 0) throw DatabaseError("it is empty");
  // And it would fill up a last page that was cut short. With a log, the pages may still be on their way.
  if (fs::file_size(file_) % kSmallestPage != 0 && !fs::exists(file_.string() + kLogEnding))
    throw DatabaseError("it is cut short");
  Database database(file_);
  database.setCheckpointOnClose(false);  // a damaged file must stay as it is
  database.run("PRAGMA locking_mode = EXCLUSIVE");
  database.run("PRAGMA synchronous = NORMAL");
  std::vector<std::pair<std::string, Prefs::Value>> stored;
  database.transaction([&] {
    if (database.run("PRAGMA integrity_check").at(0).at(0) != "ok") throw DatabaseError("it is damaged");
    const std::vector<Database::Row> keys = database.run("SELECT key FROM seal");
    seal_.emplace(keys.empty() ? "" : keys[0][0]);
    for (const Database::Row& row : database.run("SELECT alias, entry FROM prefs")) {
      const std::optional<std::string> entry = seal_->open(row[1]);
      if (entry) stored.push_back(decode(*entry));
      if (!entry || seal_->alias(stored.back().first) != row[0]) throw DatabaseError("a value is damaged");
    }
  });
  database.setCheckpointOnClose(true);
  database_ = std::move(database);
  for (auto& [key, value] : stored) prefs_.restore(std::move(key), std::move(value));
}

void PrefsFile::setAside(const std::string& reason) {
  std::string aside;
  for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
    aside = fmt::format("{}.damaged-{}", file_.string(), number);
  }
  const std::string log = file_.string() + kLogEnding;
  fs::rename(file_, aside);
  if (fs::exists(log)) fs::rename(log, aside + kLogEnding);
  alert_("STORE_SET_ASIDE", fmt::format("{} ({})", aside, reason));
}

// Made under another name first, so that a kill never leaves half a file to be taken for a damaged one.
void PrefsFile::create() {
  if (file_.has_parent_path()) fs::create_directories(file_.parent_path());
  const std::string draft = file_.string() + ".draft";
  for (const std::string& leftover : {draft, draft + kLogEnding, file_.string() + kLogEnding}) fs::remove(leftover);
  {
    Database database(draft);
    database.run("PRAGMA locking_mode = EXCLUSIVE");
    database.run("PRAGMA synchronous = OFF");
    database.run("PRAGMA journal_mode = WAL");
    database.run("CREATE TABLE prefs (alias BLOB PRIMARY KEY, entry BLOB NOT NULL) WITHOUT ROWID");
    // The key lies beside the values: they are kept from a glance and a text editor, not from a programmer.
    database.run("CREATE TABLE seal (key BLOB NOT NULL)");
    database.run("INSERT INTO seal VALUES (?)", {Blob{Seal::randomKey()}});
  }
  fs::rename(draft, file_);
}

void PrefsFile::write() {
  database_.value().transaction([&] {
    for (const std::string& key : prefs_.unsaved()) {
      const std::string alias = seal_->alias(key);
      if (const Prefs::Value* value = prefs_.find(key)) {
        database_->run("REPLACE INTO prefs VALUES (?, ?)", {Blob{alias}, Blob{seal_->close(encode(key, *value))}});
      } else {
        database_->run("DELETE FROM prefs WHERE alias = ?", {Blob{alias}});
      }
    }
  });
  prefs_.markSaved();
}

}  // namespace qv
