/*
 * Draws the level, stats and attributes of one princess and colours what differs from the last
 * drawing. Totals come from her record with equipment, while points and the attributes' own share
 * come from her record without it. Each showing ends by keeping its totals for the next comparison
 * and forgetting the chosen attribute, so a colour lasts until the next drawing. Loading a
 * princess also makes her the one that the other inventory parts act on.
 */
#include "lobby/roster/status_panel.h"

#include <cmath>

#include "data/common.h"
#include "data/looks.h"
#include "lobby/inventory/equipment_slots.h"
#include "shell/speech.h"
#include "story/script.h"

namespace qv {
namespace {

using enum Stat;

constexpr Color kRisen{0, 1, 0};
constexpr Color kFallen{1, 0, 0};
// These are the attributes that points can be spent on; each needs a value text and a button under
// "Stat" in the panel.
constexpr Stat kAttributes[] = {STR, INT, DEX, CON};

enum class Figure { Whole, Tenths };
// One line of the stat list: what is shown, how it is written, and the attribute that raises it.
// Lines without a feeder are coloured by their own change alone.
struct StatLine {
  Stat stat;
  Figure figure;
  std::optional<Stat> fedBy;
};

// clang-format off
constexpr StatLine kStatLines[] = {
    {Physics_Damage,   Figure::Whole,  STR},
    {Critical_Percent, Figure::Tenths, DEX},
    {Critical_Damage,  Figure::Tenths, STR},
    {Boss_Add_Damage,  Figure::Tenths, STR},
    {Blood_Percent,    Figure::Tenths, DEX},
    {Blood_Damage,     Figure::Tenths, DEX},
    {Bleeding_Percent, Figure::Tenths, {}},
    {Bleeding_Damage,  Figure::Tenths, {}},
    {ST_Regen,         Figure::Tenths, {}},
    {Max_HP,           Figure::Whole,  CON},
    {HP_Regen,         Figure::Whole,  CON},
    {Physics_Defence,  Figure::Whole,  CON},
    {Avoid_Percent,    Figure::Tenths, DEX},
    {Stun_Reg,         Figure::Tenths, CON},
    {Start_Behavior,   Figure::Whole,  {}},
    {Max_Behavior,     Figure::Whole,  {}},
};
// clang-format on

std::string written(const StatLine& line, float value) {
  // Rounded up, so 12.1 reads 13 and a remainder such as 0.2 still reads 1.
  if (line.figure == Figure::Whole) return std::to_string(toInt(std::ceil(value)));
  return Common::ChangeFloatTostring(value) + (rowOf(line.stat).unit == StatUnit::Percent ? "%" : "");
}

// The object's name is built from the stat's name, so the two have to be renamed together.
Text& valueText(const Object& group, Stat stat) { return group[fmt::format("Txt_{}_Value", nameOf(stat))].text(); }

}  // namespace

// All children are hidden first, so the portrait of the princess before does not stay beside hers.
// Her object is returned so that the caller can go on with it, as the status screen does to set
// the face.
Object& showPortrait(const Object& group, PrincessType type) {
  for (Object* other : group.children()) other->hide();
  Object& portrait = group[actorName(type)];
  portrait.image().setSprite(portraitSprite(actorName(type), "Idle"));
  portrait.show();
  return portrait;
}

void StatusPanel::expose(Operations<StatusPanel>& ops) {
  ops.add("LoadPrincessStatus", [](StatusPanel& self, std::string_view letter) {
    if (const auto type = named<PrincessType>(letter)) self.LoadPrincessStatus(*type);
  });
  ops.add("ShowPrincessInfo",
          [](StatusPanel& self, std::string_view letter) { self.ShowPrincessInfo(named<PrincessType>(letter)); });
  ops.add("CheckLeftStat",
          [](StatusPanel& self, std::string_view letter) { self.CheckLeftStat(named<PrincessType>(letter)); });
  ops.add("InitBeforeStat", &StatusPanel::InitBeforeStat);
}

void StatusPanel::LoadPrincessStatus(PrincessType type) {
  manager().InvPrincessType = type;
  ShowPrincessInfo(type);
  part<EquipmentSlots>().SetPrincessInv(type);
  showPortrait(panel()["Mask_Portrait"], type);
  // The status screen loads her before it shows the panel, so the icons are built at each opening.
  // A reload after spending a point or changing an outfit finds the panel open and skips this.
  if (!panel().active()) part<EquipmentSlots>().showWornItems();
}

Princess StatusPanel::baseOf(std::optional<PrincessType> type) const {
  return type ? Princess::getStat_Princess(prefs(), *type) : Princess{};
}

void StatusPanel::ShowPrincessInfo(std::optional<PrincessType> type) {
  const Princess total = type ? Princess::getAllStat(prefs(), *type) : Princess::nobody();
  showHeading(type, total);
  showStats(total);
  showAttributes(total, baseOf(type));
  CheckLeftStat(type);
  // Replaced only after everything is drawn, because trend() compares with the old totals. If
  // damage went from 100 to 120 it is green now; a second showing compares 120 with 120 and is
  // white.
  before_ = type ? std::optional(total) : std::nullopt;
  Selected_Stat.reset();
}

void StatusPanel::showHeading(std::optional<PrincessType> type, const Princess& total) {
  Object& info = panel()["Info"];
  const std::string weaponClass = type ? Common::getPrincessClassName(words(), *type) : "";
  info["Txt_Class"].text().set(Common::getPrincessLevelName(words(), total.LV) + " " + weaponClass);
  info["Txt_Name"].text().set(type ? Common::getPrincessName(words(), *type) : "");
  info["Txt_LV_Value"].text().set(std::to_string(total.LV));
  Slider& experience = info["Slider_EXP"].slider();
  // The slider ends at the experience that her level asks for, so it shows the progress within
  // this level.
  experience.setRange(0, static_cast<float>(Common::getExpMaxValue(total.LV)));
  experience.setValue(static_cast<float>(total.EXP));
}

void StatusPanel::showStats(const Princess& total) {
  for (const StatLine& line : kStatLines) {
    Text& text = valueText(panel()["Info"], line.stat);
    text.set(written(line, total.valueOf(line.stat)));
    // A line fed by the chosen attribute is green even if its value did not move. Testing
    // Selected_Stat first matters: two empty optionals are equal, so without it the lines that
    // have no feeder would be lit whenever nothing is chosen.
    text.color = Selected_Stat && line.fedBy == Selected_Stat ? kRisen : trend(total, line.stat);
  }
}

void StatusPanel::showAttributes(const Princess& total, const Princess& base) {
  for (const Stat stat : kAttributes) {
    const int64_t all = toInt(total.valueOf(stat)), spent = toInt(base.valueOf(stat));
    Text& text = valueText(panel()["Stat"], stat);
    // A total of 25 with 20 of her own reads "25(20+5)", where the 5 is what comes on top of her
    // own record.
    text.set(fmt::format("{}({}+{})", all, spent, all - spent));
    // INT is never recoloured and keeps the colour that its text has in the scene.
    if (stat != INT) text.color = trend(total, stat);
  }
}

// White when there is nothing to compare with. The raw values are compared, so a change too small
// to alter the written figure still takes a colour.
Color StatusPanel::trend(const Princess& total, Stat stat) const {
  if (!before_ || total.valueOf(stat) == before_->valueOf(stat)) return kWhite;
  return total.valueOf(stat) > before_->valueOf(stat) ? kRisen : kFallen;
}

// The buttons vanish at zero points. With nobody, an empty record is counted.
void StatusPanel::CheckLeftStat(std::optional<PrincessType> type) {
  const int left = baseOf(type).getPrincessLeftStat();
  Object& controls = panel()["Stat"];
  controls["Txt_Left_Stat_Value"].text().set(std::to_string(left));
  for (const Stat stat : kAttributes) controls["Button_" + nameOf(stat)].setActive(left > 0);
}

}  // namespace qv
