/*
 * Binds each provider interface to the service that implements it in this build, fetched from the
 * game by its type, and forms platform identifiers by putting the configured prefix before a name.
 */
#include "services/providers.h"

#include "services/local/local_platform.h"
#include "services/local/local_server.h"

namespace qv {
namespace {

class NoAdverts : public Service, public AdvertService {
 public:
  explicit NoAdverts(Game&) {}
  void initialise(std::string_view) override {}
  // Carries the id back and loads nothing.
  Interstitial createInterstitial(std::string_view unitId) override { return {std::string(unitId)}; }
};

}  // namespace

GamePlatform& gamePlatform(Game& game) { return game.service<LocalPlatform>(); }
GameServer& gameServer(Game& game) { return game.service<LocalServer>(); }
AdvertService& advertService(Game& game) { return game.service<NoAdverts>(); }

std::string platformId(Game& game, std::string_view name) {
  return game.resources().setting("PlatformIdPrefix").append(name);
}

}  // namespace qv
