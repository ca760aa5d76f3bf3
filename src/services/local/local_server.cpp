#include "services/local/local_server.h"

#include <sodium.h>

#include <nlohmann/json.hpp>

namespace qv {
namespace {

using Json = nlohmann::json;

std::string saltedHash(std::string_view password) {
  char hash[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(hash, password.data(), password.size(), crypto_pwhash_OPSLIMIT_INTERACTIVE,
                        crypto_pwhash_MEMLIMIT_INTERACTIVE) != 0) {
    throw std::runtime_error("no memory to hash a password");
  }
  return hash;
}

std::string asJson(const GameServer::Columns& columns) {
  Json row = Json::object();
  for (const auto& [name, value] : columns) row[name] = Json::array({value});
  return row.dump();
}

}  // namespace

LocalServer::LocalServer(Game& game)
    : file_(game.device(), kFile,
            {"accounts (id TEXT PRIMARY KEY, hash TEXT)",
             "private_rows (in_date INTEGER PRIMARY KEY AUTOINCREMENT, account TEXT, table_name TEXT, columns TEXT)"}) {
}

bool LocalServer::initialise() {
  account_.reset();
  return sodium_init() >= 0;
}

bool LocalServer::signIn(std::string_view id, std::string_view password) {
  account_.reset();
  std::vector<Database::Row> found;
  if (file_.attempt(
          [&](Database& database) { found = database.run("SELECT hash FROM accounts WHERE id = ?", {id}); }) &&
      !found.empty() && crypto_pwhash_str_verify(found[0][0].c_str(), password.data(), password.size()) == 0) {
    account_ = id;
  }
  return account_.has_value();
}

bool LocalServer::signUp(std::string_view id, std::string_view password) {
  account_ = id;
  const bool made = changesRow([&](Database& database) {
    return database.run("INSERT OR IGNORE INTO accounts VALUES (?, ?) RETURNING id", {id, saltedHash(password)});
  });
  if (!made) account_.reset();
  return made;
}

std::optional<std::string> LocalServer::readRows(std::string_view table) {
  std::string reply;
  const auto read = [&](Database& database) {
    Json rows = Json::array();
    for (const Database::Row& stored :
         database.run("SELECT in_date, columns FROM private_rows WHERE account = ? AND table_name = ? ORDER BY 1 DESC",
                      {*account_, table})) {
      rows.emplace_back(Json::parse(stored[1]))["inDate"] = Json::array({stored[0]});
    }
    reply = Json{{"rows", rows}}.dump();
  };
  return account_ && file_.attempt(read) ? std::optional(reply) : std::nullopt;
}

bool LocalServer::updateRow(std::string_view table, std::string_view inDate, const Columns& columns) {
  return changesRow([&](Database& database) {
    return database.run(
        "UPDATE private_rows SET columns = json_patch(columns, ?) "
        "WHERE account = ? AND table_name = ? AND in_date = ? RETURNING in_date",
        {asJson(columns), *account_, table, inDate});
  });
}

bool LocalServer::insertRow(std::string_view table, const Columns& columns) {
  return changesRow([&](Database& database) {
    return database.run("INSERT INTO private_rows VALUES (NULL, ?, ?, ?) RETURNING in_date",
                        {*account_, table, asJson(columns)});
  });
}

bool LocalServer::changesRow(const std::function<std::vector<Database::Row>(Database&)>& statement) {
  bool changed = false;
  return account_ && file_.attempt([&](Database& database) { changed = !statement(database).empty(); }) && changed;
}

}  // namespace qv
