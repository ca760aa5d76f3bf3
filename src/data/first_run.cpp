/*
 * Fills the gaps in the player's store at start and picks a first language. SetBasicData leaves
 * present keys alone for most settings, then pays the welcome gift and hands out the princesses
 * whom the story should have brought by now.
 */
#include "data/first_run.h"

#include "data/keys.h"
#include "data/princess.h"
#include "engine/core/device_language.h"
#include "engine/store/prefs.h"

namespace qv {
namespace {

constexpr int kFirstGold = 100;
constexpr int kWelcomeGift = 50;

// In the order of Language.
constexpr std::string_view kAnnouncedLanguages[] = {"ko", "en-US", "ja", "zh-CN", "zh-TW"};

}  // namespace

void SetBasicData(Prefs& prefs, const std::function<void(PrincessType)>& grant, std::span<const Joining> story) {
  const auto byDefault = [&](std::string_view key, Prefs::Value value) {
    if (!prefs.has(key)) prefs.set(key, std::move(value));
  };

  // Not a default but a reset: at every call, a princess without skins goes back to skin 0.
  for (const PrincessType type : PrincessTypes) {
    if (!hasSkins(type)) prefs.setInt(keys::skin(type), 0);
  }
  for (const PrincessType type : PrincessTypes) byDefault(keys::princess(type), freshPrincessRecord(type, 1));
  byDefault(keys::DungeonType, nameOf(Dungeon::A));
  byDefault(keys::Multy_Count, 1);
  byDefault(keys::Start_Princess, nameOf(kFirstLeader));
  for (const PrincessType type : PrincessTypes) {
    if (rowOf(type).fromTheStart && !prefs.has(keys::owned(type))) grant(type);
  }
  byDefault(keys::Day, 1);
  byDefault(keys::MusicVolume, 0.5f);
  byDefault(keys::EffectVolume, 0.8f);
  byDefault(keys::OptionDetail_Floor_Effect_YN, "Y");
  byDefault(keys::Gold, kFirstGold);
  byDefault(keys::Key, KeyMax);
  byDefault(keys::KeyTime, KeyTime);

  if (Free) {
    byDefault(keys::FreeReward, "N");
  } else if (!prefs.getFlag(keys::FreeReward)) {
    // Comes after the default for Gold, so that a new player has 100 + 50. Added first, the gift
    // would create the key and the 100 would be skipped. The flag keeps it from being paid twice.
    prefs.addInt(keys::Gold, kWelcomeGift);
    prefs.setFlag(keys::FreeReward, true);
  }
  // Ownership is not tested here, so `grant` is called again at each start for a princess who
  // already joined.
  for (const Joining& joining : story) {
    if (rowOf(joining.who).catchesUp && pastHerFloor(prefs, joining)) grant(joining.who);
  }
}

FirstLanguage firstLanguage(std::string_view deviceLanguage) {
  // One index serves both tables, so each must keep the order of Language.
  const auto column = static_cast<size_t>(languageOfDevice(deviceLanguage));
  return {kAnnouncedLanguages[column], kLanguageColumns[column]};
}

}  // namespace qv
