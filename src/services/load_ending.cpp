#include "services/load_ending.h"

#include "engine/engine.h"
#include "services/save_string.h"
#include "shell/shell.h"

namespace qv {
namespace {

Routine IE_LoadComplete(Component* owner, float toastSeconds) {
  toast(owner->scene(), owner->words().text("LOAD_COMPLETE"), toastSeconds);
  // The open windows still show the game that was replaced, and must not write it back.
  Image& curtain = owner->scene()["CanvasSystem/Black"].image();
  curtain.catches = true;
  co_await seconds(0.5f);
  owner->play(tween::color(curtain, kCoverColor, 1).ease(Ease::OutExpo));
  co_await seconds(1);
  owner->game().loadScene(kMainScene);
}

}  // namespace

void finishLoad(Component& owner, std::string_view saveString, float toastSeconds) {
  const LoadResult result = loadDataString(owner.prefs(), saveString);
  if (result == LoadResult::Loaded) return completeLoad(owner, toastSeconds);
  toast(owner.scene(), owner.words().text(result == LoadResult::Empty ? "NO_DATA_TO_LOAD" : "LOAD_FAIL"), 1);
}

void completeLoad(Component& owner, float toastSeconds) {
  owner.start("IE_LoadComplete", IE_LoadComplete(&owner, toastSeconds));
}

}  // namespace qv
