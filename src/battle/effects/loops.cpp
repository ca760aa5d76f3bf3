/*
 * Runs five motions without end, three as coroutines and two as repeating timers. Each coroutine
 * plays one tween, waits for as long as that tween lasts, then plays the one that leads back. All
 * three run under the name IE_Hand_Ani, by which Stop ends them before it restores the resting
 * look.
 */
#include "battle/effects/loops.h"

namespace qv {

void Twinkle_Cntr::expose(Operations<Twinkle_Cntr>& ops) {
  ops.add("Play", &Twinkle_Cntr::Play);
  ops.add("Stop", &Twinkle_Cntr::Stop);
}

void Twinkle_Cntr::configure(Attributes& attributes) {
  Twinkle_Delay = attributes.number("Twinkle_Delay", Twinkle_Delay);
  Twinkle_Alpha = attributes.number("Twinkle_Alpha", Twinkle_Alpha);
}

void Twinkle_Cntr::Play() {
  // Ends a blink that already runs and puts the alpha back to 1, so the new one starts from full.
  Stop();
  start("IE_Hand_Ani", IE_Hand_Ani());
}

void Twinkle_Cntr::Stop() {
  stop("IE_Hand_Ani");
  if (Graphic* graphic = object().graphic()) {
    // The fade is a tween apart from the routine that played it, so it is killed before the alpha
    // is set; left alone, it could write over the 1.
    scene().tweens().killOn(*graphic);
    graphic->color.a = 1;
  }
}

Routine Twinkle_Cntr::IE_Hand_Ani() {
  // The graphic is looked up anew each round, and the routine ends once there is none. With the
  // defaults it fades to 0.3 and back to 1, half a second each way.
  while (Graphic* graphic = object().graphic()) {
    for (const float alpha : std::array{Twinkle_Alpha, 1.0f}) {
      play(tween::fade(*graphic, alpha, Twinkle_Delay));
      co_await seconds(Twinkle_Delay);
    }
    co_await seconds(0);
  }
}

void UpDown_Cntr::expose(Operations<UpDown_Cntr>& ops) { ops.add("Stop", &UpDown_Cntr::Stop); }

void UpDown_Cntr::configure(Attributes& attributes) {
  Up_Delay = attributes.number("Up_Delay", Up_Delay);
  Up_Amount = attributes.number("Up_Amount", Up_Amount);
}

void UpDown_Cntr::Stop() {
  stop("IE_Hand_Ani");
  play(tween::moveY(object(), OriginY, 0));
}

void UpDown_Cntr::onShow() {
  Stop();
  start("IE_Hand_Ani", IE_Hand_Ani());
}

Routine UpDown_Cntr::IE_Hand_Ani() {
  while (true) {
    // Both heights are absolute, so no error adds up over the rounds. With the defaults a full bob
    // of 0.5 takes two seconds.
    for (const float height : std::array{OriginY + Up_Amount, OriginY}) {
      play(tween::moveY(object(), height, Up_Delay));
      co_await seconds(Up_Delay);
    }
    co_await seconds(0);
  }
}

void Breath_Cntr::expose(Operations<Breath_Cntr>& ops) { ops.add("Stop", &Breath_Cntr::Stop); }

void Breath_Cntr::configure(Attributes& attributes) {
  Breath_Delay = attributes.number("Breath_Delay", Breath_Delay);
  Breath_Size = attributes.number("Breath_Size", Breath_Size);
}

void Breath_Cntr::Stop() {
  stop("IE_Hand_Ani");
  play(tween::scale(object(), Origin_Scale, 0));
}

void Breath_Cntr::onShow() {
  Stop();
  start("IE_Hand_Ani", IE_Hand_Ani());
}

Routine Breath_Cntr::IE_Hand_Ani() {
  while (true) {
    // Breath_Size is a scale to reach, not a factor: an object created at scale 2 shrinks to 1.1
    // and grows back.
    for (const Vec2 scale : std::array{Vec2(Breath_Size), Origin_Scale}) {
      play(tween::scale(object(), scale, Breath_Delay));
      co_await seconds(Breath_Delay);
    }
  }
}

void Bee_Cntr::expose(Operations<Bee_Cntr>& ops) { ops.add("Move", &Bee_Cntr::Move); }

void Bee_Cntr::onCreate() {
  every("Move", 0.05f, 0.05f, [this] { Move(); });
}

void Bee_Cntr::Move() { object().setWorldPosition(object().worldPosition() + Vec2(0, random().between(-0.1f, 0.1f))); }

void Slug_Cntr::expose(Operations<Slug_Cntr>& ops) { ops.add("Move", &Slug_Cntr::Move); }

void Slug_Cntr::onCreate() {
  every("Move", 0.1f, 0.1f, [this] { Move(); });
}

// Ten steps a second of 0.01 make 0.1 world units a second.
void Slug_Cntr::Move() { object().setWorldPosition(object().worldPosition() - Vec2(0.01f, 0)); }

}  // namespace qv
