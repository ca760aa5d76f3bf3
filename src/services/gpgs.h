// The game's link to the game-services platform: sign-in, scores, achievements and the cloud save.
#pragma once

#include "engine/scene/component.h"
#include "services/achievements.h"
#include "services/boards.h"
#include "services/providers.h"
#include "shell/confirmations.h"

namespace qv {

class GPGS : public Component {
 public:
  static void expose(Operations<GPGS>& ops);
  static GPGS& in(Scene& scene);

  void GPGSActivate();
  void LogIn();
  bool CheckLogin() const { return platform().signedIn(); }
  // Signed out, these and the cloud's steps only start a sign-in.
  void ShowLeaderBoard();
  void ShowAchievement();

  // A score sent while signed out is dropped.
  void SendBoardScore(ScoreReport report);
  // A name outside the table is ignored. Its flag is stored once the platform confirms it.
  void SendAchievement(std::string_view AchievementName);
  // These two send all that has been earned and is not yet confirmed, so that a failed report is made good later.
  void reportLevel(PrincessType type, int level);
  void reportBossKills(std::string_view enemyType, int kills);

  void SaveToCloud_Step_1() { askFirst(Confirmation::SaveToCloud); }
  void SaveToCloud_Step_2();
  void LoadFromCloud_Step_1() { askFirst(Confirmation::LoadFromCloud); }
  void LoadFromCloud_Step_2();
  void Test();

 private:
  using SavedGame = GamePlatform::SavedGame;
  // The edition gate: the "S" edition has no game services.
  static constexpr bool kOffered = Market != "S";

  void onCreate() override { GPGSActivate(); }
  GamePlatform& platform() const { return gamePlatform(game()); }
  bool signedInElseLogIn();
  bool clickWhileSignedIn();
  void sendEarned(Achievement::Kind kind, std::string_view subject, int progress);

  void askFirst(Confirmation type);
  void OpenSavedGame(std::string_view filename, bool bSave);
  void OnSavedGameOpenedToSave(std::optional<SavedGame> saved);
  void SaveGame(const SavedGame& saved, std::string_view bytes, std::chrono::milliseconds playedTime);
  void OnSavedGameWritten(bool success);
  void OnSavedGameOpenedToRead(std::optional<SavedGame> saved);
  void LoadGameData(const SavedGame& saved);
  void OnSavedGameDataRead(std::optional<std::string> bytes);
  void say(std::string_view word, float seconds);

  // An answer that is dropped if the scene has been left in the meantime.
  template <class Result>
  std::function<void(Result)> answerTo(void (GPGS::*step)(Result)) {
    return [self = Handle<GPGS>(this), step](Result result) {
      if (self) (self.get()->*step)(std::move(result));
    };
  }
};

}  // namespace qv
