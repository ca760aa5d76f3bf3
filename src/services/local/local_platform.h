// The game-services platform of one player on one computer. While it is down or signed out, every request fails.
#pragma once

#include "engine/scene/game.h"
#include "services/local/record_screens.h"
#include "services/local/service_file.h"
#include "services/providers.h"

namespace qv {

class LocalPlatform : public Service, public GamePlatform {
 public:
  static constexpr const char* kFile = "platform.db";

  explicit LocalPlatform(Game& game);

  void activate() override { active_ = true; }
  void signIn() override;
  bool signedIn() const override { return signedIn_; }

  void reportScore(int64_t score, std::string_view boardId) override;
  void unlock(std::string_view achievementId, Answer answer) override;
  void showLeaderboards() override;
  void showAchievements() override;

  void open(std::string_view name, std::function<void(std::optional<SavedGame>)> answer) override;
  void read(const SavedGame& game, std::function<void(std::optional<std::string>)> answer) override;
  void commit(const SavedGame& game, const Metadata& metadata, std::string_view bytes, Answer answer) override;

 private:
  void update() override;
  bool attempt(const std::function<void(Database&)>& work) { return signedIn_ && file_.attempt(work); }
  void show(std::string_view query, void (RecordScreens::*screen)(const RecordScreens::Records&));
  template <class Result>
  void answerLater(std::function<void(Result)> answer, std::type_identity_t<Result> result) {
    answers_.push_back([answer = std::move(answer), result = std::move(result)] { answer(result); });
  }

  Game& game_;
  ServiceFile file_;
  bool active_ = false;
  bool signedIn_ = false;
  std::vector<std::function<void()>> answers_;
};

}  // namespace qv
