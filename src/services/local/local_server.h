// The game server, on this computer. Passwords are kept only as salted hashes, and rows reach only their own account.
#pragma once

#include "engine/scene/game.h"
#include "services/local/service_file.h"
#include "services/providers.h"

namespace qv {

class LocalServer : public Service, public GameServer {
 public:
  static constexpr const char* kFile = "server.db";

  explicit LocalServer(Game& game);

  bool initialise() override;
  std::string hashKey() const override { return "local"; }

  bool signIn(std::string_view id, std::string_view password) override;
  bool signUp(std::string_view id, std::string_view password) override;

  std::optional<std::vector<Row>> readRows(std::string_view table) override;
  bool updateRow(std::string_view table, std::string_view inDate, const Columns& columns) override;
  bool insertRow(std::string_view table, const Columns& columns) override;

 private:
  // Whether the statement could be run for the signed-in account and gave a row.
  bool changesRow(const std::function<std::vector<Database::Row>(Database&)>& statement);

  ServiceFile file_;
  std::optional<std::string> account_;
};

}  // namespace qv
