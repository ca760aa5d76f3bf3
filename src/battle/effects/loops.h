// Small endless motions that a scene can give to any object.
#pragma once

#include "engine/engine.h"

namespace qv {

// Blinks the object's image, sprite or text whenever it is shown. Attributes: Twinkle_Delay, Twinkle_Alpha.
class Twinkle_Cntr : public Component {
 public:
  static void expose(Operations<Twinkle_Cntr>& ops);
  void Play();
  void Stop();

 private:
  void configure(Attributes& attributes) override;
  void onShow() override { start("IE_Hand_Ani", IE_Hand_Ani()); }
  Routine IE_Hand_Ani();

  float Twinkle_Delay = 0.5f;
  float Twinkle_Alpha = 0.3f;
};

// Bobs above the height at which it was created. Attributes: Up_Delay, Up_Amount.
class UpDown_Cntr : public Component {
 public:
  static void expose(Operations<UpDown_Cntr>& ops);
  void Stop();

 private:
  void configure(Attributes& attributes) override;
  void onCreate() override { OriginY = object().worldPosition().y; }
  void onShow() override;
  Routine IE_Hand_Ani();

  float Up_Delay = 1;
  float Up_Amount = 0.5f;
  float OriginY = 0;
};

// Swings between the scale it was created with and Breath_Size. Attributes: Breath_Delay, Breath_Size.
class Breath_Cntr : public Component {
 public:
  static void expose(Operations<Breath_Cntr>& ops);
  void Stop();

 private:
  void configure(Attributes& attributes) override;
  void onCreate() override { Origin_Scale = object().scale; }
  void onShow() override;
  Routine IE_Hand_Ani();

  float Breath_Delay = 1;
  float Breath_Size = 1.1f;
  Vec2 Origin_Scale{1};
};

// Jitters in height, with nothing to pull it back.
class Bee_Cntr : public Component {
 public:
  static void expose(Operations<Bee_Cntr>& ops);
  void Move();

 private:
  void onCreate() override;
};

// Creeps to the left.
class Slug_Cntr : public Component {
 public:
  static void expose(Operations<Slug_Cntr>& ops);
  void Move();

 private:
  void onCreate() override;
};

}  // namespace qv
