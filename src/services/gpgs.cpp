#include "services/gpgs.h"

#include "data/keys.h"
#include "engine/core/lookup.h"
#include "engine/engine.h"
#include "shell/shell.h"

namespace qv {

void GPGS::expose(Operations<GPGS>& ops) {
  ops.add("GPGSActivate", &GPGS::GPGSActivate);
  ops.add("LogIn", &GPGS::LogIn);
  ops.add("ShowLeaderBoard", &GPGS::ShowLeaderBoard);
  ops.add("ShowAchievement", &GPGS::ShowAchievement);
  ops.add("SendBoardScore", &GPGS::SendBoardScore);
  ops.add("SendAchievement", &GPGS::SendAchievement);
  ops.add("SaveToCloud_Step_1", &GPGS::SaveToCloud_Step_1);
  ops.add("SaveToCloud_Step_2", &GPGS::SaveToCloud_Step_2);
  ops.add("LoadFromCloud_Step_1", &GPGS::LoadFromCloud_Step_1);
  ops.add("LoadFromCloud_Step_2", &GPGS::LoadFromCloud_Step_2);
  for (const char* name : {"Test", "IE_LoadComplete"}) ops.add(name, &GPGS::Test);
  // Taken, and without effect.
  for (const char* name : {"SendScoreBoard", "CheckAllAchievement", "CheckLogin", "getDataString"})
    ops.add(name, [](GPGS&) {});
}

GPGS& GPGS::in(Scene& scene) { return scene["GPGS"].require<GPGS>(); }

void GPGS::GPGSActivate() {
  if (kOffered) platform().activate();
}

void GPGS::LogIn() {
  if (kOffered) platform().signIn();
}

bool GPGS::signedInElseLogIn() {
  if (kOffered && CheckLogin()) return true;
  LogIn();
  return false;
}

bool GPGS::clickWhileSignedIn() {
  if (kOffered) clickOpen(scene());
  return signedInElseLogIn();
}

void GPGS::ShowLeaderBoard() {
  if (clickWhileSignedIn()) platform().showLeaderboards();
}

void GPGS::ShowAchievement() {
  if (clickWhileSignedIn()) platform().showAchievements();
}

void GPGS::SendBoardScore(ScoreReport report) {
  if (!kOffered || !report.BoardID || !CheckLogin()) return;
  platform().reportScore(report.Score, platformId(game(), nameOf(*report.BoardID)));
}

void GPGS::SendAchievement(std::string_view AchievementName) {
  const Achievement* row = findRow(achievementTable(), AchievementName, &Achievement::name);
  if (!kOffered || !row) return;
  // The answer holds only the store, so it still counts after this scene has been left.
  platform().unlock(platformId(game(), row->name), [&store = prefs(), row](bool success) {
    if (success) store.setFlag(row->name, true);
  });
}

void GPGS::reportLevel(PrincessType type, int level) {
  SendBoardScore({level, levelBoard(type)});
  sendEarned(Achievement::Kind::Level, nameOf(type), level);
  for (const PrincessType other : PrincessTypes) {
    if (prefs().getFlag(keys::owned(other))) sendEarned(Achievement::Kind::Join, nameOf(other), 0);
  }
}

void GPGS::reportBossKills(std::string_view enemyType, int kills) {
  sendEarned(Achievement::Kind::Kill, replaceAll(std::string(enemyType), "Boss_", ""), kills);
}

void GPGS::sendEarned(Achievement::Kind kind, std::string_view subject, int progress) {
  for (const Achievement& row : achievementTable()) {
    const bool earned = row.kind == kind && subject == std::string_view(&row.subject, 1) && row.goal <= progress;
    if (earned && !prefs().getFlag(row.name)) SendAchievement(row.name);
  }
}

}  // namespace qv
