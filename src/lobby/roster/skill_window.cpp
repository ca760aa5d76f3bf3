/*
 * Fills one card for each skill slot and shows or hides the window that holds them. In battle,
 * opening sets the time scale to 0 and closing sets it back to 1; elsewhere time is left alone.
 * The card filler also serves the training confirmation, which asks for one level more than she
 * has.
 */
#include "lobby/roster/skill_window.h"

#include "data/common.h"
#include "data/princess.h"
#include "data/skill_icons.h"
#include "shell/shell.h"

namespace qv {

void SkillWindow::expose(Operations<SkillWindow>& ops) {
  ops.add("OpenSkillWindow",
          [](SkillWindow& self, std::string_view letter) { self.OpenSkillWindow(named<PrincessType>(letter)); });
  ops.add("CloseSkillWindow", &SkillWindow::CloseSkillWindow);
  ops.add("ButtonClick_OpenSkillWindow", &SkillWindow::ButtonClick_OpenSkillWindow);
  ops.add("ButtonClick_CloseSkillWindow", clicking(clickClose, &SkillWindow::CloseSkillWindow));
}

void SkillWindow::OpenSkillWindow(std::optional<PrincessType> type) {
  if (isBattle(scene())) scene().setTimeScale(0);
  window()["Title/Text"].text().set(type ? Common::getPrincessName(words(), *type) : "");
  for (int slot = 0; slot < kSkillSlots; ++slot) describe(window()[fmt::format("Skill_{}", slot)], type, slot, 0);
  window().show();
}

// Closing the status screen calls this too, whether or not the window was open.
void SkillWindow::CloseSkillWindow() {
  if (isBattle(scene())) scene().setTimeScale(1);
  window().hide();
}

void SkillWindow::ButtonClick_OpenSkillWindow() {
  clickOpen(scene());
  if (window().active()) return CloseSkillWindow();
  // In battle no princess is passed, so the cards stay without names until OpenSkillWindow is
  // called with one.
  OpenSkillWindow(isBattle(scene()) ? std::nullopt : manager().InvPrincessType);
}

// Levels are stored from zero and shown from one: a stored 3 with plusLevels 1 reads "LV 5".
// Without a princess the texts are empty and the charge count is 0, but the picture is left as it
// was, since there is no icon to choose.
void SkillWindow::describe(const Object& card, std::optional<PrincessType> type, int slot, int plusLevels) const {
  const int64_t level = type ? Princess::getAllStat(prefs(), *type).Skill_Level.at(static_cast<size_t>(slot)) : 0;
  card["NeedBehavior/Txt"].text().set(std::to_string(type ? Common::getSkillChargedCount(*type, slot) : 0));
  if (type) card["Img_Skill"].image().setSprite(skillIcon(*type, slot));
  card["Txt_SkillLevel"].text().set(fmt::format("LV {}", level + plusLevels + 1));
  card["Txt_SkillName"].text().set(type ? Common::getSkillName(words(), *type, slot) : "");
  card["Txt_SkillDesc"].text().set(type ? Common::getSkillDesc(words(), prefs(), *type, slot, plusLevels) : "");
}

}  // namespace qv
