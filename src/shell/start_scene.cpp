#include "shell/start_scene.h"

#include "engine/engine.h"

namespace qv {
namespace {

// The picture stays whole, so that it can be read, until the fade value is down to this.
constexpr float kVisibleFade = 0.35f;

}  // namespace

void StartScene::expose(Operations<StartScene>& ops) { ops.add("FadeOut", &StartScene::FadeOut); }

void StartScene::configure(Attributes& attributes) {
  TransTime = attributes.number("TransTime");  // seconds
  NextScne = attributes.text("NextScne");
}

void StartScene::onUpdate() {
  if (UseIt) game().loadScene(NextScne);
  FadeOut();
}

void StartScene::FadeOut() {
  if (UseIt) return;
  AlphaFloat -= scene().clock().delta / TransTime;
  UseIt = AlphaFloat <= 0;
  object().alpha = clamp01(AlphaFloat / kVisibleFade);
}

}  // namespace qv
