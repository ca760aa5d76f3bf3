/*
 * Wraps one SQLite connection. run() prepares a statement, binds its arguments, steps through it
 * and copies the rows out; transaction() brackets a callback's calls of run() with BEGIN and
 * COMMIT. Their result codes go through check(), which throws with the connection's latest
 * message.
 */
#include "engine/store/database.h"

#include <sqlite3.h>

namespace qv {
namespace {

struct Binder {
  sqlite3_stmt* statement;
  int place;

  // A null pointer would bind NULL instead of an empty value.
  static const char* start(std::string_view bytes) { return bytes.empty() ? "" : bytes.data(); }

  int operator()(int64_t number) const { return sqlite3_bind_int64(statement, place, number); }
  int operator()(std::string_view text) const {
    // SQLite keeps this pointer and copies nothing, so the bytes must outlive the statement; run()
    // finalizes it before its caller's arguments go.
    return sqlite3_bind_text64(statement, place, start(text), text.size(), SQLITE_STATIC, SQLITE_UTF8);
  }
  int operator()(Database::Blob blob) const {
    return sqlite3_bind_blob64(statement, place, start(blob.bytes), blob.bytes.size(), SQLITE_STATIC);
  }
};

}  // namespace

Database::Database(const std::filesystem::path& file) : handle_(nullptr, sqlite3_close) {
  sqlite3* opened = nullptr;
  const int result = sqlite3_open(file.c_str(), &opened);
  // Owned before the check, because a failed open can also leave a connection to close, and
  // check() reads the message from it.
  handle_.reset(opened);
  check(result);
}

std::vector<Database::Row> Database::run(std::string_view sql, std::initializer_list<Argument> arguments) {
  sqlite3_stmt* statement = nullptr;
  check(sqlite3_prepare_v2(handle_.get(), sql.data(), static_cast<int>(sql.size()), &statement, nullptr));
  const std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> owner(statement, sqlite3_finalize);
  int place = 0;
  for (const Argument& argument : arguments) check(std::visit(Binder{statement, ++place}, argument));

  std::vector<Row> rows;
  int result = 0;
  while ((result = sqlite3_step(statement)) == SQLITE_ROW) {
    Row& row = rows.emplace_back();
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, column));
      // A number arrives as its text, 42 as "42". The pointer is fetched first, as that conversion
      // settles the length. NULL has length 0, hence "".
      row.emplace_back(bytes, bytes + sqlite3_column_bytes(statement, column));
    }
  }
  check(result);
  return rows;
}

void Database::transaction(const std::function<void()>& work) {
  // Takes the write lock at once, so a busy file throws before `work` has run.
  run("BEGIN IMMEDIATE");
  try {
    work();
    run("COMMIT");
  } catch (...) {
    // Some failures have already rolled back, so this one's result tells nothing.
    sqlite3_exec(handle_.get(), "ROLLBACK", nullptr, nullptr, nullptr);
    throw;
  }
}

void Database::setCheckpointOnClose(bool wanted) {
  // The option is a negative: 1 turns the checkpoint off.
  check(sqlite3_db_config(handle_.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, wanted ? 0 : 1, nullptr));
}

void Database::check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_DONE) return;
  if (result == SQLITE_BUSY) throw DatabaseBusy(sqlite3_errmsg(handle_.get()));
  throw DatabaseError(sqlite3_errmsg(handle_.get()));
}

}  // namespace qv
