// The monkey on a sound game.
#include "soak/saves.h"
#include "soak/session.h"

namespace qv::soak {

void playTrial(const Options& options, int seed, Tally& tally) {
  Session session(options, seed, tally);
  playtest::Driver& driver = session.driver();
  driver.device().locale = driver.random().pick(std::array{"en", "ko", "ja", "zh-CN", "zh-TW", "fr"});
  // Zero is one of eight draws, and it leaves the services without an answer.
  driver.device().servicesAnswer = driver.random().draw(0, 8) > 0;
  const std::string save = takeAnySave(driver, options);
  tally.add("saves: " + save);
  session.watch(save, [&] {
    session.roam(60.0f * static_cast<float>(options.minutes));
    // Roaming ends in the lobby, where this check begins. The check takes the watcher off, so play
    // that is to be watched has to come before it.
    session.checkMemory();
    if (!driver.device().alerts.empty()) throw playtest::Failure("alert: " + driver.device().alerts.front());
  });
}

}  // namespace qv::soak
