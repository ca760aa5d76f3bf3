// What the game needs of the three services outside it. Those in local/ keep everything on this computer.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace qv {

class Game;

// Sign-in, leaderboards, achievements and saved games. Each answer comes once, in order, on a later frame.
class GamePlatform {
 public:
  using Answer = std::function<void(bool success)>;
  struct SavedGame {
    std::string name;
  };
  struct Metadata {
    std::chrono::milliseconds playedTime;  // of two versions in conflict, the one with more is kept
    std::string description;
  };

  virtual ~GamePlatform() = default;

  // Activating again leaves a sign-in in effect.
  virtual void activate() = 0;
  virtual void signIn() = 0;
  virtual bool signedIn() const = 0;

  virtual void reportScore(int64_t score, std::string_view boardId) = 0;
  virtual void unlock(std::string_view achievementId, Answer answer) = 0;
  virtual void showLeaderboards() = 0;
  virtual void showAchievements() = 0;

  // These answer none on failure. A saved game that was never written reads as no bytes.
  virtual void open(std::string_view name, std::function<void(std::optional<SavedGame>)> answer) = 0;
  virtual void read(const SavedGame& game, std::function<void(std::optional<std::string>)> answer) = 0;
  virtual void commit(const SavedGame& game, const Metadata& metadata, std::string_view bytes, Answer answer) = 0;
};

// Accounts and their private tables. Every call waits for its answer.
class GameServer {
 public:
  using Columns = std::map<std::string, std::string>;
  struct Row {
    std::string inDate;  // the row's key
    Columns columns;

    bool operator==(const Row&) const = default;
  };

  virtual ~GameServer() = default;

  virtual bool initialise() = 0;
  virtual std::string hashKey() const = 0;

  // After a success the tables are that account's; after a failure nobody is signed in.
  virtual bool signIn(std::string_view id, std::string_view password) = 0;
  virtual bool signUp(std::string_view id, std::string_view password) = 0;

  // Newest row first; none on failure. A value comes back byte for byte as it was given, whatever bytes it holds.
  virtual std::optional<std::vector<Row>> readRows(std::string_view table) = 0;
  virtual bool updateRow(std::string_view table, std::string_view inDate, const Columns& columns) = 0;
  virtual bool insertRow(std::string_view table, const Columns& columns) = 0;
};

class AdvertService {
 public:
  struct Interstitial {
    std::string unitId;
  };

  virtual ~AdvertService() = default;

  virtual void initialise(std::string_view applicationId) = 0;
  virtual Interstitial createInterstitial(std::string_view unitId) = 0;
};

// The providers of this build. They last as long as the game.
GamePlatform& gamePlatform(Game& game);
GameServer& gameServer(Game& game);
AdvertService& advertService(Game& game);

// What the platform calls the board or achievement of that name.
std::string platformId(Game& game, std::string_view name);

}  // namespace qv
