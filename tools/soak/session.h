// A game under watch. Whatever plays it, each frame is held to the invariants of docs/soak.md; a breach throws Failure.
#pragma once

#include <deque>

#include "playtest/monkey.h"
#include "soak/battle_watch.h"
#include "soak/belongings.h"

namespace qv::soak {

class Session {
 public:
  Session(const Options& options, int seed, Tally& tally);

  playtest::Driver& driver() { return driver_; }
  // Such a record may name a picture or a word that never was, be no item at all, or make a battle unwinnable.
  void excuseDamagedRecords() { damagedRecords_ = true; }

  // Starts the watch and runs `play`. A fault gets the save's name and the last operations added, and leaves evidence.
  void watch(const std::string& save, const std::function<void()>& play);

  // The monkey, and every few minutes a look for the way out.
  void roam(float seconds);
  // From wherever the game is to the bare lobby, only by controls that answer, close or leave.
  void findTheWayOut();
  // By a sensible player, to the result.
  void fightItOut();
  void checkMemory();
  void checkBelongings() { belongings_.check(driver_.prefs()); }

 private:
  void hear(const std::string& operation);
  void look();
  bool counting() const { return !damagedRecords_ && settling_ == 0; }
  void enterScene();
  bool standsInLobby();
  void leaveEvidence();

  const Options& options_;
  Tally& tally_;
  uint64_t seed_;
  Registry registry_;
  playtest::Driver driver_;
  playtest::Monkey monkey_{driver_};
  Handle<Object> sceneRoot_;
  std::optional<BattleWatch> battle_;
  Belongings belongings_;
  DrawList picture_;
  bool damagedRecords_ = false;
  int settling_ = 0;  // frames until a backup that was asked for has arrived
  std::deque<std::string> lastOperations_;
};

}  // namespace qv::soak
