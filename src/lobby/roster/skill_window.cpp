#include "lobby/roster/skill_window.h"

#include "data/common.h"
#include "data/princess.h"
#include "data/skill_icons.h"
#include "shell/shell.h"

namespace qv {

void SkillWindow::expose(Operations<SkillWindow>& ops) {
  ops.add("OpenSkillWindow", [](SkillWindow& self, std::string_view letter) {
    if (const auto type = named<PrincessType>(letter)) self.OpenSkillWindow(*type);
  });
  ops.add("CloseSkillWindow", &SkillWindow::CloseSkillWindow);
  ops.add("ButtonClick_OpenSkillWindow", &SkillWindow::ButtonClick_OpenSkillWindow);
  ops.add("ButtonClick_CloseSkillWindow", [](SkillWindow& self) {
    clickClose(self.scene());
    self.CloseSkillWindow();
  });
}

void SkillWindow::OpenSkillWindow(PrincessType type) {
  if (isBattle(scene())) scene().setTimeScale(0);
  window()["Title/Text"].text().set(Common::getPrincessName(words(), type));
  for (int slot = 0; slot < kSkillSlots; ++slot) describe(window()[fmt::format("Skill_{}", slot)], type, slot, 0);
  window().show();
}

void SkillWindow::CloseSkillWindow() {
  if (isBattle(scene())) scene().setTimeScale(1);
  window().hide();
}

void SkillWindow::ButtonClick_OpenSkillWindow() {
  clickOpen(scene());
  if (window().active()) return CloseSkillWindow();
  if (const auto type = manager().InvPrincessType) OpenSkillWindow(*type);
}

void SkillWindow::describe(const Object& card, PrincessType type, int slot, int plusLevels) const {
  const int64_t level = Princess::getAllStat(prefs(), type).Skill_Level.at(static_cast<size_t>(slot));
  card["NeedBehavior/Txt"].text().set(std::to_string(Common::getSkillBehaviorCount(type, slot)));
  card["Img_Skill"].image().setSprite(skillIcon(type, slot));
  card["Txt_SkillLevel"].text().set(fmt::format("LV {}", level + plusLevels + 1));
  card["Txt_SkillName"].text().set(Common::getSkillName(words(), type, slot));
  card["Txt_SkillDesc"].text().set(Common::getSkillDesc(words(), prefs(), type, slot, plusLevels));
}

}  // namespace qv
