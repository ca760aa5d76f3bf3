#include "services/backend_manager_cntr.h"

#include "data/keys.h"
#include "engine/engine.h"
#include "services/providers.h"
#include "services/save_string.h"
#include "shell/shell.h"

namespace qv {
namespace {

constexpr const char* kTable = "total";
constexpr const char* kColumn = "UserData";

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
  const auto rows = server.readRows(kTable);
  if (!rows) return false;
  const GameServer::Columns columns = {{kColumn, getDataString(prefs())}};
  if (rows->empty()) return server.insertRow(kTable, columns);
  return server.updateRow(kTable, rows->front().inDate, columns);
}

// Of several rows, the newest is the backup.
std::optional<std::string> Backend_Manager_Cntr::loadUserData() {
  const auto rows = gameServer(game()).readRows(kTable);
  if (!rows || rows->empty()) return std::nullopt;
  const auto found = rows->front().columns.find(kColumn);
  if (found == rows->front().columns.end() || found->second.empty()) return std::nullopt;
  return found->second;
}

void Backend_Manager_Cntr::getOut() { System_Manager_Cntr::in(scene()).ExitGame(); }

}  // namespace qv
