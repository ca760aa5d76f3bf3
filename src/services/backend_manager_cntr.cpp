#include "services/backend_manager_cntr.h"

#include <nlohmann/json.hpp>

#include "data/keys.h"
#include "engine/engine.h"
#include "services/providers.h"
#include "services/save_string.h"
#include "shell/shell.h"

namespace qv {
namespace {

using Json = nlohmann::json;

constexpr const char* kTable = "total";
constexpr const char* kColumn = "UserData";

// Newest first; none if the read fails or its reply holds no list.
std::optional<Json> readRows(GameServer& server) {
  const Json reply = Json::parse(server.readRows(kTable).value_or(""), nullptr, false);
  if (!reply.contains("rows") || !reply["rows"].is_array()) return std::nullopt;
  return std::make_optional<Json>(reply["rows"]);
}

// A column's entry is a container that holds the value first.
std::string valueOf(const Json& row, const char* column) {
  if (!row.contains(column) || row[column].empty() || !row[column].front().is_string()) return {};
  return row[column].front();
}

}  // namespace

void Backend_Manager_Cntr::expose(Operations<Backend_Manager_Cntr>& ops) {
  using Self = Backend_Manager_Cntr;
  ops.add("BackendReady", [](Self& self) { self.BackendReady(Purpose::Save); });
  ops.add("saveUserData", &Self::saveUserData);
  ops.add("loadUserData", &Self::loadUserData);
  ops.add("getOut", &Self::getOut);
}

Backend_Manager_Cntr& Backend_Manager_Cntr::in(Scene& scene) {
  return scene["Backend_Manager"].require<Backend_Manager_Cntr>();
}

void Backend_Manager_Cntr::BackendReady(Purpose purpose) {
  GameServer& server = gameServer(game());
  if (server.initialise()) backendCallback(purpose);
  fmt::print(stderr, "=Backend Hash Key=\n{}\n==================\n", server.hashKey());
}

// The id is its own password: a save string carries nothing else, and a restored device must reach its backup.
void Backend_Manager_Cntr::backendCallback(Purpose purpose) {
  GameServer& server = gameServer(game());
  std::string id = prefs().getString(keys::BackendId);
  if (!id.empty() && server.signIn(id, id)) return;
  if (purpose == Purpose::Load) return;
  if (id.empty()) id = std::to_string(random().draw(100'000'000, 999'999'999));
  if (server.signUp(id, id)) prefs().setString(keys::BackendId, id);
}

bool Backend_Manager_Cntr::saveUserData() {
  GameServer& server = gameServer(game());
  const std::optional<Json> rows = readRows(server);
  if (!rows) return false;
  const GameServer::Columns columns = {{kColumn, getDataString(prefs())}};
  if (rows->empty()) return server.insertRow(kTable, columns);
  return server.updateRow(kTable, valueOf(rows->front(), "inDate"), columns);
}

std::optional<std::string> Backend_Manager_Cntr::loadUserData() {
  const std::optional<Json> rows = readRows(gameServer(game()));
  const std::string text = rows && !rows->empty() ? valueOf(rows->front(), kColumn) : "";
  return text.empty() ? std::nullopt : std::optional(text);
}

void Backend_Manager_Cntr::getOut() { System_Manager_Cntr::in(scene()).ExitGame(); }

}  // namespace qv
