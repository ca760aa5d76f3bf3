/*
 * Fills the waiting screen with a random tip and portrait, then moves on to the scene whose name
 * travelTo left in the preferences. The load runs as a routine that first lets a frame pass, so
 * onStart can finish the screen before the scene is replaced.
 */
#include "shell/loading_manager_cntr.h"

#include "data/keys.h"
#include "data/looks.h"
#include "engine/engine.h"
#include "shell/speech.h"

namespace qv {
namespace {

// The load itself is over before anyone could read the tip.
constexpr float kReadingTime = 2;

}  // namespace

void Loading_Manager_Cntr::expose(Operations<Loading_Manager_Cntr>& ops) {
  ops.add("GetTip", &Loading_Manager_Cntr::GetTip);
  ops.add("GetLodingImage", &Loading_Manager_Cntr::GetLodingImage);
  ops.add("IE_SceneLoad", &Loading_Manager_Cntr::IE_SceneLoad);
}

void Loading_Manager_Cntr::onStart() {
  start("IE_SceneLoad", IE_SceneLoad());
  GetTip();
  GetLodingImage();
  game().device().settings.holdPicture = kReadingTime;
}

void Loading_Manager_Cntr::GetTip() {
  scene()["CanvasMain/Txt_Tip"].text().setWord(fmt::format("LOADING_TIP_{}", random().draw(0, kTips)));
}

void Loading_Manager_Cntr::GetLodingImage() {
  const std::string name = actorName(random().pick(PrincessTypes));
  Object& portraits = scene()["CanvasMain/Princess"];
  portraits.show();
  // The child is found by the actor's name, so every type in PrincessTypes needs a child of that
  // name under "Princess".
  portraits[name].image().setSprite(portraitSprite(name, "Idle"));
  portraits[name].show();
}

Routine Loading_Manager_Cntr::IE_SceneLoad() {
  // Without this wait the load could be asked for before the tip and portrait are set.
  co_await nextFrame();
  game().loadScene(prefs().getString(keys::TargetScene));
}

}  // namespace qv
