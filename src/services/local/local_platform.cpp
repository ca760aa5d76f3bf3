#include "services/local/local_platform.h"

#include <utility>

#include "engine/engine.h"

namespace qv {

LocalPlatform::LocalPlatform(Game& game)
    : game_(game),
      file_(game.device(), kFile,
            {"scores (id TEXT PRIMARY KEY, best INTEGER)", "achievements (id TEXT PRIMARY KEY)",
             "saved_games (name TEXT PRIMARY KEY, played INTEGER, description TEXT, bytes BLOB)"}) {}

void LocalPlatform::update() {
  // What an answer asks for in turn waits for the next frame.
  for (const auto& answer : std::exchange(answers_, {})) game_.trouble().guard(answer);
}

void LocalPlatform::signIn() {
  if (active_ && game_.device().servicesUp()) answers_.emplace_back([this] { signedIn_ = true; });
}

void LocalPlatform::reportScore(int64_t score, std::string_view boardId) {
  attempt([&](Database& database) {
    database.run("INSERT INTO scores VALUES (?, ?) ON CONFLICT (id) DO UPDATE SET best = max(best, excluded.best)",
                 {boardId, score});
  });
}

void LocalPlatform::unlock(std::string_view achievementId, Answer answer) {
  const bool taken = attempt(
      [&](Database& database) { database.run("INSERT OR IGNORE INTO achievements VALUES (?)", {achievementId}); });
  answerLater(std::move(answer), taken);
}

void LocalPlatform::showLeaderboards() { show("SELECT id, best FROM scores", &RecordScreens::showLeaderboards); }

void LocalPlatform::showAchievements() { show("SELECT id, 1 FROM achievements", &RecordScreens::showAchievements); }

void LocalPlatform::show(std::string_view query, void (RecordScreens::*screen)(const RecordScreens::Records&)) {
  RecordScreens::Records records;
  const bool found = attempt([&](Database& database) {
    for (const Database::Row& row : database.run(query)) records[row[0]] = row[1];
  });
  RecordScreens& screens = RecordScreens::in(game_.scene());
  if (found) {
    (screens.*screen)(records);
  } else {
    screens.showFailure();
  }
}

void LocalPlatform::open(std::string_view name, std::function<void(std::optional<SavedGame>)> answer) {
  // With one computer there is one version, and so never a conflict to resolve.
  const bool reached = attempt([](Database&) {});
  answerLater(std::move(answer), reached ? std::optional(SavedGame{std::string(name)}) : std::nullopt);
}

void LocalPlatform::read(const SavedGame& game, std::function<void(std::optional<std::string>)> answer) {
  std::string bytes;
  const bool found = attempt([&](Database& database) {
    for (const auto& row : database.run("SELECT bytes FROM saved_games WHERE name = ?", {game.name})) bytes = row[0];
  });
  answerLater(std::move(answer), found ? std::optional(bytes) : std::nullopt);
}

void LocalPlatform::commit(const SavedGame& game, const Metadata& metadata, std::string_view bytes, Answer answer) {
  const bool written = attempt([&](Database& database) {
    database.run("INSERT OR REPLACE INTO saved_games VALUES (?, ?, ?, ?)",
                 {game.name, metadata.playedTime.count(), metadata.description, Database::Blob{bytes}});
  });
  answerLater(std::move(answer), written);
}

}  // namespace qv
