/*
 * Turns the stored progress into one text and back. forEachRecord alone defines which keys travel
 * and in what order: getDataString walks it to write the records, and lastRecord walks it to learn
 * which one closes a text. Reading does not depend on the order; loadDataString splits the text,
 * parses every record into a list, and touches the prefs only once the whole text has passed.
 */
#include "services/save_string.h"

#include <algorithm>

#include "data/keys.h"
#include "engine/core/numbers.h"
#include "engine/store/prefs.h"
#include "services/achievements.h"

namespace qv {
namespace {

// The names open every record in the text. Renaming one would make its records in existing texts
// unknown, and unknown records are skipped.
enum class Tag { String, Int, Float };
constexpr NameRow kTags[] = {{"String"}, {"Int"}, {"Float"}};
constexpr const auto& rowsOf(Tag) { return kTags; }

// Twice the bag's size: the format leaves room for a larger bag.
constexpr int kCarriedBagSlots = 200;

// Calls carry(tag, key) for each record. The order is the format's: never change it.
template <class Carry>
void forEachRecord(Carry carry) {
  using enum Tag;
  const auto these = [&](Tag tag, std::initializer_list<std::string_view> names) {
    for (const std::string_view key : names) carry(tag, key);
  };
  const auto each = [&](Tag tag, const auto& values, auto keyOf) {
    for (const auto& value : values) carry(tag, keyOf(value));
  };
  // Numbered keys start at 1 and include the count.
  const auto numbered = [&](Tag tag, int count, std::string (*keyOf)(int)) {
    for (int number = 1; number <= count; ++number) carry(tag, keyOf(number));
  };
  // UNLIMITED is left out of the loops below; its best clear count is carried by itself, beside
  // the rank mode.
  std::vector<Dungeon> storyDungeons(kEveryDungeon.begin(), kEveryDungeon.end());
  std::erase(storyDungeons, Dungeon::UNLIMITED);

  these(String, {keys::FreeReward, keys::TeamType});
  carry(Int, keys::DungeonChapter);
  carry(String, keys::Start_Princess);
  these(Int, {keys::DayReward, keys::DayUnConnect, keys::DayPractice, keys::Day, keys::Chapter, keys::SelectedChapter});
  these(Float, {keys::MusicVolume, keys::EffectVolume, keys::ZoomVolume});
  carry(String, keys::Review_YN);
  these(Int, {keys::Review_Count, keys::Gold});
  carry(String, keys::ExpBuffType);
  carry(Int, keys::ExpBuffTime);
  carry(String, keys::BehaviorBuffType);
  carry(Int, keys::BehaviorBuffTime);
  these(String, {"Buying_Product", "Nickname", keys::BackendId, keys::Lang});

  // The skin is the outer loop here, while for the equipment further down the princess is.
  // Swapping either nesting would reorder the records.
  for (int skin = 1; skin <= kSkins; ++skin) {
    each(String, PrincessTypes, [&](PrincessType type) { return keys::skinOwned(type, skin); });
  }
  each(Int, PrincessTypes, keys::skin);
  each(String, PrincessTypes, keys::owned);
  each(String, PrincessTypes, keys::princess);
  each(String, PrincessTypes, keys::online);
  numbered(String, kTeamSlots, keys::teamSlot);
  numbered(String, InvBatchSize, keys::bench);
  each(Int, PrincessTypes, keys::skillBooks);
  numbered(Int, SetCount, keys::stones);

  carry(String, keys::DungeonType);
  each(Int, storyDungeons, keys::clearCount);
  each(Int, storyDungeons, keys::bestClearCount);
  these(Int, {keys::Rank_Dungeon_Mode, keys::bestClearCount(Dungeon::UNLIMITED)});
  numbered(Int, Max_Rank_Dungeon_Mode, keys::bestDamage);
  carry(Int, keys::Multy_Count);

  for (const PrincessType type : PrincessTypes) {
    each(String, allOf<EquipSlot>(), [&](EquipSlot slot) { return keys::equipment(type, slot); });
  }
  numbered(String, kCarriedBagSlots, keys::bag);
  each(String, allOf<Grade>(), keys::trash);
  carry(String, keys::OptionDetail_Floor_Effect_YN);

  each(String, achievementTable(), [](const Achievement& achievement) { return achievement.name; });
  for (const Dungeon dungeon : storyDungeons) {
    // If any dungeon passes this test, the last that does supplies the record that lastRecord
    // finds. Adding one behind it would make texts written before count as Damaged.
    if (rowOf(dungeon).chapter == 0) carry(Int, keys::bossKills("Boss_" + nameOf(dungeon)));
  }
}

std::string valueText(const Prefs& prefs, Tag tag, std::string_view key) {
  if (tag == Tag::String) return prefs.getString(key);
  return tag == Tag::Int ? std::to_string(prefs.getInt(key)) : floatText(prefs.getFloat(key));
}

// A String takes any text, the empty one included. A number that cannot be parsed gives none,
// which loadDataString treats as damage.
std::optional<Prefs::Value> parseValue(Tag tag, std::string_view text) {
  if (tag == Tag::String) return std::string(text);
  if (tag == Tag::Int) return parseInt(text);
  return parseFloat(text);
}

// Whether the text after the last "*" is the start of a record.
bool isCutOff(std::string_view rest) {
  // Both directions are needed: "Int^Gold^15" starts with an opening, while "In" is itself the
  // start of one. Empty is ruled out first, because every opening starts with it and a whole text
  // leaves an empty rest. Other words after the last "*" are let through.
  return !rest.empty() && std::ranges::any_of(allOf<Tag>(), [&](Tag tag) {
    const std::string opening = nameOf(tag) + "^";
    return rest.starts_with(opening) || opening.starts_with(rest);
  });
}

// Line breaks and blanks between records, as a text pasted or sent by mail may have gained.
std::string_view pastBlanks(std::string_view piece) {
  // Only leading blanks go, so a value keeps its own. A piece of nothing but blanks becomes empty,
  // which lets a text end in a line break.
  const size_t first = piece.find_first_not_of(" \t\r\n");
  return first == std::string_view::npos ? "" : piece.substr(first);
}

// Every writer has ended with this record, so a text that lacks it was cut short.
const std::pair<Tag, std::string>& lastRecord() {
  // Each call overwrites the record, so the last one of the walk remains. The static keeps it, and
  // the walk is made only once.
  static const std::pair<Tag, std::string> last = [] {
    std::pair<Tag, std::string> record;
    forEachRecord([&](Tag tag, std::string_view key) { record = {tag, std::string(key)}; });
    return record;
  }();
  return last;
}

}  // namespace

std::string getDataString(const Prefs& prefs) {
  std::string text;
  forEachRecord([&](Tag tag, std::string_view key) {
    text.append(nameOf(tag)).append("^").append(key).append("^").append(valueText(prefs, tag, key)).append("*");
  });
  return text;
}

LoadResult loadDataString(Prefs& prefs, std::string_view text) {
  // "Int^Gold^150*" gives "Int^Gold^150" and an empty piece. Without the star the record itself is
  // the last piece, and it must be refused even though it parses: "15" may be what is left of
  // "150".
  std::vector<std::string_view> pieces = split(text, '*');
  for (std::string_view& piece : pieces) piece = pastBlanks(piece);
  if (isCutOff(pieces.back())) return LoadResult::Damaged;

  // Held back until the end, so that a failure halfway leaves the prefs as they were. The keys are
  // views into `text`.
  std::vector<std::pair<std::string_view, Prefs::Value>> records;
  bool whole = false;
  for (const std::string_view piece : pieces) {
    const std::vector<std::string_view> fields = split(piece, '^');
    const std::optional<Tag> tag = named<Tag>(fields[0]);
    // A piece with an unknown tag is skipped, so a text of something else altogether ends as
    // Empty. A known tag with fewer than three fields or a bad value is Damaged.
    if (!tag) continue;
    std::optional<Prefs::Value> value = fields.size() < 3 ? std::nullopt : parseValue(*tag, fields[2]);
    if (!value) return LoadResult::Damaged;
    // The closing record only has to be present; its position is not checked.
    whole = whole || (*tag == lastRecord().first && fields[1] == lastRecord().second);
    records.emplace_back(fields[1], std::move(*value));
  }
  if (records.empty()) return LoadResult::Empty;
  if (!whole) return LoadResult::Damaged;
  // Written in the order of the text, so of two records with the same key the later one is set
  // last.
  for (auto& [key, value] : records) prefs.set(key, std::move(value));
  return LoadResult::Loaded;
}

}  // namespace qv
