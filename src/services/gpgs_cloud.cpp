// The cloud save and load, each a chain of requests and their answers.
#include <fmt/chrono.h>

#include "engine/engine.h"
#include "services/gpgs.h"
#include "services/load_ending.h"
#include "services/save_string.h"
#include "shell/shell.h"

namespace qv {
namespace {

constexpr std::string_view kSavedGame = "quorvane";
constexpr float kBusySeconds = 10;
constexpr float kResultSeconds = 1;

}  // namespace

void GPGS::askFirst(Confirmation type) {
  if (clickWhileSignedIn()) askToConfirm(scene(), type);
}

void GPGS::SaveToCloud_Step_2() { OpenSavedGame(kSavedGame, true); }

void GPGS::LoadFromCloud_Step_2() { OpenSavedGame(kSavedGame, false); }

void GPGS::OpenSavedGame(std::string_view filename, bool bSave) {
  if (!signedInElseLogIn()) return;
  say(bSave ? "SAVING" : "LOADING", kBusySeconds);
  platform().open(filename, answerTo(bSave ? &GPGS::OnSavedGameOpenedToSave : &GPGS::OnSavedGameOpenedToRead));
}

void GPGS::OnSavedGameOpenedToSave(std::optional<SavedGame> saved) {
  if (!saved) return say("SAVE_FAIL", kResultSeconds);
  // The date counts too, so that a conflict keeps the newer save.
  SaveGame(*saved, getDataString(prefs()), game().device().now().time_since_epoch());
}

void GPGS::SaveGame(const SavedGame& saved, std::string_view bytes, std::chrono::milliseconds playedTime) {
  const std::tm now = fmt::gmtime(std::chrono::floor<std::chrono::seconds>(playedTime).count());
  platform().commit(saved, {playedTime, fmt::format("Saved game at {:%F %T}", now)}, bytes,
                    answerTo(&GPGS::OnSavedGameWritten));
}

void GPGS::OnSavedGameWritten(bool success) { say(success ? "SAVE_COMPLETE" : "SAVE_FAIL", kResultSeconds); }

void GPGS::OnSavedGameOpenedToRead(std::optional<SavedGame> saved) {
  if (saved) {
    LoadGameData(*saved);
  } else {
    say("LOAD_FAIL", kResultSeconds);
  }
}

void GPGS::LoadGameData(const SavedGame& saved) { platform().read(saved, answerTo(&GPGS::OnSavedGameDataRead)); }

void GPGS::OnSavedGameDataRead(std::optional<std::string> bytes) {
  if (bytes) {
    finishLoad(*this, *bytes, kResultSeconds);
  } else {
    say("LOAD_FAIL", kResultSeconds);
  }
}

void GPGS::Test() {
  if (kOffered) completeLoad(*this, kResultSeconds);
}

void GPGS::say(std::string_view word, float seconds) { toast(scene(), words().text(word), seconds); }

}  // namespace qv
