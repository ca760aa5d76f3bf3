// The way between the lobby and a battle, and the memory clean-up around it.
#pragma once

#include "engine/scene/game.h"

namespace qv {

inline constexpr const char* kMainScene = "Main";
inline constexpr const char* kLoadingScene = "Loading";
inline constexpr const char* kBattleScene = "Battle";

class MemoryManager : public Service {
 public:
  explicit MemoryManager(Game& game) : device_(game.device()) {}
  void OnMemoryClear() { device_.releaseUnused(); }

 private:
  Device& device_;
};

inline void releaseMemory(Game& game) { game.service<MemoryManager>().OnMemoryClear(); }

// Through "Loading", with the clean-up. "Main" reached so opens on the lobby; loaded directly, on the title.
void travelTo(Game& game, std::string_view targetScene);

bool isBattle(const Scene& scene);

}  // namespace qv
