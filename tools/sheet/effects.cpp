/*
 * Plays effects on a staged battle and films each at four shares of its time. The first argument
 * is the backdrop and the others name effects; with none named, all are shown. One driver and one
 * manager serve them in turn, so an effect is called, exposed, left to run past its time and
 * uncalled before the next begins. The film has a column for each moment, which gives every effect
 * a row of its own.
 */
#include <algorithm>

#include "battle/effects/ani_manager_cntr.h"
#include "engine/core/lookup.h"
#include "sheet/film.h"
#include "sheet/sheet.h"
#include "sheet/stage.h"

namespace qv::sheet {
namespace {

constexpr float kMoments[] = {0.08f, 0.3f, 0.52f, 0.78f};  // shares of an effect's time
constexpr float kLastingSeconds = 3;

// Positions in the scene that several requests share; the chest is 1.45 above the foot, at the
// same x.
constexpr Vec2 kFoot{-4, -2.7f}, kChest{-4, -1.25f}, kFoe{2, -2.7f}, kFoes{4.7f, -2.7f};

// As the units request them. Any other is shown on a princess's chest at twice its size.
const EffectRequest kUsualRequests[] = {
    {Effect::Blood_1, {2, -1.4f}, {-0.5f, 0.5f}, {0, 0, -20}},
    {Effect::Weakness_Analysis, {2, -1.4f}, {2, 2}},
    {Effect::Attack_Down, {-4, 0.05f}, {2, 2}},
    {Effect::Treatment, kChest, {1.5f, 1.5f}},
    {Effect::Stun, {-4, 0.5f}, {2, 2}},
    {Effect::Blood, {-3, -1.25f}, {2, -2}, {0, 0, 90}},
    {Effect::Suck_Blood, kFoot, {2, 2}},
    {Effect::Poison, kChest, {1, 1}},
    {Effect::Concentration, {2, 0}, {2, 2}},
    {Effect::DefenceByShield, {-0.6f, -1.25f}, {2, -2}, {0, 0, 90}},
    {Effect::DefenceBySand, {-0.6f, -1.25f}, {2, -2}, {0, 0, 90}},
    {Effect::Slash, {8.4f, -1.25f}, {3, 3}, {0, 0, -15}},
    {Effect::Slash_2, {-1.6f, -1.25f}, {3, -6}, {0, 0, 100}},
    {Effect::Laser, kFoe, {2, 2}},
    {Effect::Mine, kFoes, {3, 3}},
    {Effect::EarthQuake, kFoe, {3, 3}},
    {Effect::PowerShot, {-5.3f, -1.75f}, {1, 1}},
    {Effect::Meteo, {-2, -2.7f}, {2, 2}},
    {Effect::Blizard, {-2, -2.7f}, {1, 1}},
    {Effect::BloodSpear, {-2, -2.7f}, {1, 1}},
    {Effect::Shock, kFoe, {1, 1}},
    {Effect::Shock_Blue, kFoe, {1, 1}},
    {Effect::ShockWave, kFoes, {3, 0.1f}, {-90, 0, 0}},
    {Effect::Parasite, {-0.6f, -2.7f}, {1, 1}},
    {Effect::NeedleRain, {-3.5f, -2.7f}, {2, 2}},
    {Effect::Orbital, {0, 0}, {1, 1}},
    {Effect::Cyclone, {4, -2.7f}, {2, 2}},
    {Effect::WindAttack, kFoes, {-3, 3}},
    {Effect::Invincible, {-4, -5.7f}, {5, 5}},
    {Effect::Invincible_Red, {4.7f, -5.7f}, {5, 5}},
    {Effect::RedFlame, {0.9f, -1.1f}, {3, 3}, {0, 20, 0}},
    {Effect::FlameBall, {4.7f, -1}, {4, 4}},
    {Effect::Recovery, kChest, {1, 1}},
    {Effect::RemoveBuff, kChest, {1, 1}},
    {Effect::RemoveBehavior, kChest, {1, 1}},
    {Effect::BlackPoison, kFoot, {3.5f, 3.5f}},
    {Effect::CriticalUp_Blue, kFoot, {0.8f, 0.8f}},
    {Effect::CriticalUp_Black, kFoot, {0.8f, 0.8f}},
    {Effect::Level_Up, {-4, -3.2f}, {1.2f, 1.2f}},
    {Effect::PoisonSnake, {7.4f, -2.7f}, {2, 2}},
    {Effect::BloodFloor, {0, -3.8f}, {1, 1}, {-82.6f, 0, 0}},
    {Effect::SmokeFloor, {-4.2f, 0}, {1, 1}},
    {Effect::EnergyFloor, {-3.56f, -4.31f}, {1, 1}, {-78.3f, 0, 0}},
    {Effect::YellowSmokeFloor, {0, -3.74f}, {1, 1}, {-104.42f, 0, 0}},
    {Effect::IceFloor, {0, -3.4f}, {1, 1}, {-265.1f, 0, 0}},
    {Effect::BlackFloor, {0, -4.16f}, {1, 1}, {-101.75f, 0, 0}},
    {Effect::TargetFloor, {0, -4}, {1, 1}, {-96.3f, 0, 0}},
    {Effect::HealFloor, {0, -4.54f}, {1, 1}, {-90, 0, 0}},
    {Effect::HurtByFloor, {-5, -4.4f}, {1.5f, 1.5f}},
    {Effect::WindBlade, {5, 0}, {1, 1}, {180, 0, 0}},
    {Effect::BloodShot, {5, 0}, {1, 1}, {44.5f, 0, 0}},
    {Effect::ColdWind, {0.4f, -2.1f}, {2, 2}, {0, 0, 90}},
    {Effect::IceSpear, {-14, -3.5f}, {3, 3}},
};

EffectRequest usualRequest(Effect effect) {
  const auto* found = findRow(kUsualRequests, effect, &EffectRequest::effect);
  return found ? *found : EffectRequest{effect, kChest, {2, 2}};
}

}  // namespace

void drawEffects(const std::filesystem::path&, const std::filesystem::path& png,
                 std::span<const std::string> arguments) {
  std::vector<Effect> effects;
  // Needs at least the backdrop among the arguments, as does front() below; main turns away a
  // command line without it. Names are resolved before the driver is made, so a wrong one fails
  // early.
  for (const std::string& name : arguments.subspan(1)) {
    // The names are typed without their common prefix: "Stun" looks up "Ani_Stun".
    const auto effect = named<Effect>("Ani_" + name);
    if (!effect) throw std::runtime_error("no effect " + name);
    effects.push_back(*effect);
  }
  if (effects.empty()) std::ranges::copy(allOf<Effect>(), std::back_inserter(effects));

  playtest::Driver driver;
  setTheStage(driver, {.backdrop = arguments.front()});
  Film film(driver, png, std::size(kMoments));
  auto& manager = Ani_Manager_Cntr::in(driver.scene());
  for (const Effect effect : effects) {
    Object* shown = manager.CallAni(usualRequest(effect));
    // A lasting effect has no time of its own to take shares of, so it gets three seconds: its
    // frames fall at 0.24, 0.9, 1.56 and 2.34 s.
    const float seconds = rowOf(effect).seconds == EffectRow::kLasting ? kLastingSeconds : rowOf(effect).seconds;
    const double began = driver.scene().clock().now;
    const auto waitFor = [&](float share) {
      // Each wait counts from `began` on the scene's clock, not from the frame before, so a step
      // that overshoots one moment does not delay the later ones. Share 0.3 of a 2 s effect is due
      // 0.6 s after the call.
      driver.until(60, [&] { return driver.scene().clock().now - began >= static_cast<double>(share * seconds); });
    };
    for (const float share : kMoments) {
      waitFor(share);
      film.expose(nameOf(effect));
    }
    // Runs a tenth past the effect's time, 3.3 s for a lasting one, before it is taken away.
    // UncallAni gets the very object that CallAni returned.
    waitFor(1.1f);
    manager.UncallAni(effect, shown);
  }
  // expose() writes a page when it is full; the last, partly filled one needs this call.
  film.develop();
}

}  // namespace qv::sheet
