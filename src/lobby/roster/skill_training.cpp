/*
 * Sells skill levels for skill books in two steps. Opening the confirmation remembers the skill,
 * shows its next level and price beside the books she holds, and disables the yes button if she
 * would refuse. Confirming judges again, pays, and opens the same confirmation anew for the level
 * after. Both steps work on the princess whom the manager shows and do nothing if there is none.
 */
#include "lobby/roster/skill_training.h"

#include "data/common.h"
#include "data/item.h"
#include "data/keys.h"
#include "data/princess.h"
#include "lobby/roster/skill_window.h"
#include "shell/shell.h"

namespace qv {
namespace {

void showBooks(const Object& group, PrincessType type, int count) {
  // The blank at the end of "Txt_Count " below is part of the name that is looked up.
  group["Img_Skill"].image().setSprite("Sprite/Item/SkillBook/" + skillBookCode(type));
  group["Txt_Count "].text().set(std::to_string(count));
}

}  // namespace

void SkillTraining::expose(Operations<SkillTraining>& ops) {
  ops.add("OpenConfirmSkillUp", &SkillTraining::OpenConfirmSkillUp);
  ops.add("CloseConfirmSkillUp", &SkillTraining::CloseConfirmSkillUp);
  ops.add("SkillUp", &SkillTraining::SkillUp);
  ops.add("ButtonClick_OpenConfirmSkillUp", clicking(clickOpen, &SkillTraining::OpenConfirmSkillUp));
}

void SkillTraining::OpenConfirmSkillUp(int SkillNo) {
  const auto type = manager().InvPrincessType;
  if (!type || !isSkillSlot(SkillNo)) return;
  // Has to be set before objection() is asked, which judges the remembered skill and takes no
  // number of its own.
  SelectedSkillNo = SkillNo;
  const std::string weaponClass = Common::getPrincessClassName(words(), *type);

  Object& confirm = manager().panel("Confirm_SkillUp");
  part<SkillWindow>().describe(confirm["SkillInfo"], type, SkillNo, 1);
  confirm["Txt_Confirm"].text().set(weaponClass + " " + words().text("CONFIRM_SKILL_UP"));
  showBooks(confirm["SkillBookInfo"], *type, Common::getSkillBookCount(*type, SkillNo));
  confirm["Button_Yes"].button().setEnabled(objection(*type).empty());

  Object& held = manager().panel("InvHave")["Info"];
  held["Txt_Name"].text().set(
      fmt::format("{} {} {}", words().text("HOLDING"), weaponClass, words().text("SKILL_BOOK")));
  showBooks(held, *type, prefs().getInt(keys::skillBooks(*type)));
  setShown(true);
}

void SkillTraining::CloseConfirmSkillUp() {
  clickClose(scene());
  dismiss();
}

void SkillTraining::setShown(bool shown) {
  for (const char* name : {"Confirm_SkillUp", "InvHave"}) manager().panel(name).setActive(shown);
}

// Books are checked before the level, so a princess who lacks both hears about the books. The
// words are literals, so the view outlives the call.
std::string_view SkillTraining::objection(PrincessType type) const {
  const int books = prefs().getInt(keys::skillBooks(type));
  if (books < Common::getSkillBookCount(type, SelectedSkillNo)) return "NEED_MORE_SKILL_BOOK";
  const int level = Princess::getStat_Princess(prefs(), type).Skill_Level.at(static_cast<size_t>(SelectedSkillNo));
  // Levels are stored from zero: if MaxSkillLevel were 10, a stored 9 would be the last. The level
  // comes from her own record, so levels lent by equipment do not bring the limit nearer.
  return level >= MaxSkillLevel - 1 ? "MASTER_SKILL" : "";
}

void SkillTraining::SkillUp() {
  const auto type = manager().InvPrincessType;
  if (!type) return;
  // Asked again here because this operation can be called by name, without the button that was
  // disabled.
  if (const std::string_view word = objection(*type); !word.empty()) return speakWord(scene(), *type, word);
  playInterfaceSound(scene(), "SkillBook");
  Princess::getStat_Princess(prefs(), *type).PlusPrincessSkill(prefs(), SelectedSkillNo);
  prefs().addInt(keys::skillBooks(*type), -Common::getSkillBookCount(*type, SelectedSkillNo));
  part<SkillWindow>().OpenSkillWindow(type);
  // Run after the level and the books are stored, so that the price, the count and the yes button
  // are those of the next step.
  OpenConfirmSkillUp(SelectedSkillNo);
}

}  // namespace qv
