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

// A JSON text holds only UTF-8, so a value with other bytes is kept in base64, in a form that plain values never take.
Json storedValue(const std::string& value) {
  try {
    (void)Json(value).dump();
    return Json::array({value});
  } catch (const Json::type_error&) {
    std::string text(sodium_base64_ENCODED_LEN(value.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
    sodium_bin2base64(text.data(), text.size(), reinterpret_cast<const unsigned char*>(value.data()), value.size(),
                      sodium_base64_VARIANT_ORIGINAL);
    text.pop_back();
    return Json::array({Json::object({{"base64", text}})});
  }
}

std::string valueOf(const Json& entry) {
  if (!entry.is_array() || entry.empty()) return {};
  const Json& first = entry.front();
  if (first.is_string()) return first;
  if (!first.is_object() || !first.contains("base64") || !first["base64"].is_string()) return {};
  const auto& text = first["base64"].get_ref<const std::string&>();
  std::string bytes(text.size(), '\0');
  size_t length = 0;
  if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), text.data(), text.size(), nullptr,
                        &length, nullptr, sodium_base64_VARIANT_ORIGINAL) != 0) {
    return {};
  }
  bytes.resize(length);
  return bytes;
}

std::string asJson(const GameServer::Columns& columns) {
  Json row = Json::object();
  for (const auto& [name, value] : columns) row[name] = storedValue(value);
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

std::optional<std::vector<GameServer::Row>> LocalServer::readRows(std::string_view table) {
  std::vector<Row> rows;
  const auto read = [&](Database& database) {
    for (const Database::Row& stored :
         database.run("SELECT in_date, columns FROM private_rows WHERE account = ? AND table_name = ? ORDER BY 1 DESC",
                      {*account_, table})) {
      Row& row = rows.emplace_back(Row{stored[0], {}});
      const Json columns = Json::parse(stored[1]);
      for (const auto& [name, entry] : columns.items()) row.columns[name] = valueOf(entry);
    }
  };
  return account_ && file_.attempt(read) ? std::optional(rows) : std::nullopt;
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
