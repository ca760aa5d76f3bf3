/*
 * Requests the effects and numbers of a battle ahead of their first use. Princess rows and the
 * enemy table name effects as words in a text; these are split, turned into Effect values and
 * handed to warm, which skips those already requested through this object. The common pass also
 * makes and discards one copy of each enemy in the waves, then adds the effects and numbers that
 * do not depend on who fights.
 */
#include "battle/warm_up.h"

#include <algorithm>
#include <set>

#include "battle/effects/ani_manager_cntr.h"
#include "battle/effects/damage_value_manager_cntr.h"
#include "engine/core/lookup.h"

namespace qv {
namespace {

using enum Effect;

// The effect of that name, as a princess's row names it: without the prefix of its animation.
constexpr std::optional<Effect> effectNamed(std::string_view word) {
  for (const Effect effect : allOf<Effect>()) {
    if (rowOf(effect).name.substr(std::string_view("Ani_").size()) == word) return effect;
  }
  return std::nullopt;
}

// Each word of the text, in its order.
template <class Visit>
constexpr void forEachWord(std::string_view text, Visit visit) {
  while (!text.empty()) {
    // The last word has no space after it, so the end is held to the text's size, and so is the
    // cut, because remove_prefix must not pass the end. "I W AB" gives I, W and AB; a doubled
    // space gives an empty piece, which is skipped.
    const size_t end = std::min(text.find(' '), text.size());
    if (end > 0) visit(text.substr(0, end));
    text.remove_prefix(std::min(end + 1, text.size()));
  }
}

constexpr bool namesEffects(std::string_view words) {
  bool named = true;
  forEachWord(words, [&](std::string_view word) { named = named && effectNamed(word); });
  return named;
}
// A misspelt effect in a princess's row stops the build here. ResourcePreLoad_Princess relies on
// this when it dereferences effectNamed without a test.
static_assert(std::ranges::all_of(PrincessTypes,
                                  [](PrincessType type) { return namesEffects(rowOf(type).warmUps.effects); }));

// Each effect with the enemies that use it.
// clang-format off
constexpr std::pair<Effect, std::string_view> kEnemyEffects[] = {
    {Attack_Down,    "B AJ"},
    {Attack_Up,      "C E G L N W X Z AA AG AI Boss_H"},
    {Damage_Bounce,  "F M R S Boss_G"},
    {Speed_Up,       "H P Q W Y AH Boss_F"},
    {Treatment,      "I W AB AE Boss_B Boss_C Boss_E"},
    {Poison,         "I J Boss_H"},
    {RemoveBuff,     "AD"},
    {RemoveBehavior, "AM"},
    {Meteo,          "O AD"},
    {Blizard,        "S AM"},
    {Parasite,       "T"},
    {BloodSpear,     "U"},
    {NeedleRain,     "V AE"},
    {BlackPoison,    "AB"},
    {Invincible_Red, "AD AE AM"},
};
// clang-format on

constexpr Effect kCommonEffects[] = {Blood_1, Blood, Stun, Bleeding, Poison, Level_Up};

constexpr NumberKind kCommonNumbers[] = {NumberKind::Normal,      NumberKind::Heal,  NumberKind::Avoid,
                                         NumberKind::Stun_Resist, NumberKind::Stun,  NumberKind::Invincible,
                                         NumberKind::Bleeding,    NumberKind::Poison};

}  // namespace

void WarmUp::warm(std::span<const Effect> effects) {
  for (const Effect effect : effects) {
    // The exchange sets the flag and returns its old value in one step. Poison, for one, is both a
    // common effect and one of enemy I, yet is requested once.
    if (!std::exchange(HT_LoadedEffect[effect], true)) Ani_Manager_Cntr::in(owner_.scene()).warmUp(effect);
  }
}

void WarmUp::ResourcePreLoad_Princess(PrincessType type) {
  const WarmUps& hers = rowOf(type).warmUps;
  forEachWord(hers.effects, [&](std::string_view word) {
    const Effect effect = *effectNamed(word);
    warm({&effect, 1});
  });
  // Only princesses whose row asks for padNumbers need the panel kinds, and Invincible is left out
  // of those.
  if (!hers.padNumbers) return;
  for (const NumberKind kind : kCommonNumbers) {
    if (kind != NumberKind::Invincible) DamageValue_Manager_Cntr::in(owner_.scene()).warmUp(onPanel(kind));
  }
}

void WarmUp::ResourcePreLoad_Enemy(std::string_view code) {
  for (const auto& [effect, users] : kEnemyEffects) {
    // Whole words are compared, since a plain search for "B" would also hit "AB" and "Boss_B".
    // Enemy S gets Damage_Bounce and Blizard; a code in no row adds nothing.
    if (lists(splitWords(users), code)) warm({&effect, 1});
  }
}

void WarmUp::ResourcePreLoad_Common(std::span<const Wave> waves) {
  // The set drops enemies that come in several waves, so each is made once. It holds views, not
  // copies, so the waves must stay unchanged until the loop ends.
  std::set<std::string_view> codes;
  for (const Wave& wave : waves) codes.insert(wave.begin(), wave.end());
  for (const std::string_view code : codes) {
    // The resources keep what making one has read, so the copy itself is not needed.
    Object& copy = owner_.scene().instantiate(fmt::format("Enemy/Enemy_{}", code), &owner_.scene()["FarAway"]);
    copy.hide();
    copy.destroy();
    ResourcePreLoad_Enemy(code);
  }
  warm(kCommonEffects);
  for (const NumberKind kind : kCommonNumbers) DamageValue_Manager_Cntr::in(owner_.scene()).warmUp(kind);
}

}  // namespace qv
