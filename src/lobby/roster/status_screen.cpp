/*
 * Runs the status screen for one princess at a time. Opening and paging share one path: check that
 * she is with the company, close what is open, then fill portrait, panel and bag for her. The
 * princess shown is kept in the manager, so closing clears her there and puts away the windows
 * that depend on her.
 */
#include "lobby/roster/status_screen.h"

#include "data/keys.h"
#include "data/looks.h"
#include "lobby/inventory/bag_view.h"
#include "lobby/inventory/equipment_slots.h"
#include "lobby/roster/skill_training.h"
#include "lobby/roster/skill_window.h"
#include "lobby/roster/skins.h"
#include "lobby/roster/status_panel.h"
#include "shell/shell.h"

namespace qv {

void StatusScreen::expose(Operations<StatusScreen>& ops) {
  ops.add("OpenPrincessStatus",
          [](StatusScreen& self, std::string_view letter) { self.OpenPrincessStatus(named<PrincessType>(letter)); });
  ops.add("OpenPrincessStatusPrev", &StatusScreen::OpenPrincessStatusPrev);
  ops.add("OpenPrincessStatusNext", &StatusScreen::OpenPrincessStatusNext);
  ops.add("ClosePrincessStatus", &StatusScreen::ClosePrincessStatus);
  ops.add("ButtonClick_ClosePrincessStatus", &StatusScreen::ClosePrincessStatus);
}

void StatusScreen::OpenPrincessStatus(std::optional<PrincessType> type) {
  Object& panel = manager().panel("InvPrincess");
  // A princess without outfits has her skills button alone, in the middle between the two places.
  const bool dressed = type && hasSkins(*type);
  Object &skills = panel["Button_Skill"], &outfits = panel["Button_Skin"];
  // Kept from the first call, since the next line moves the button. With skills at -60 and outfits
  // at 60 the middle is 0; measured again from there it would drift to 30.
  if (!skillsAt_) skillsAt_ = skills.position.x;
  skills.position.x = dressed ? *skillsAt_ : (*skillsAt_ + outfits.position.x) / 2;
  outfits.setActive(dressed);
  if (!type || !prefs().getFlag(keys::online(*type))) return speakWord(scene(), kHallSpeaker, "ONLINE_ONLY_CHECK");

  // Otherwise her figures would be coloured by comparison with the princess shown before.
  part<StatusPanel>().InitBeforeStat();
  playInterfaceSound(scene(), "PrincessClick_" + nameOf(*type));
  // Also hides the panel when paging, which LoadPrincessStatus needs in order to build her
  // equipment icons. It clears the princess shown as well, so it has to come before the load.
  ClosePrincessStatus();

  Object& portraits = manager().panel("Portrait");
  Object& portrait = showPortrait(portraits, *type);
  portrait["Face"].image().setSprite(portraitSprite(portrait.name, "Basic"));
  portraits.show();
  part<StatusPanel>().LoadPrincessStatus(*type);
  panel.show();
  part<BagView>().OpenInventory();
  manager().CheckBlur();
}

void StatusScreen::page(size_t stride) {
  part<ItemWindows>().compare().hide();
  // When nobody else is with the company there is no neighbour, and the call ends in the spoken
  // refusal with the screen still open.
  OpenPrincessStatus(neighbour(stride));
}

// Looks round the list for the next princess who is with the company, leaving out the one shown. A
// stride of one less than the count goes backwards: among five, from index 0 a stride of 4 tries
// 4, then 8 % 5 = 3.
std::optional<PrincessType> StatusScreen::neighbour(size_t stride) const {
  const auto shown = manager().InvPrincessType;
  for (size_t steps = 1; shown && steps < PrincessTypes.size(); ++steps) {
    const PrincessType type = PrincessTypes[(indexOf(*shown) + steps * stride) % PrincessTypes.size()];
    if (prefs().getFlag(keys::online(type))) return type;
  }
  return std::nullopt;
}

void StatusScreen::ClosePrincessStatus() {
  manager().InvPrincessType.reset();
  for (const char* name : {"InvPrincess", "Portrait"}) manager().panel(name).hide();
  part<EquipmentSlots>().putAway();
  part<SkillTraining>().dismiss();
  part<SkillWindow>().CloseSkillWindow();
  part<Skins>().CloseSkinInfoWIndow();
  manager().CheckBlur();
}

}  // namespace qv
