// A thin wrapper of SQLite. Values are always bound, never pasted into the SQL.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;

namespace qv {

struct DatabaseError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Another connection holds the file.
struct DatabaseBusy : DatabaseError {
  using DatabaseError::DatabaseError;
};

// Every call throws DatabaseError when it fails.
class Database {
 public:
  struct Blob {
    std::string_view bytes;
  };
  using Argument = std::variant<int64_t, std::string_view, Blob>;
  // Each column as text or bytes; "" for NULL.
  using Row = std::vector<std::string>;

  // Makes the file if it is missing.
  explicit Database(const std::filesystem::path& file);

  // One statement, with a ? for each argument.
  std::vector<Row> run(std::string_view sql, std::initializer_list<Argument> arguments = {});
  // All of `work` or, if anything throws, none of it.
  void transaction(const std::function<void()>& work);
  // Whether closing folds the write-ahead log into the file, as it does unless told otherwise.
  void setCheckpointOnClose(bool wanted);

 private:
  void check(int result) const;

  std::unique_ptr<sqlite3, int (*)(sqlite3*)> handle_;
};

}  // namespace qv
